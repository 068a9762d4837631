// Window messages as the editor core receives them from the host.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace vrk {

class Canvas;

enum class MsgKind {
    Timer,          // wParam: timer id
    Size,           // wParam: SizeKind; x, y: new client width and height
    Activate,       // wParam: 0 deactivated, 1 activated
    SetFocus,
    KillFocus,
    KeyDown,        // wParam: virtual-key code
    SysKeyDown,     // wParam: virtual-key code (with Alt held)
    KeyUp,          // wParam: virtual-key code
    Char,           // wParam: character code (Windows code page 1252)
    Paint,
    MenuSelect,     // wParam: item id; flags: 0xFFFF with menuClosed when the menu closes
    Command,        // wParam: command id; notify: notification code; control: control id
                    // (a control of the window sends its id as wParam and control)
    Destroy,
    SysCommand,     // wParam: system command (SC_*)
    DropFiles,      // files: the dropped names; x, y: drop point
    Close,
    VScroll,        // wParam: scroll code (SB_*); x: thumb position
    HScroll,        // wParam: scroll code (SB_*); x: thumb position
    LButtonDown,    // x, y: client position; buttons, shift, ctrl: key state
    RButtonDown,
    LButtonUp,
    LButtonDblClk,
    MouseMove,
    MButtonDown,    // the middle button: x, y, buttons as for the left one
    MouseWheel,     // wParam: notches turned away from the user (negative: towards);
                    // x, y: client position; buttons: key state
    MouseHWheel,    // wParam: notches tilted to the right (negative: left); x, y, buttons as above
    DrawItem,       // an owner-drawn control of the window: wParam and control: its id;
                    // canvas: its surface; pressed: held down by the mouse
    ClipboardUpdate,  // the system clipboard's content changed (main window); wParam: 1 when it
                      // offers text now, 0 when not
    ProgramEnded,   // a watched program has ended: wParam: its pid; x: exit code;
                    // y: the signal that ended it (0: a normal end)
    User,           // a note a window posted to itself; wParam: which
};

enum SizeKind { SizeRestored = 0, SizeMinimized = 1, SizeMaximized = 2 };

// Mouse key-state bits carried in Message::buttons.
enum MouseKeys {
    MkLButton = 0x0001, MkRButton = 0x0002, MkShift = 0x0004, MkControl = 0x0008, MkMButton = 0x0010
};

// System commands (the low four bits are ignored by receivers).
enum SysCmd {
    ScSize = 0xF000,
    ScMinimize = 0xF020,
    ScMaximize = 0xF030,
    ScClose = 0xF060,
    ScRestore = 0xF120,
    ScScreenSave = 0xF140,
};

// Scroll-bar codes.
enum ScrollCode {
    SbLineUp = 0, SbLineLeft = 0,
    SbLineDown = 1, SbLineRight = 1,
    SbPageUp = 2, SbPageLeft = 2,
    SbPageDown = 3, SbPageRight = 3,
    SbThumbPosition = 4,
    SbThumbTrack = 5,
    SbTop = 6,
    SbBottom = 7,
    SbEndScroll = 8,
};

struct Message {
    MsgKind kind = MsgKind::Paint;
    int wParam = 0;
    int x = 0;
    int y = 0;
    int buttons = 0;       // MouseKeys bits for mouse messages
    int notify = 0;        // notification code of a Command from a control
    int control = 0;       // control id of a Command from a control
    int flags = 0;         // MenuSelect flags
    bool menuClosed = false;
    std::vector<std::string> files;  // DropFiles, names in cp1252
    Canvas* canvas = nullptr;        // Paint, DrawItem: the surface to draw on
    Rect paintArea;                  // Paint: the area to draw
    bool pressed = false;            // DrawItem: the control is held down
};

// Virtual-key codes (the Windows values).
namespace vk {
inline constexpr int Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11,
                     Menu = 0x12, Pause = 0x13, Capital = 0x14, Escape = 0x1B, Space = 0x20,
                     Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24, Left = 0x25, Up = 0x26,
                     Right = 0x27, Down = 0x28, Insert = 0x2D, Delete = 0x2E, F1 = 0x70,
                     F12 = 0x7B;
// '0'..'9' are 0x30..0x39 and 'A'..'Z' 0x41..0x5A.
}  // namespace vk

}  // namespace vrk
