/*
 * Shows the one dialog that serves both search and replace, and starts the run it asks for.
 * BuildTemplate makes the form from ControlTable, InitControls fills it from the settings, and
 * Confirm writes the choices back on OK and prepares the search state. Only after the dialog has
 * closed does SearchDialog start SearchNext or ReplaceRun, and only if Confirm left the matching
 * ready flag set. Flags, position and counts stay in app.search, so the "next" commands can carry
 * on without the dialog.
 */
#include "search/search_dialog.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/app.h"
#include "app/control_rows.h"
#include "app/message_dialog.h"
#include "search/replace.h"
#include "search/search_next.h"
#include "syntax/line_marks.h"
#include "text/block.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

namespace {

constexpr int DialogWidth = 510;
constexpr int DialogHeight = 310;

// The count has to match the rows: one row too many does not compile, while one too few leaves an
// empty row that BuildTemplate would still add as a control.
constexpr std::array<ControlRow, 19> ControlTable{{
    {IdSearchForLabel, ControlClass::Static, "Suchen nach:", "Search for:", 10, 12, 105, 20, StyleRight},
    {IdSearchTerm, ControlClass::Edit, "", "", 120, 10, 195, 20, StyleNone},
    {IdReplaceWithLabel, ControlClass::Static, "Ersetzen mit:", "Replace with:", 10, 42, 105, 20, StyleRight},
    {IdReplacement, ControlClass::Edit, "", "", 120, 40, 195, 20, StyleNone},
    {IdSearchingGroup, ControlClass::GroupBox, " beim Suchen des Suchbegriffs ", " while searching: ", 10, 70, 230, 65,
     StyleNone},
    {IdCaseSensitive, ControlClass::CheckBox, "GROSS-&klein unterscheiden", "UPPER-lower case", 20, 90, 200, 20,
     StyleNone},
    {IdWholeWords, ControlClass::CheckBox, "nur &ganze W\xF6rter akzeptieren", "only complete words", 20, 110, 200,
     20, StyleNone},
    {IdReplacingGroup, ControlClass::GroupBox, " und beim Ersetzen dann ", " and while replacing ", 260, 70, 230, 65,
     StyleNone},
    {IdAskAlways, ControlClass::Radio, "&immer Nachfragen", "ask always", 270, 90, 170, 20, StyleNone},
    {IdReplaceAtOnce, ControlClass::Radio, "&sofort Ersetzen", "replace immediately", 270, 110, 170, 20, StyleNone},
    {IdRangeGroup, ControlClass::GroupBox, " Arbeitsbereich ", " Do the job ", 10, 155, 140, 65, StyleNone},
    {IdInBlock, ControlClass::Radio, "im jetzigen &Block", "in current block", 20, 175, 120, 20, StyleNone},
    {IdWholeText, ControlClass::Radio, "im ganzen &Text", "in complete text", 20, 195, 120, 20, StyleNone},
    {IdStartGroup, ControlClass::GroupBox, " Startposition ", " Startposition ", 170, 155, 150, 65, StyleNone},
    {IdFromTextStart, ControlClass::Radio, "am Te&xtanfang", "at begining of text", 180, 175, 130, 20, StyleNone},
    {IdFromCursor, ControlClass::Radio, "an &Cursor-Position", "at cursor-position", 180, 195, 130, 20, StyleNone},
    {IdHelpButton, ControlClass::Button, "&Hilfe", "&Help", 10, 240, 80, 32, StyleNone},
    {IdCancel, ControlClass::Button, "&Abbruch", "&Cancel", 320, 240, 80, 32, StyleNone},
    {IdOk, ControlClass::Button, "&OK", "&OK", 410, 240, 80, 32, StyleDefault},
}};

// The rows that only the replace form shows.
bool ReplaceFormOnly(int id) { return id == IdReplaceWithLabel || id == IdReplacement; }

DialogTemplate BuildTemplate(App& app, bool replaceForm) {
    const std::string title =
        replaceForm ? app.Tr("Suchen und Ersetzen", "Search and Replace") : app.Tr("Suchen", "Search");
    DialogTemplate tpl = MakeDialogTemplate(app, SearchDialogNumber, title, DialogWidth, DialogHeight);
    // Without a main window the template keeps the rectangle MakeDialogTemplate gave it.
    if (app.mainWnd != 0) {
        // Centred over the main window rather than the screen.
        const Rect main = app.host.WindowRect(app.mainWnd);
        // With main.left 100 and a width of 910, x is 100 + (910 - 510) / 2 = 300. Over a window
        // narrower than the dialog the offset turns negative, and the dialog sticks out equally on
        // both sides.
        const int x = main.left + (main.Width() - DialogWidth) / 2;
        const int y = main.top + (main.Height() - DialogHeight) / 2;
        tpl.rect = Rect::At(x, y, DialogWidth, DialogHeight);
    }
    for (const ControlRow& row : ControlTable) {
        if (ReplaceFormOnly(row.id) && !replaceForm) continue;
        if (row.id == IdHelpButton && app.flags.NoHelp) continue;
        tpl.controls.push_back(RowControl(app.GermanUi(), row));
    }
    ApplyDialogLook(tpl, false);
    return tpl;
}

// The frame and its two radio buttons change together; they are disabled while the block is the
// chosen range.
void EnableStartPosition(Dialog& d, bool on) {
    for (int id : {IdStartGroup, IdFromTextStart, IdFromCursor}) d.Enable(id, on);
}

void InitControls(App& app, Dialog& d, bool replaceForm) {
    Settings& o = app.settings;
    d.SetText(IdSearchTerm, o.SuchenNach);
    if (replaceForm) d.SetText(IdReplacement, o.ErsetzenMit);
    d.SetCheck(IdCaseSensitive, o.GrossKlein);
    d.SetCheck(IdWholeWords, o.GanzWort);
    // Despite its name, SofortErsetzen being true means asking at each occurrence: ReplaceRun uses
    // it as its ask flag.
    if (replaceForm) d.SetCheck(o.SofortErsetzen ? IdAskAlways : IdReplaceAtOnce, true);
    if (app.text.BlockActive) {
        d.SetCheck(o.Bereich ? IdInBlock : IdWholeText, true);
        if (o.Bereich) EnableStartPosition(d, false);
    } else {
        // With no block to work in, the setting itself is changed here and not at OK, so it stays
        // changed after a cancel.
        o.Bereich = false;
        d.Enable(IdInBlock, false);
        d.SetCheck(IdWholeText, true);
    }
    d.SetCheck(o.TextAnfang ? IdFromTextStart : IdFromCursor, true);
    d.SetFocus(IdSearchTerm);  // focusing an edit selects its whole text
}

// Runs for a click on either range button and goes by the check state, so the click must have
// taken effect before the event arrives.
void RangeClicked(App& app, Dialog& d) {
    if (d.GetCheck(IdInBlock)) {
        // Written to the settings at once, ahead of OK. Going back to the whole text enables the
        // start buttons again but leaves "at cursor-position" checked.
        app.settings.TextAnfang = false;
        d.SetCheck(IdFromCursor, true);
        EnableStartPosition(d, false);
        d.SetFocus(IdInBlock);
    } else {
        EnableStartPosition(d, true);
        d.SetFocus(IdWholeText);
    }
}

// OK: the options become settings and the search state is set up for the
// run that follows the dialog.
void Confirm(App& app, Dialog& d, bool replaceForm) {
    Settings& o = app.settings;
    SearchState& s = app.search;
    // Cleared here and not in ReplaceRun, so a run resumed through ReplaceNextCommand adds to the
    // counts of the earlier one.
    s.HitCount = 0;
    s.ReplaceCount = 0;
    o.SuchenNach = d.GetText(IdSearchTerm);
    if (replaceForm) o.ErsetzenMit = d.GetText(IdReplacement);
    o.GrossKlein = d.GetCheck(IdCaseSensitive);
    o.GanzWort = d.GetCheck(IdWholeWords);
    // This option and the next two are read from the opposite button of their pair. A pair with
    // neither button checked therefore counts as ask first, in the block and from the text start.
    o.SofortErsetzen = !d.GetCheck(IdReplaceAtOnce);
    o.Bereich = !d.GetCheck(IdWholeText);
    o.TextAnfang = !d.GetCheck(IdFromCursor);
    // One form's flag is set and the other's cleared, so confirming a replace turns
    // SearchNextCommand off, and the reverse.
    s.SearchReady = !replaceForm;
    s.ReplaceReady = replaceForm;
    // The dialog still ends with IdOk here, and the options above are already stored. It is the
    // two cleared flags that keep SearchDialog and the "next" commands from starting a run.
    if (o.SuchenNach.empty()) {
        if (replaceForm)
            ShowAlert(app, MessageKind::Information,
                      app.Tr("Such-Begriff nicht definiert - Funktionsabbruch!",
                             "Nothing to search for - function canceled!"),
                      1, app.Tr("&Abbruch", "&Cancel"));
        s.SearchReady = false;
        s.ReplaceReady = false;
        s.SearchLine = s.SearchEndLine = -1;
        s.SearchContinues = false;
        s.SearchCol = 0;
        return;
    }
    // Comes last because it is given no dialog: the chosen range and start position have to be in
    // the settings by now.
    SetSearchRange(app, true);
}

}  // namespace

