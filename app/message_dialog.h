// Every question, warning and error goes through the message dialog or
// the alert box; long operations show the progress window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/message_dialog_state.h"
#include "platform/dialog.h"

namespace vrk {

struct App;

// Ids of the message dialog's controls.
inline constexpr int IdMessagePicture = 30001;
inline constexpr int IdPausePicture = 30002;
inline constexpr int IdMessageLine1 = 30005;  // .. 30009 for lines 1-5
inline constexpr int IdBottomLine = 30010;
inline constexpr int IdHelpButton = 4;
inline constexpr int IdButtonSlot1 = 30090;   // .. 30093 for slots 1-4
inline constexpr int MessageTimerId = 5;
inline constexpr int MessagePauseMs = 3000;

// Ids of the progress window (dialog 31).
inline constexpr int ProgressDialogNumber = 31;
inline constexpr int IdProgressTitle = 31001;
inline constexpr int IdProgressValue = 31002;
inline constexpr int IdProgressBar = 31005;

// What a message is, told by its picture in the message dialog and by
// the matching icon in the alert box and the system's message box. The
// numbers are the kinds the dump shows.
enum class MessageKind : int {
    NoPicture = 0,
    Warning = 1,      // yellow triangle with a red exclamation mark
    Question = 2,     // yellow speech bubble with a question mark
    Error = 3,        // red disc with a yellow cross
    Information = 4,  // blue speech bubble with an "i"
    ProgramIcon = 5,
};

// Returns the 1-based position of the pressed caption in buttons; a
// negative number when the dialog was cancelled (Escape). Enter presses,
// and the focus starts on, the button numbered defaultButton (1-based),
// or the rightmost one for 0.
int ShowMessage(App& app, MessageKind kind, const std::string& title, const std::string& text,
                const std::string& help, const std::string& buttons, int defaultButton = 0);
// Returns the 1-based number of the pressed button. Escape gives the
// button captioned "&Abbruch", "&Cancel", "&Nein" or "&No" when there is
// one, 1 for a single button, else 0 (no button).
int ShowAlert(App& app, MessageKind icon, const std::string& text, int defaultButton,
              const std::string& buttons);

// The progress window of long work. While it is open the main window is
// disabled; every SetProgressValue (the work calls it at each step) also
// lets the host take its long-work turn, so the windows keep painting.
void OpenProgress(App& app, int x, int y, const std::string& title);
void SetProgressTitle(App& app, const std::string& text);
void SetProgressValue(App& app, const std::string& label, int percent);
void CloseProgress(App& app);

// The system's plain message box: the title as given, the text ("|"
// between lines) and an "OK" button.
void ShowSystemMessage(App& app, MessageKind icon, const std::string& title, const std::string& text);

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
// Gives every control of a finished template the shared colouring, and
// buttons and lists the dialog font (unless a control has its own font).
void ApplyDialogLook(DialogTemplate& tpl, bool optionsDialog);
// Runs a dialog modally (the host disables the main window meanwhile);
// afterwards the main window is enabled again and focused, unless it was
// already disabled before (a dialog opened from another dialog). Returns
// the value the procedure passed to Dialog::End.
int RunDialog(App& app, const DialogTemplate& tpl, const DialogProc& proc);

}  // namespace vrk
