// Every question, warning and error goes through the message dialog or
// the alert box; long operations show the progress window.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog.h"

namespace vrk {

struct App;

// One message dialog or alert box as it was shown, kept for the script
// dump and for tests.
struct ShownMessage {
    bool alert = false;        // alert box instead of message dialog
    int kind = 0;              // picture kind, or the alert's icon
    std::string title;         // as shown, with the prefix
    std::vector<std::string> lines;
    std::string helpCaption;   // "" when no help button is shown
    std::vector<std::string> buttons;  // captions as shown, left to right
    int answer = 0;
};

struct MessageDialogState {
    bool ProgressOpen = false;
    Dialog* progress = nullptr;  // the open progress window
    int progressPercent = -1;    // percent the bar shows
    int progressWidth = 0;       // W: 100 "|" in the dialog font
    std::vector<ShownMessage> shown;  // since the last script dump
};

// kind: 0 none, 1 warning, 2 question, 3 error, 4 information, 5 the
// program icon. Returns the 1-based position of the pressed caption in
// buttons; a negative number when the dialog was cancelled (Escape).
int ShowMessage(App& app, int kind, const std::string& title, const std::string& text,
                const std::string& help, const std::string& buttons);
// icon as kind above; returns the 1-based number of the pressed button.
int ShowAlert(App& app, int icon, const std::string& text, int defaultButton,
              const std::string& buttons);

void OpenProgress(App& app, int x, int y, const std::string& title);
void SetProgressTitle(App& app, const std::string& text);
void SetProgressValue(App& app, const std::string& label, int percent);
void CloseProgress(App& app);

struct ScreenPos {
    int x = 0;
    int y = 0;
};
ScreenPos CentreOnScreen(App& app, int w, int h);
std::string SelectedComboText(Dialog& dialog, int id);
std::string SelectedListText(Dialog& dialog, int id);

bool AskDiscardChanges(App& app, const std::string& reason);
void ShowHelp(App& app, const std::string& key);

// The shared colouring of the program's dialogs, applied to a control of
// a template before the dialog is built. optionsDialog: the OK, Cancel
// and help buttons keep the system colours.
void ApplyDialogColouring(ControlSpec& control, bool optionsDialog);
// A template for a dialog built the common way: centred for its size,
// the dialog font, light grey.
DialogTemplate MakeDialogTemplate(App& app, int number, const std::string& title, int w, int h);

}  // namespace vrk
