// Which commands the user can reach: menu items enabled or greyed and
// toolbar buttons shown or hidden, from the text, the switches and the
// settings; and the Undo item's caption.
#pragma once

#include <functional>
#include <string>

namespace vrk {

struct App;

// Recomputes every item's enabled state and the toolbar buttons shown,
// and refreshes the title; only what changed reaches the host. While a
// command runs it only notes that the state is stale (see
// RunAsOneCommand).
void RefreshMenuState(App& app);

// Runs one command (a menu or toolbar command, one message of the main
// window) as one unit: the refreshes asked for while it runs are carried
// out once, when it ends. Units nest; the outermost one's end counts.
void RunAsOneCommand(App& app, const std::function<void()>& command);
// Carries out a refresh that waits: the command is about to wait for the
// user (a modal dialog, the context menu), who sees the state as it is.
void BringMenuStateUpToDate(App& app);

// For the life of a modal dialog: the state is brought up to date when it
// opens, and the messages handled while it runs are commands of their
// own; the command that opened it goes on as one unit after it closes.
class MenuStateAcrossDialog {
public:
    explicit MenuStateAcrossDialog(App& app);
    ~MenuStateAcrossDialog();
    MenuStateAcrossDialog(const MenuStateAcrossDialog&) = delete;
    MenuStateAcrossDialog& operator=(const MenuStateAcrossDialog&) = delete;

private:
    App& app_;
    int depth_ = 0;
};

// The host's message that the system clipboard changed, with what it
// offers now: kept for the refresh, which then runs.
void ClipboardChanged(App& app, bool hasText);
// The Undo item: "Rückgängig: Zeile n" (enabled) while the history holds
// a step, n the first line its undo changes, "Rückgängig" (greyed)
// otherwise; the Redo item the same with "Wie&derholen" and the redo list.
void RefreshUndoCaption(App& app);
// The two captions without the key text.
std::string UndoCaptionText(const App& app);
std::string RedoCaptionText(const App& app);

// True when the program's own clipboard file holds a cut or copied block
// (the scratch file itself exists from start-up on).
bool OwnClipboardFilled(App& app);
// True when the system clipboard holds text, as the host answers now (the
// menu state reads what the last change message said instead).
bool SystemClipboardHasText(App& app);

}  // namespace vrk
