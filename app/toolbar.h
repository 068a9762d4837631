// The toolbar along the top of the main window: sixteen owner-drawn
// picture buttons that forward their commands to the main window, and the
// two drop-down lists of the clipbooks.
#pragma once

#include <array>

#include "app/command_ids.h"
#include "platform/message.h"

namespace vrk {

struct App;
class Canvas;

inline constexpr int FirstToolbarButton = ButtonNew;
inline constexpr int LastToolbarButton = ButtonQuit;
inline constexpr int ClipbookList = 817;       // the clipbooks by title
inline constexpr int ClipbookEntryList = 818;  // the entries of the active clipbook
inline constexpr int ToolbarButtonWidth = 22;
inline constexpr int ToolbarButtonHeight = 20;
// The toolbar's once-a-second timer of the quick-info check.
inline constexpr int QuickInfoTimerId = 1;

struct ToolbarButton {
    int id;
    int x;
    const char* caption;  // the quick-info text, German only, with its leading blank
    int command;          // the menu command the button runs
};

inline constexpr std::array<ToolbarButton, 16> ToolbarButtons{{
    {ButtonNew, 5, " Neuen Text anlegen", CmdNew},
    {ButtonOpen, 27, " Bestehenden Text Laden (F3)", CmdOpen},
    {ButtonSave, 49, " Aktuellen Text Sichern (F2)", CmdSave},
    {ButtonPrint, 71, " Aktuellen Text Drucken", CmdPrint},
    {ButtonCut, 101, " Aktuellen Block Ausschneiden (^X)", CmdCut},
    {ButtonCopy, 123, " Aktuellen Block Kopieren (^C)", CmdCopy},
    {ButtonPaste, 145, " Block vom Clipboard Einf\xFC" "gen (^P)", CmdPaste},
    {ButtonSearch, 175, " Suchen von Textbegriffen (^S)", CmdSearch},
    {ButtonSearchNext, 197, " Weitersuchen von Textbegriffen (^W)", CmdSearchNext},
    {ButtonReplace, 219, " Ersetzen von Textbegriffen (^E)", CmdReplace},
    {ButtonReplaceNext, 241, " N\xE4" "chsten Textbegriff Ersetzen (^N)", CmdReplaceNext},
    {ButtonCompile, 271, " Text compilieren", CmdCompile},
    {ButtonProtocol, 293, " Fehlerprotokoll zeigen", CmdProtocol},
    {ButtonStart, 315, " Ergebnisdatei starten", CmdStartResult},
    {ButtonHelp, 345, " Hilfe zu VRK (F1)", CmdHelpContents},
    {ButtonQuit, 375, " Ende von VRK (Alt-F4)", CmdQuit},
}};

// The menu command of a toolbar button; any other id as it is.
constexpr int CommandOfButton(int id) {
    for (const ToolbarButton& b : ToolbarButtons)
        if (b.id == id) return b.command;
    return id;
}

// Creates the toolbar with its buttons and lists and starts the
// once-a-second quick-info check.
void CreateToolbar(App& app);
// The procedure of the toolbar window.
int ToolbarProc(App& app, const Message& msg);
// Paints button id (801..816) onto its 22 x 20 canvas, raised or pressed.
void DrawToolbarButton(Canvas& canvas, int id, bool pressed);

// Shows or hides a button (801..816); a hidden button leaves its place empty.
void ShowToolbarButton(App& app, int id, bool shown);
bool ToolbarButtonShown(const App& app, int id);

// Shutdown: the timers of the toolbar and the status line stop; the quick
// info, the toolbar and the status line go, in that order.
void KillToolbarTimers(App& app);
void DestroyToolbarWindows(App& app);

}  // namespace vrk
