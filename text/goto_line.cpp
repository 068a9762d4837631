/*
 * Runs a small dialog, turns its field's text into a number and moves the text store's cursor and
 * view to that line. The dialog's handler only collects the text; the jump follows once the dialog
 * has returned, and the range check sits in GoToLine, so callers may pass it an unchecked number.
 */
#include "text/goto_line.h"

#include <algorithm>
#include <string>

#include "app/app.h"
#include "app/message_dialog.h"
#include "text/caret.h"
#include "text/editor_view.h"
#include "text/string_helpers.h"
#include "text/text_store.h"

namespace vrk {

namespace {

constexpr int DialogWidth = 90;
constexpr int DialogHeight = 45;

// The field takes as many digits as the number of the store's last line.
int FieldChars(const TextStore& t) { return static_cast<int>(std::to_string(t.MaxLines()).size()); }

DialogTemplate GoToLineTemplate(App& app) {
    DialogTemplate tpl =
        MakeDialogTemplate(app, GoToLineDialogNumber, app.Tr("Gehe zu", "Goto"), DialogWidth, DialogHeight);
    const Rect main = app.host.WindowRect(app.mainWnd);
    tpl.rect = Rect::At(main.left + 40, main.top + 80, DialogWidth, DialogHeight);
    tpl.controls = {
        MakeControl(IdGoToLineLabel, ControlClass::Static, app.Tr("Zeile:", "Line:"), Rect::At(0, 0, 30, 20),
                    StyleRight),
        MakeControl(IdGoToLineField, ControlClass::Edit, "", Rect::At(32, 0, 40, 20),
                    StyleBorder | StyleNoLetterKeys),
    };
    // Index 1 is the edit field, so this depends on the order of the controls above.
    tpl.controls[1].maxChars = FieldChars(app.text);
    ApplyDialogLook(tpl, false);
    return tpl;
}

}  // namespace

int GoToLineNumber(const std::string& text) { return TruncateToInt(LeadingDecimal(text)); }

bool GoToLine(App& app, int n) {
    TextStore& t = app.text;
    // A field text without a leading number arrives as 0 and ends here too.
    if (n < 1 || n > t.LineCount()) {
        app.host.Beep();
        return false;
    }
    t.FirstCol = 1;
    t.CursorScreenCol = 1;
    t.TopLine = n;
    t.CursorRow = 1;
    SyncCursor(t);
    // The last page stays full: no rows below the text's end while it is
    // longer than the window.
    t.TopLine = std::max(1, std::min(t.TopLine, t.LineCount() - t.VisibleLines + 1));
    // The row makes up for what the clamp took from TopLine, so the cursor stays on line n: with
    // 100 lines, 30 visible and n = 95, TopLine is min(95, 71) = 71 and the row 25.
    t.CursorRow = n - t.TopLine + 1;
    SyncCursor(t);
    RepaintAll(app);
    UpdateCaret(app);
    return true;
}

void GoToLineDialog(App& app) {
    std::string entered;
    const int confirmed = RunDialog(app, GoToLineTemplate(app), [&](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            d.SetText(IdGoToLineField, std::to_string(app.text.CursorLine));
            d.SetFocus(IdGoToLineField);
        } else if (e.kind == DialogEventKind::Command && (e.id == IdOk || e.id == IdCancel)) {
            // Read before End closes the dialog; after Cancel the text is simply not used.
            entered = d.GetText(IdGoToLineField);
            d.End(e.id == IdOk ? 1 : 0);
        }
    });
    if (confirmed == 1) GoToLine(app, GoToLineNumber(entered));
    app.host.SetFocus(app.mainWnd);
}

}  // namespace vrk
