/*
 * Builds the highlighting options dialog from one table of controls in two languages and runs it.
 * The Init event fills the lists and ticks the buttons from the settings, and notes in an Opening
 * what was in force. A choice in the template list loads that template while the dialog is open; a
 * choice in the page list rewrites four information rows. OK copies the controls into the settings
 * and compares them with the Opening to decide on loading and marking. Menu state and window are
 * refreshed after OK and Cancel alike.
 */
#include "syntax/syntax_dialog.h"

#include <array>
#include <string>

#include "app/app.h"
#include "app/control_rows.h"
#include "app/environment.h"
#include "app/help_menu.h"
#include "app/menu_state.h"
#include "app/message_dialog.h"
#include "syntax/line_marks.h"
#include "syntax/templates.h"
#include "text/editor_view.h"

namespace vrk {

namespace {

constexpr int DialogWidth = 570;
constexpr int DialogHeight = 460;

// Three groups are reached by adding to a base: the values 813 to 816 and the labels 850 to 853
// with offsets 0 to 3, the policy buttons 831 to 834 with the policy 1 to 4. ControlTable writes
// these numbers out, so a changed base must be changed there too.
enum : int {
    IdOff = 801,
    IdOn = 802,
    IdTemplateList = 803,
    IdPageList = 812,
    IdFirstValue = 813,
    IdAfterKey = 821,
    IdAfterLine = 822,
    IdAdjustOnSaveAs = 824,
    IdSaveMarks = 825,
    IdWarnMissing = 826,
    IdPolicyBase = 830,
    IdLoadTemplateList = 835,
    IdIntelliBlock = 840,
    IdIntelliSense = 841,
    IdFirstLabel = 850,
};

constexpr unsigned RightNoWrap = StyleRight | StyleNoWrap;
// The page labels reach 8 pixels further left than 90 pixels would:
// "Kommentartyp 1:" needs the room in the dialog font. The values reach to
// the group box's edge, and the last row, which holds the template's note,
// goes on in a second line: the rows stand 4 pixels higher to give it room.

constexpr std::array<ControlRow, 32> ControlTable{{
    {800, ControlClass::Static, "Syntax- Highlightning:", "Syntax- Highlightning:", 10, 10, 110, 40, StyleNone},
    {IdOff, ControlClass::Radio, "&deaktivieren", "&disabled", 130, 10, 120, 20, StyleGroup},
    {IdOn, ControlClass::Radio, "aktiviere &Vorlage:", "enable template:", 130, 30, 120, 20, StyleNone},
    {IdTemplateList, ControlClass::ComboBox, "", "", 270, 30, 250, 300, StyleSorted | StyleVScroll},
    {810, ControlClass::GroupBox, " Infos \xFC" "ber gew\xE4hlte Vorlage ", " Information on template     ", 10, 55,
     540, 140, StyleNone},
    {811, ControlClass::Static, "Infos \xFC" "ber:", "Info about:", 20, 75, 90, 20, RightNoWrap},
    {IdPageList, ControlClass::ComboBox, "", "", 120, 75, 150, 130, StyleSorted},
    {850, ControlClass::Static, "", "", 12, 101, 98, 20, RightNoWrap},
    {851, ControlClass::Static, "", "", 12, 121, 98, 20, RightNoWrap},
    {852, ControlClass::Static, "", "", 12, 141, 98, 20, RightNoWrap},
    {853, ControlClass::Static, "", "", 12, 161, 98, 20, RightNoWrap},
    {813, ControlClass::Static, "", "", 120, 101, 424, 20, StyleNoWrap},
    {814, ControlClass::Static, "", "", 120, 121, 424, 20, StyleNoWrap},
    {815, ControlClass::Static, "", "", 120, 141, 424, 20, StyleNoWrap},
    {816, ControlClass::Static, "", "", 120, 161, 424, 32, StyleNone},
    {820, ControlClass::GroupBox, " Highlightning ", " Highlightning ", 10, 200, 540, 70, StyleNone},
    {IdAfterKey, ControlClass::Radio, "sofort nach jeder &Taste", "after every key", 20, 220, 160, 20, StyleGroup},
    {IdAfterLine, ControlClass::Radio, "erst nach einer &Zeile", "after line", 190, 220, 140, 20, StyleNone},
    {IdAdjustOnSaveAs, ControlClass::CheckBox, "bei 'Sichern als...' anpassen", "Adjust with 'Save as...'", 340, 220,
     200, 20, StyleNone},
    {IdSaveMarks, ControlClass::CheckBox, "bei&m Sichern mitspeichern", "save on save", 20, 240, 210, 20, StyleNone},
    {IdWarnMissing, ControlClass::CheckBox, "beim Laden Fehlen bem\xE4ngeln", "give warnings on loading,", 240, 240,
     220, 20, StyleNone},
    {830, ControlClass::Static, "bei Datei neu/ Datei laden:", "on file new / open file:", 10, 275, 100, 40,
     StyleNone},
    {831, ControlClass::Radio, "aktuelle Vorlage &beibehalten", "take current template", 130, 275, 250, 20,
     StyleGroup},
    {832, ControlClass::Radio, "automatisch &passende Vorlage laden", "load right template automatically", 130, 295,
     250, 20, StyleNone},
    {833, ControlClass::Radio, "&Highlightning deaktivieren", "disable highlightning", 130, 315, 250, 20,
     StyleNone},
    {834, ControlClass::Radio, "Vorlage &laden:", "use template:", 130, 335, 130, 20, StyleNone},
    {IdLoadTemplateList, ControlClass::ComboBox, "", "", 270, 335, 220, 120, StyleSorted | StyleVScroll},
    {IdIntelliBlock, ControlClass::CheckBox, "&Intelli-Block-Logik aktivieren", "&Intelli-Block-Logic ", 10, 365,
     220, 20, StyleNone},
    {IdIntelliSense, ControlClass::CheckBox, "Intellisense f\xFCr Schl\xFCsselw\xF6rter", "Intellisense for keywords",
     240, 365, 220, 20, StyleNone},
    {IdHelpButton, ControlClass::Button, "&Hilfe", "&Help", 10, 390, 80, 32, StyleNone},
    {IdCancel, ControlClass::Button, "&Abbruch", "&Cancel", 370, 390, 80, 32, StyleNone},
    {IdOk, ControlClass::Button, "&OK", "&OK", 460, 390, 80, 32, StyleDefault},
}};

// The strings are keys as well as labels: ShowTemplateInfo compares the list's text with them, so
// a renamed page needs the same change there. The list is sorted, so a position in it says nothing
// about a position here.
const char* const Pages[] = {"Allgemein", "Funktionen", "Kommentare", "Compiler", "Sonstige"};

DialogTemplate BuildTemplate(App& app) {
    DialogTemplate tpl = MakeDialogTemplate(app, SyntaxDialogNumber, "Syntax-Highlightning", DialogWidth, DialogHeight);
    for (const ControlRow& row : ControlTable) {
        if (row.id == IdHelpButton && app.flags.NoHelp) continue;
        tpl.controls.push_back(RowControl(app.GermanUi(), row));
    }
    ApplyDialogLook(tpl, true);
    return tpl;
}

std::string OnOrOff(bool on, const std::string& chars, const char* off) {
    return on ? "ist an f\xFCr: " + chars : std::string(off);
}

std::string CommandText(const TemplateCommand& c, const char* undefined) {
    return c.defined ? c.text : std::string(undefined);
}

// t counts from 1, as CommentStart and CommentEnd do. The count is tested before the vectors are
// indexed, because they are empty until a template has been parsed. A type from "(*" to "*)" gives
// "(* - *)" and the word for valid; one without an end has nothing after the dash.
std::string CommentRow(const TemplateDefinition& d, int t) {
    if (t <= d.CommentTypeCount)
        return d.CommentStart[static_cast<std::size_t>(t)] + " - " + d.CommentEnd[static_cast<std::size_t>(t)] +
               ": G\xFCltig";
    return " - : Ung\xFCltig!";
}

}  // namespace

// The four rows of the page chosen in the page list, from the active
// template; German in both languages.
void ShowTemplateInfo(App& app, Dialog& d) {
    const TemplateDefinition& t = app.syntax.Template;
    // A text that matches none of the five pages leaves the arrays empty, and the loop at the end
    // then blanks all four rows.
    const std::string page = d.GetText(IdPageList);
    std::array<std::string, 4> labels, values;
    if (page == "Allgemein") {
        labels = {"Titel:", "Release:", "Autor:", "Kommentare:"};
        values = {t.Title, t.Release, t.Author, t.Note};
    } else if (page == "Funktionen") {
        std::string help = "ist nicht definiert";
        // Found where the help command looks: a relative name in the
        // template directory.
        if (!t.HelpFile.empty())
            help = FileExists(app, TemplateHelpPath(app)) ? t.HelpFile : "??? " + t.HelpFile + " ???";
        labels = {"Gro\xDF-Klein:", "Ganze W\xF6rter:", "Autokorrektur:", "Hilfe-Datei:"};
        // Case and autocorrection show fixed texts because ReadLine in templates.cpp skips the
        // GROSSKLEIN and AUTOKORREKTUR keys and stores nothing for them.
        values = {"wird nicht mehr unterst\xFCtzt",
                  t.WholeWords ? "werden beachtet" : "auch Teilw\xF6rter werden beachtet",
                  "wird nicht mehr unterst\xFCtzt", help};
    } else if (page == "Kommentare") {
        labels = {"Kommentartyp 1:", "Kommentartyp 2:", "Kommentartyp 3:", "Kommentartyp 4:"};
        values = {CommentRow(t, 1), CommentRow(t, 2), CommentRow(t, 3), CommentRow(t, 4)};
    } else if (page == "Compiler") {
        labels = {"Compiler:", "Viewer:", "Protokoll:", "Ergebnis:"};
        values = {CommandText(t.CompilerEntry, "nicht definiert"), CommandText(t.ViewerEntry, "nicht definiert"),
                  CommandText(t.ProtocolEntry, "nicht definiert"), CommandText(t.ResultEntry, "nicht efiniert")};
    } else if (page == "Sonstige") {
        std::string types;
        // The separator goes in front of a type once there is text before it: PAS and INC become
        // "PAS, INC".
        for (const std::string& type : t.FileTypes) types += (types.empty() ? "" : ", ") + type;
        labels = {"Interpunktion:", "Klammern:", "Zeichenketten:", "Dateitypen:"};
        values = {OnOrOff(t.Punctuation, t.PunctuationChars, "ist aus"),
                  OnOrOff(t.Brackets, t.BracketPairs, "ist aus"),
                  OnOrOff(t.Strings, t.QuoteChars, "werden nicht markiert"),
                  types.empty() ? "Keine Typen registriert" : types};
    }
    for (int i = 0; i < 4; ++i) {
        d.SetText(IdFirstLabel + i, labels[static_cast<std::size_t>(i)]);
        d.SetText(IdFirstValue + i, values[static_cast<std::size_t>(i)]);
    }
}

namespace {

// The state when the dialog opened, kept for Confirm. TemplatePicked changes the active template
// and the setting before OK is pressed, so by then neither can tell what was in force at the
// start.
struct Opening {
    std::string t0;  // the template loaded when the dialog opened
    bool h0 = false;
};

// The entry with that text in a list, -1 when there is none.
int IndexOf(Dialog& d, int id, const std::string& text) {
    std::string item;
    for (int i = 0; i < d.ItemCount(id); ++i)
        if (d.ItemText(id, i, item) && item == text) return i;
    return -1;
}

// A text that is not in the list leaves the selection as it was, so a list just filled stays
// without one. Confirm tests GetSelection for a negative value to notice that.
void Select(Dialog& d, int id, const std::string& text) {
    const int i = IndexOf(d, id, text);
    if (i >= 0) d.SetSelection(id, i);
}

void InitControls(App& app, Dialog& d, Opening& o) {
    Settings& s = app.settings;
    SyntaxState& sy = app.syntax;
    // Taken from the loaded template and not from the setting: with nothing loaded t0 is empty,
    // and confirming a remembered title then counts as a change and loads it.
    o.t0 = sy.ActiveTemplate;
    for (const char* page : Pages) d.AddItem(IdPageList, page);
    // The page has to be chosen first, as ShowTemplateInfo reads it back from the list.
    Select(d, IdPageList, "Allgemein");
    if (s.SyntaxHighlightning) ShowTemplateInfo(app, d);
    for (const TemplateFile& f : sy.TemplateCatalog) {
        if (f.path.empty()) continue;
        d.AddItem(IdTemplateList, f.title);
        d.AddItem(IdLoadTemplateList, f.title);
    }
    // Highlighting without a loaded template cannot stay on.
    if (sy.ActiveTemplate.empty()) s.SyntaxHighlightning = false;
    // Read after the correction above, so that Confirm compares with the state the buttons show.
    o.h0 = s.SyntaxHighlightning;
    d.SetCheck(s.SyntaxHighlightning ? IdOn : IdOff, true);
    // With nothing loaded, the remembered title is preselected if the catalogue has it.
    Select(d, IdTemplateList, sy.ActiveTemplate.empty() ? s.SyntaxVorlage : sy.ActiveTemplate);
    d.SetCheck(s.ParseOnTheFly ? IdAfterKey : IdAfterLine, true);
    d.SetCheck(IdAdjustOnSaveAs, s.SyntaxBeimSichernAnpassen);
    d.SetCheck(IdSaveMarks, s.SyntaxMitSpeichern);
    d.SetCheck(IdWarnMissing, s.SyntaxFehlenAnmahnen);
    // A setting outside 1 to 4 has no button. None is ticked then, and Confirm keeps the value
    // unless the user picks one.
    if (s.SyntaxBeiDateiNeu >= 1 && s.SyntaxBeiDateiNeu <= 4) d.SetCheck(IdPolicyBase + s.SyntaxBeiDateiNeu, true);
    Select(d, IdLoadTemplateList, s.SyntaxVorlageBeiDateiNeu);
    d.SetCheck(IdIntelliBlock, s.SyntaxIntelliBlock);
    d.SetCheck(IdIntelliSense, s.SyntaxIntelliSense);
    d.SetFocus(IdOk);
}

// A template picked in the list is loaded at once (and stays loaded
// when the dialog is cancelled).
void TemplatePicked(App& app, Dialog& d) {
    if (d.GetSelection(IdTemplateList) < 0) return;
    const std::string title = d.GetText(IdTemplateList);
    if (title == app.syntax.ActiveTemplate) return;
    LoadTemplate(app, title);
    // Called whether or not the load worked: after a failure LoadTemplate has kept the earlier
    // template, and the rows show that one.
    ShowTemplateInfo(app, d);
}

void Confirm(App& app, Dialog& d, const Opening& o) {
    Settings& s = app.settings;
    s.SyntaxHighlightning = !d.GetCheck(IdOff);
    if (s.SyntaxHighlightning) {
        if (d.GetSelection(IdTemplateList) >= 0)
            s.SyntaxVorlage = d.GetText(IdTemplateList);
        else
            s.SyntaxHighlightning = false;
    }
    if (!s.SyntaxHighlightning) s.SyntaxVorlage = "";
    s.ParseOnTheFly = !d.GetCheck(IdAfterLine);
    s.SyntaxBeimSichernAnpassen = d.GetCheck(IdAdjustOnSaveAs);
    s.SyntaxMitSpeichern = d.GetCheck(IdSaveMarks);
    s.SyntaxFehlenAnmahnen = d.GetCheck(IdWarnMissing);
    for (int p = 1; p <= 4; ++p)
        if (d.GetCheck(IdPolicyBase + p)) s.SyntaxBeiDateiNeu = p;
    // Policy 4 needs a title. Without a selected one it falls back to policy 1, which keeps the
    // current template, and the title is emptied. The second test makes sure that the 4 comes from
    // the button and is not an old value.
    if (s.SyntaxBeiDateiNeu == 4 && d.GetCheck(IdPolicyBase + 4)) {
        if (d.GetSelection(IdLoadTemplateList) >= 0) {
            s.SyntaxVorlageBeiDateiNeu = d.GetText(IdLoadTemplateList);
        } else {
            s.SyntaxVorlageBeiDateiNeu = "";
            s.SyntaxBeiDateiNeu = 1;
        }
    } else if (s.SyntaxBeiDateiNeu >= 1 && s.SyntaxBeiDateiNeu <= 3) {
        s.SyntaxVorlageBeiDateiNeu = "";
    }
    s.SyntaxIntelliBlock = d.GetCheck(IdIntelliBlock);
    s.SyntaxIntelliSense = d.GetCheck(IdIntelliSense);

    // TemplatePicked loads but does not mark. Opened with A and B picked, the title B differs from
    // t0, so B is loaded once more and every line is marked. Picking B and then A again ends equal
    // to t0 and skips this. With highlighting off the title is empty; LoadTemplate finds nothing
    // for it and the loaded template stays.
    if (s.SyntaxVorlage != o.t0) {
        LoadTemplate(app, std::string(s.SyntaxVorlage));
        if (HighlightingActive(app)) MarkAllLines(app);
    } else if (s.SyntaxHighlightning != o.h0 && HighlightingActive(app)) {
        MarkAllLines(app);
    }
    if (!s.SyntaxHighlightning) ClearAllMarks(app);
}

}  // namespace

void SyntaxDialog(App& app) {
    const DialogTemplate tpl = BuildTemplate(app);
    Opening opening;
    // The lambda holds app and opening by reference, so RunDialog has to be done with it before
    // this function returns. opening lives out here because Init and OK arrive as separate events.
    DialogProc proc = [&](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            InitControls(app, d, opening);
            return;
        }
        if (e.kind != DialogEventKind::Command) return;
        switch (e.id) {
        case IdTemplateList:
            if (e.notify == NotifySelChange) TemplatePicked(app, d);
            break;
        case IdPageList:
            if (e.notify == NotifySelChange) ShowTemplateInfo(app, d);
            break;
        case IdHelpButton: ShowHelp(app, "Einstellungen: Syntax-Highlightning"); break;
        case IdOk:
            Confirm(app, d, opening);
            d.End(IdOk);
            break;
        case IdCancel: d.End(IdCancel); break;
        default: break;
        }
    };
    RunDialog(app, tpl, proc);
    // Needed after Cancel too: a picked template stays loaded, and InitControls may have switched
    // highlighting off.
    RefreshMenuState(app);
    RepaintAll(app);
}

}  // namespace vrk
