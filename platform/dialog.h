// The dialog service: a template of controls at fixed pixel positions
// and a procedure that works them by id. The host builds real widgets
// from the template and runs the dialog modally (main window disabled)
// or modeless (the progress window).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/types.h"

namespace vrk {

struct DialogTemplate {
    int number = 0;          // the dialog's number, for tests and scripts
    std::string title;       // cp1252
    Rect rect;               // position on the screen and client size
    FontSpec font;           // the dialog's own font
    Colour background = colours::LightGrey;
    std::vector<ControlSpec> controls;
};

// Ids the host uses for the two standard closing commands.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;

enum class DialogEventKind {
    Init,      // the controls exist; the dialog is about to show
    Command,   // id: control id; notify: notification code (platform/controls.h)
    Timer,     // id: timer id
    DrawItem,  // id: picture or owner-drawn button; canvas: its surface; pressed
};

struct DialogEvent {
    DialogEventKind kind = DialogEventKind::Init;
    int id = 0;
    int notify = 0;
    Canvas* canvas = nullptr;  // DrawItem only
    bool pressed = false;      // DrawItem: the control is held down by the mouse
};

// What a procedure can do with its open dialog: its controls by id, and
// the dialog itself.
class Dialog : public Controls {
public:
    virtual void SetTitle(const std::string& title) = 0;
    virtual void Move(const Rect& screenRect) = 0;  // position and client size
    virtual void SetTimer(int id, int ms) = 0;
    virtual void KillTimer(int id) = 0;

    // Modal dialogs: end the dialog's loop; RunModalDialog returns result.
    virtual void End(int result) = 0;
};

using DialogProc = std::function<void(Dialog&, const DialogEvent&)>;

}  // namespace vrk
