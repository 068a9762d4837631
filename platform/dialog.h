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
#include "platform/types.h"

namespace vrk {

enum class ControlClass {
    Static,
    Button,     // push button, drawn raised with its caption
    CheckBox,
    Radio,      // the radio buttons in one group box exclude each other
    GroupBox,
    Edit,
    ListBox,
    ComboBox,   // drop-down list
    Picture,    // owner-drawn area; the procedure paints it on DrawItem
};

enum ControlStyle : unsigned {
    StyleNone = 0,
    StyleHidden = 1u << 0,
    StyleDisabled = 1u << 1,
    StyleBorder = 1u << 2,
    StyleCentre = 1u << 3,       // statics: centred text
    StyleRight = 1u << 4,        // statics: right-aligned text
    StyleDefault = 1u << 5,      // push button: the default button (Enter)
    StyleMultiline = 1u << 6,    // edit
    StylePassword = 1u << 7,     // edit
    StyleReadOnly = 1u << 8,     // edit
    StyleSorted = 1u << 9,       // list and combo boxes: items in ANSI upper-case order (dialog_rules.h)
    StyleEditable = 1u << 10,    // combo box with an edit field
    StyleClickable = 1u << 11,   // picture: reports clicks as Command
    StyleVScroll = 1u << 12,
    StyleNoWrap = 1u << 13,      // statics: one line, never wrapped onto a second row
};

struct ControlSpec {
    int id = 0;
    ControlClass cls = ControlClass::Static;
    std::string caption;   // cp1252, "&" marks the access letter
    Rect rect;             // pixels in the dialog's client area
    unsigned style = StyleNone;
    bool hasColours = false;  // use fg/bg instead of the system colours
    Colour fg;                // text
    Colour bg;                // behind the text
    bool hasBrush = false;    // statics: fill the rest of the control with brush, not bg
    Colour brush;
    bool hasFont = false;     // use font instead of the dialog's own font
    FontSpec font;
};

// A control of a template; the common way to write a dialog's table.
inline ControlSpec MakeControl(int id, ControlClass cls, const std::string& caption, Rect rect,
                               unsigned style = StyleNone) {
    ControlSpec c;
    c.id = id;
    c.cls = cls;
    c.caption = caption;
    c.rect = rect;
    c.style = style;
    return c;
}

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
    Command,   // id: control id; notify: notification code (below)
    Timer,     // id: timer id
    DrawItem,  // id: picture control; canvas: its surface
};

// Notification codes of Command events.
enum Notify {
    NotifyClicked = 0,      // buttons, check boxes, radios, pictures
    NotifySelChange = 1,    // list and combo boxes
    NotifyDblClick = 2,     // list boxes
    NotifyEditChange = 3,   // edit controls
    NotifyDropDown = 7,     // combo boxes
};

struct DialogEvent {
    DialogEventKind kind = DialogEventKind::Init;
    int id = 0;
    int notify = 0;
    Canvas* canvas = nullptr;  // DrawItem only
};

// What a procedure can do with its open dialog. Item indexes are 0-based.
class Dialog {
public:
    virtual ~Dialog() = default;

    // A drop-down combo box takes no free text: SetText selects the item
    // with that text, if there is one.
    virtual void SetText(int id, const std::string& text) = 0;
    // A list box or drop-down combo box: the selected item's text, ""
    // when none is selected.
    virtual std::string GetText(int id) const = 0;
    // Checking a radio button clears the others of its group box.
    virtual void SetCheck(int id, bool on) = 0;
    virtual bool GetCheck(int id) const = 0;
    virtual void Enable(int id, bool on) = 0;
    virtual bool IsEnabled(int id) const = 0;
    virtual void Show(int id, bool on) = 0;
    virtual bool IsVisible(int id) const = 0;
    virtual void SetFocus(int id) = 0;
    virtual void Redraw(int id) = 0;

    virtual void ClearItems(int id) = 0;
    // The selection stays on the item it was on.
    virtual void AddItem(int id, const std::string& text) = 0;
    virtual int ItemCount(int id) const = 0;
    // "" and false when the index is out of range or the control has no items.
    virtual bool ItemText(int id, int index, std::string& text) const = 0;
    virtual int GetSelection(int id) const = 0;  // -1 when nothing is selected
    virtual void SetSelection(int id, int index) = 0;

    virtual void SetTitle(const std::string& title) = 0;
    virtual void Move(const Rect& screenRect) = 0;  // position and client size
    virtual void SetTimer(int id, int ms) = 0;
    virtual void KillTimer(int id) = 0;

    // Modal dialogs: end the dialog's loop; RunModalDialog returns result.
    virtual void End(int result) = 0;
};

using DialogProc = std::function<void(Dialog&, const DialogEvent&)>;

}  // namespace vrk
