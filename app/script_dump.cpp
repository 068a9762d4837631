/*
 * Writes the live program state as members of a JSON object that the caller has already opened.
 * WriteAppState is the entry: it writes the plain members itself, and for a nested one it writes
 * the key and then calls a helper here that writes exactly one complete value. The syntax and
 * tools parts are called without a key in front. The values come from the fields of App, from what
 * the host's windows show, and from the record of shown messages. That record is emptied once it
 * is written, so a dump changes the state it reports.
 */
#include "app/script_dump.h"

#include <string>

#include "app/app.h"
#include "app/menu_state.h"
#include "app/settings_table.h"
#include "app/status_line.h"
#include "app/toolbar.h"
#include "platform/json.h"
#include "syntax/syntax_dump.h"
#include "tools/tools_dump.h"

namespace vrk {

namespace {

// Each byte as two lower-case hex digits.
std::string LowerHex(const std::string& bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // Through unsigned char, because a plain char may be negative and would then give a
        // negative index after the shift. The byte 0xE4 gives 14 and 4, thus "e4".
        const auto b = static_cast<unsigned char>(c);
        hex += Digits[b >> 4];
        hex += Digits[b & 15];
    }
    return hex;
}

// Every key of the settings file under its key as the file writes it,
// with the value in memory (FenB and FenH as width and height).
void WriteSettings(App& app, JsonWriter& out) {
    out.BeginObject();
    for (const SettingKey& row : SettingsTable()) {
        for (int i = 0; i < row.count; ++i) {
            // A row with a count above 1 stands for a run of keys, so the row "FILE" gives ten
            // members, FILE01 to FILE10. All keys lie flat in one object, without their sections.
            out.Key(KeyText(row, i));
            // Only the accessor of the row's own kind is set, which the table checks when it is
            // compiled, so the kind must decide which one is called. A switch comes out as true or
            // false here, not as the -1 or 0 of the settings file.
            switch (row.kind) {
            case SettingKind::Number: out.Int(*row.number(app, i)); break;
            case SettingKind::Switch: out.Bool(*row.flag(app, i)); break;
            case SettingKind::Text: out.String(*row.text(app, i)); break;
            }
        }
    }
    out.EndObject();
}

// The form the text is saved in.
void WriteForm(const FileForm& form, JsonWriter& out) {
    out.BeginObject();
    // The byte-order mark is looked at only for UTF-8; with utf8 off the result is "cp1252"
    // whatever bom holds.
    out.Key("encoding").String(!form.utf8 ? "cp1252" : form.bom ? "UTF-8 BOM" : "UTF-8");
    out.Key("lineEnds").String(form.crlf ? "CRLF" : "LF");
    out.Key("finalBreak").Bool(form.finalBreak);
    out.Key("tabs").Bool(form.tabs);
    out.Key("complete").Bool(form.complete);
    out.EndObject();
}

// Every item of the main window's menus as the host shows them.
void WriteMenus(App& app, JsonWriter& out) {
    out.BeginArray();
    for (const ShownMenuItem& m : app.host.ShownMenus(app.mainWnd)) {
        out.BeginObject();
        out.Key("id");
        // A popup gets null in place of a number, so a reader of the dump can tell it from an item
        // with an id.
        if (m.kind == MenuKind::Popup)
            out.Null();
        else
            out.Int(m.id);
        out.Key("caption").String(m.caption);
        out.Key("enabled").Bool(m.enabled);
        out.Key("checked").Bool(m.checked);
        out.Key("popup");
        // Null marks an item outside any popup; an empty string would look like a popup without a
        // caption.
        if (m.inPopup)
            out.String(m.popupCaption);
        else
            out.Null();
        out.Key("break").Bool(m.columnBreak);
        out.EndObject();
    }
    out.EndArray();
}

// The status-line fields and the quick info as the windows show them.
void WriteStatus(App& app, JsonWriter& out) {
    const StatusLineState& s = app.status;
    Controls& fields = app.host.WindowControls(s.StatusWnd);
    out.BeginObject();
    out.Key("message").String(fields.GetText(StatusTextField));
    out.Key("position").String(fields.GetText(PositionField));
    out.Key("clock").String(fields.GetText(ClockField));
    // The box shows the message field's text.
    out.Key("quickinfo");
    // The window's existence is asked first, so visibility is asked only of a window that is
    // there. Null means no box on screen, while "" means a box shown with an empty text.
    if (app.host.WindowExists(s.QuickInfoWnd) && app.host.IsVisible(s.QuickInfoWnd))
        out.String(fields.GetText(StatusTextField));
    else
        out.Null();
    out.EndObject();
}

// The toolbar's buttons, then its two lists, as the windows show them.
void WriteToolbar(App& app, JsonWriter& out) {
    Controls& bar = app.host.WindowControls(app.status.ToolbarWnd);
    out.BeginArray();
    for (const ToolbarButton& b : ToolbarButtons) {
        out.BeginObject();
        out.Key("id").Int(b.id);
        out.Key("visible").Bool(bar.IsVisible(b.id));
        out.Key("pressed").Bool(bar.IsPressed(b.id));
        out.EndObject();
    }
    // The lists have other members than the buttons (items and selection instead of visible and
    // pressed), so a reader has to tell the entries of this one array apart by id or by member.
    for (int id : {ClipbookList, ClipbookEntryList}) {
        std::vector<std::string> items;
        for (int i = 0, n = bar.ItemCount(id); i < n; ++i) {
            std::string text;
            bar.ItemText(id, i, text);
            items.push_back(text);
        }
        out.BeginObject();
        out.Key("id").Int(id);
        out.Key("items").StringArray(items);
        out.Key("selection").Int(bar.GetSelection(id));
        out.EndObject();
    }
    out.EndArray();
}

// Takes the record by reference to non-const because it empties it as well as writing it.
void WriteMessages(std::vector<ShownMessage>& shown, JsonWriter& out) {
    out.BeginArray();
    for (const ShownMessage& m : shown) {
        out.BeginObject();
        out.Key("kind").Int(m.kind);
        out.Key("alert").Bool(m.alert);
        out.Key("system").Bool(m.system);
        out.Key("title").String(m.title);
        out.Key("lines").StringArray(m.lines);
        out.Key("help").String(m.helpCaption);
        out.Key("buttons").StringArray(m.buttons);
        out.Key("answer").Int(m.answer);
        out.EndObject();
    }
    out.EndArray();
    // Cleared only after the last entry is written. A second dump straight after this one
    // therefore gives an empty array.
    shown.clear();
}

}  // namespace

