// The common way the program's dialogs are built: centred templates in
// the dialog font on light grey, one colour rule set for their controls,
// and reading the selected text of a list or combo box.
#include "app/app.h"
#include "app/fonts.h"
#include "app/menu_state.h"
#include "app/message_dialog.h"
#include "app/quick_info.h"

namespace vrk {

// The halves are subtracted as doubles and cut once at the end: on a screen 1024 wide, a box of
// 301 gets 512 - 150.5 = 361.5, so 361, where integer halves would give 362. A box clearly larger
// than the screen gets a negative position.
ScreenPos CentreOnScreen(App& app, int w, int h) {
    Rect screen = app.host.ScreenRect();
    double x = screen.Width() / 2.0 - w / 2.0;
    double y = screen.Height() / 2.0 - h / 2.0;
    return {static_cast<int>(x), static_cast<int>(y)};  // truncated towards zero
}

namespace {

std::string SelectedItemText(Dialog& dialog, int id) {
    int index = dialog.GetSelection(id);
    std::string text;
    // No selection and a failed fetch both give this literal, which a caller can't tell from an
    // item of the same text.
    if (index < 0 || !dialog.ItemText(id, index, text)) return "ERROR";
    return text;
}

bool IsButtonLike(ControlClass cls) {
    return cls == ControlClass::Button || cls == ControlClass::CheckBox ||
           cls == ControlClass::Radio || cls == ControlClass::GroupBox;
}

void SetColours(ControlSpec& control, Colour fg, Colour bg) {
    control.hasColours = true;
    control.fg = fg;
    control.bg = bg;
}

}  // namespace

std::string SelectedComboText(Dialog& dialog, int id) { return SelectedItemText(dialog, id); }

std::string SelectedListText(Dialog& dialog, int id) { return SelectedItemText(dialog, id); }

void ApplyDialogColouring(ControlSpec& control, bool optionsDialog) {
    switch (control.cls) {
    case ControlClass::ListBox:
        SetColours(control, colours::Magenta, colours::Black);
        return;
    case ControlClass::Static:
        if (control.id == IdProgressBar) {
            // Green bars on red: the text cells are the filled part.
            SetColours(control, colours::Green, colours::Green);
            control.hasBrush = true;
            control.brush = colours::Red;
        }
        else if (control.id >= IdMessageLine1 && control.id < IdMessageLine1 + 5)
            SetColours(control, colours::Blue, colours::LightGrey);
        else
            SetColours(control, colours::Black, colours::LightGrey);
        return;
    default:
        break;
    }
    if (!IsButtonLike(control.cls)) return;  // edits, combo boxes, pictures
    if (optionsDialog && control.cls == ControlClass::Button &&
        (control.id == IdOk || control.id == IdCancel || control.id == IdHelpButton)) {
        // Also drops colours the control was given earlier.
        control.hasColours = false;  // the system's own button colours
        return;
    }
    // "&OK" comes out red, "OK" blue.
    bool accessLetter = control.caption.find('&') != std::string::npos;
    SetColours(control, accessLetter ? colours::Red : colours::Blue, colours::LightGrey);
}

// Call it once the controls are in the template; those added later stay unstyled. Colours set by
// hand on lists, statics and most buttons are overwritten, but a font set by hand stays.
void ApplyDialogLook(DialogTemplate& tpl, bool optionsDialog) {
    for (ControlSpec& control : tpl.controls) {
        ApplyDialogColouring(control, optionsDialog);
        bool wantsDialogFont = control.cls == ControlClass::Button ||
                               control.cls == ControlClass::ListBox ||
                               control.cls == ControlClass::ComboBox;
        if (wantsDialogFont && !control.hasFont) {
            control.hasFont = true;
            control.font = DialogFont();
        }
    }
}

// The template comes back without controls: callers add them, then call ApplyDialogLook and
// RunDialog. RunBox measures its text lines in the font set here, so the two have to stay the
// same.
DialogTemplate MakeDialogTemplate(App& app, int number, const std::string& title, int w, int h) {
    ScreenPos pos = CentreOnScreen(app, w, h);
    DialogTemplate tpl;
    tpl.number = number;
    tpl.title = title;
    tpl.rect = Rect::At(pos.x, pos.y, w, h);
    tpl.font = DialogOwnFont();
    tpl.background = colours::LightGrey;
    return tpl;
}

int RunDialog(App& app, const DialogTemplate& tpl, const DialogProc& proc) {
    Host& host = app.host;
    WindowId main = app.mainWnd;
    // Remembered so that a dialog opened while the main window is disabled leaves it disabled
    // afterwards.
    bool mainWasEnabled = main != 0 && host.IsEnabled(main);
    // The quick info never stands over a dialog.
    HideQuickInfo(app);
    // A count rather than a flag, so closing an inner dialog still leaves the outer one counted.
    ++app.dialogs.OpenDialogs;
    int result = 0;
    {
        // Lives just for this block: its destructor runs before the count drops and before the
        // main window gets the focus back.
        const MenuStateAcrossDialog across(app);
        result = host.RunModalDialog(tpl, proc);
    }
    --app.dialogs.OpenDialogs;
    if (mainWasEnabled) {
        host.EnableWindow(main, true);
        host.SetFocus(main);
    }
    return result;
}

}  // namespace vrk
