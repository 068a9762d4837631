// Controls by id: the statics, buttons, lists and pictures of a dialog or
// of any window, described by a table and worked by their ids.
// A dialog's controls report to its procedure as DialogEvents, a window's
// to its window procedure as Command and DrawItem messages; both carry the
// same notification codes.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace vrk {

enum class ControlClass {
    Static,
    Button,     // push button, drawn raised with its caption (or by its owner)
    CheckBox,
    Radio,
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
    StyleOwnerDraw = 1u << 13,   // push button: its owner paints it on DrawItem, pressed or not
    StyleNoWrap = 1u << 14,      // statics: one line, never wrapped onto a second row
    // edit: key presses and releases whose virtual-key code reads as a
    // letter ('A'..'Z', 'a'..'z', so also the keypad digits 1-9 and
    // F1-F11) never reach the field
    StyleNoLetterKeys = 1u << 15,
    // edit: a secret (a password, masked or not): the script dump shows one
    // "*" per character, and a caption reference never matches its text
    StyleSecret = 1u << 16,
    // radio button: starts a group of radio buttons that runs to the next
    // radio button with this style, wherever their group boxes are
    StyleGroup = 1u << 17,
    // multi-line edit: long lines scroll sideways instead of wrapping
    StyleHScroll = 1u << 18,
    // statics: a line too wide for the control goes on in the next row,
    // broken wherever the row is full (also inside a word or a path)
    StyleWrapAnywhere = 1u << 19,
    // statics: one line centred in the control's height, so that it stands
    // on the line of an edit field of the same height beside it
    StyleMiddle = 1u << 20,
};

struct ControlSpec {
    int id = 0;
    ControlClass cls = ControlClass::Static;
    std::string caption;   // cp1252, "&" marks the access letter
    Rect rect;             // pixels in the client area of the dialog or window
    unsigned style = StyleNone;
    bool hasColours = false;  // use fg/bg instead of the system colours
    Colour fg;                // text
    Colour bg;                // behind the text
    bool hasBrush = false;    // statics: fill the rest of the control with brush, not bg
    Colour brush;
    bool hasFont = false;     // use font instead of the dialog's or window's own font
    FontSpec font;
    int maxChars = 0;         // edit: at most this many characters (0: no limit)
    // drop-down combo box drawn by its owner's colours: item i is written
    // in itemColours[i] on white, the highlighted item of the open list on
    // black (empty: the usual drawing)
    std::vector<Colour> itemColours;
};

// A control of a table; the common way to write a dialog's or a window's controls.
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

// Notification codes of the commands controls send.
enum Notify {
    NotifyClicked = 0,      // buttons, check boxes, radios, pictures
    NotifySelChange = 1,    // list and combo boxes
    NotifyDblClick = 2,     // list boxes
    NotifyEditChange = 3,   // edit controls
    NotifyDropDown = 7,     // combo boxes
};

// What a procedure can do with the controls of its dialog or window.
// Item indexes are 0-based. An unknown id does nothing and reads as
// empty, unchecked, disabled and hidden.
class Controls {
public:
    virtual ~Controls() = default;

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
    // Push buttons: true while the button is held down.
    virtual bool IsPressed(int id) const = 0;
    // A new rectangle in the client area of the dialog or window.
    virtual void MoveControl(int id, const Rect& rect) = 0;

    virtual void ClearItems(int id) = 0;
    // The selection stays on the item it was on.
    virtual void AddItem(int id, const std::string& text) = 0;
    virtual int ItemCount(int id) const = 0;
    // "" and false when the index is out of range or the control has no items.
    virtual bool ItemText(int id, int index, std::string& text) const = 0;
    virtual int GetSelection(int id) const = 0;  // -1 when nothing is selected
    virtual void SetSelection(int id, int index) = 0;
};

// The controls of a window that has none.
class NoControls final : public Controls {
public:
    void SetText(int, const std::string&) override {}
    std::string GetText(int) const override { return {}; }
    void SetCheck(int, bool) override {}
    bool GetCheck(int) const override { return false; }
    void Enable(int, bool) override {}
    bool IsEnabled(int) const override { return false; }
    void Show(int, bool) override {}
    bool IsVisible(int) const override { return false; }
    void SetFocus(int) override {}
    void Redraw(int) override {}
    bool IsPressed(int) const override { return false; }
    void MoveControl(int, const Rect&) override {}
    void ClearItems(int) override {}
    void AddItem(int, const std::string&) override {}
    int ItemCount(int) const override { return 0; }
    bool ItemText(int, int, std::string& text) const override {
        text.clear();
        return false;
    }
    int GetSelection(int) const override { return -1; }
    void SetSelection(int, int) override {}
};

}  // namespace vrk