void WriteAppState(App& app, JsonWriter& out) {
    const TextStore& t = app.text;
    const ViewState& v = app.view;
    out.Key("lines").BeginArray();
    // The store counts its lines from 1. The second bound ends the loop at the store's capacity
    // even if the line count were larger, so TextLines is not asked for a line beyond it.
    for (int i = 1; i <= t.LineCount() && i <= t.MaxLines(); ++i) out.String(t.TextLines(i));
    out.EndArray();
    // The same lines byte for byte, which the texts cannot always show.
    out.Key("linesHex").BeginArray();
    // The bounds are those of the loop above, so entry k of both arrays is the same line.
    for (int i = 1; i <= t.LineCount() && i <= t.MaxLines(); ++i) out.String(LowerHex(t.TextLines(i)));
    out.EndArray();
    out.Key("LineCount").Int(t.LineCount());
    out.Key("MaxLines").Int(t.MaxLines());
    out.Key("CursorLine").Int(t.CursorLine);
    out.Key("CursorCol").Int(t.CursorCol);
    out.Key("TopLine").Int(t.TopLine);
    out.Key("FirstCol").Int(t.FirstCol);
    out.Key("CursorRow").Int(t.CursorRow);
    out.Key("CursorScreenCol").Int(t.CursorScreenCol);
    out.Key("VisibleLines").Int(t.VisibleLines);
    out.Key("VisibleCols").Int(t.VisibleCols);
    out.Key("ActiveClipbookFile").String(app.clipbooks.ActiveClipbookFile);
    out.Key("BlockStartLine").Int(t.BlockStartLine);
    out.Key("BlockEndLine").Int(t.BlockEndLine);
    out.Key("BlockStartCol").Int(t.BlockStartCol);
    out.Key("BlockEndCol").Int(t.BlockEndCol);
    out.Key("BlockActive").Bool(t.BlockActive);
    out.Key("InsertMode").Bool(t.InsertMode);
    out.Key("TextModified").Bool(t.TextModified);
    out.Key("EditCount").Int(t.EditCount);
    // The steps undo and redo can take, and their captions as the menu
    // shows them without the key text.
    out.Key("undo").BeginObject();
    out.Key("steps").Int(app.undo.Steps());
    out.Key("redo").Int(app.undo.RedoSteps());
    out.Key("caption").String(UndoCaptionText(app));
    out.Key("redoCaption").String(RedoCaptionText(app));
    out.EndObject();
    out.Key("LineWidth").Int(t.LineWidth);
    out.Key("LongestLine").Int(t.LongestLine());
    out.Key("CurrentFileName").String(t.CurrentFileName);
    out.Key("form");
    WriteForm(app.file.Form, out);
    out.Key("CharWidth").Int(v.CharWidth);
    out.Key("LineHeight").Int(v.LineHeight);
    out.Key("title").String(app.host.WindowTitle(app.mainWnd));
    out.Key("settings");
    WriteSettings(app, out);
    out.Key("SystemFiles").BeginArray();
    for (int i = 0; i < SystemFileCount; ++i) out.String(app.systemFiles.SystemFiles[i]);
    out.EndArray();
    WriteSyntaxState(app, out);
    out.Key("status");
    WriteStatus(app, out);
    out.Key("toolbar");
    WriteToolbar(app, out);
    WriteToolsState(app, out);
    out.Key("menus");
    WriteMenus(app, out);
    out.Key("messages");
    // The one call here that is given a record to empty; everything before it is written from the
    // state as it stands.
    WriteMessages(app.dialogs.shown, out);
}

}  // namespace vrk
