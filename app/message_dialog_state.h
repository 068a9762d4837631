// What the message dialog, the alert box and the progress window keep.
// Operations: app/message_dialog.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vrk {

class Dialog;

// One message dialog or alert box as it was shown, kept for the script
// dump and for tests.
struct ShownMessage {
    bool alert = false;        // alert box instead of message dialog
    bool system = false;       // the system's plain message box
    int kind = 0;              // picture kind, or the alert's icon
    std::string title;         // as shown, with the prefix
    std::vector<std::string> lines;
    std::string helpCaption;   // "" when no help button is shown
    std::vector<std::string> buttons;  // captions as shown, left to right
    int answer = 0;
};

struct MessageDialogState {
    bool ProgressOpen = false;
    int OpenDialogs = 0;         // modal dialogs running now (nested ones count each)
    Dialog* progress = nullptr;  // the open progress window
    int progressPercent = -1;    // percent the bar shows
    int progressWidth = 0;       // W: 100 "|" in the dialog font
    std::vector<ShownMessage> shown;  // since the last script dump
    // The picture pause's remark is picked by a number in [0, 1) from
    // here; empty: a fresh random number. Tests pin it.
    std::function<double()> Random;
};

}  // namespace vrk