void SearchDialog(App& app, bool replaceForm) {
    const DialogTemplate tpl = BuildTemplate(app, replaceForm);
    // Captures app and replaceForm by reference, so proc must not be called once SearchDialog has
    // returned.
    DialogProc proc = [&](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            InitControls(app, d, replaceForm);
            return;
        }
        if (e.kind != DialogEventKind::Command) return;
        switch (e.id) {
        case IdHelpButton: ShowHelp(app, replaceForm ? "Suchen und Ersetzen" : "Suchen"); break;
        case IdInBlock:
        case IdWholeText: RangeClicked(app, d); break;
        case IdOk:
            // Confirm reads the controls, so it has to run before the dialog is ended.
            Confirm(app, d, replaceForm);
            d.End(IdOk);
            break;
        case IdCancel: d.End(IdCancel); break;
        default: break;
        }
    };
    const int result = RunDialog(app, tpl, proc);
    RepaintAll(app);
    // A cancel leaves app.search as it was, so an earlier search or replace can still be
    // continued.
    if (result != IdOk) return;
    SearchState& s = app.search;
    // Confirm does not reset this count; it is cleared here when a run is about to start.
    if (s.SearchReady || s.ReplaceReady) s.RefusedCount = 0;
    if (!replaceForm && s.SearchReady) SearchNext(app);
    if (replaceForm && s.ReplaceReady) ReplaceRun(app);
}

void SearchCommand(App& app) { SearchDialog(app, false); }

void ReplaceCommand(App& app) { SearchDialog(app, true); }

void SearchNextCommand(App& app) {
    if (app.search.SearchReady) SearchNext(app);
}

void ReplaceNextCommand(App& app) {
    // ReplaceRun starts from the current SearchLine and SearchCol, which lets it go on where a run
    // cancelled in the question stopped.
    if (app.search.ReplaceReady) ReplaceRun(app);
}

void ReplaceNextKey(App& app) {
    // Done before the readiness test in ReplaceNextCommand, so the cursor line is marked afresh
    // even when no replace is ready.
    MarkLine(app, app.text.CursorLine);
    ReplaceNextCommand(app);
}

}  // namespace vrk
