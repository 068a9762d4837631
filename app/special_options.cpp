/*
 * Shows one dialog for a mixed set of settings and carries the values between it and memory. The
 * controls come from a table with German and English texts; opening the dialog fills them from the
 * settings, the text store and the start switches, and OK reads them back. Values are bounded on
 * the way back, not while the user types. A group locked by a start switch is disabled when
 * filling and skipped when storing, so both steps must test the same switches. After OK the line
 * width is checked against the text in memory, and only then is the text area laid out again.
 */
#include "app/special_options.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/app.h"
#include "app/control_rows.h"
#include "app/menu_state.h"
#include "app/message_dialog.h"
#include "text/editor_view.h"
#include "text/string_helpers.h"
#include "text/text_store.h"

namespace vrk {

namespace {

// The table has to fit in here: its rightmost controls end at x = 340 + 270 = 610 and its lowest,
// the buttons, at y = 270 + 32 = 302.
constexpr int DialogWidth = 625;
constexpr int DialogHeight = 340;

using C = ControlClass;
// The texts beside an edit field stand on the line of its text.
// clang-format off
constexpr auto ControlTable = std::to_array<ControlRow>({
    {IdLineWidthGroup, C::GroupBox, " Zeilenbreite ", " Line width ", 10, 10, 320, 140, StyleNone, 0},
    {101, C::Static, "Zeichen/Zeile:", "Chars per line:", 20, 30, 100, 20, StyleRight | StyleMiddle, 0},
    {IdLineWidth, C::Edit, "", "", 130, 30, 50, 20, StyleNone, 5},
    {103, C::Static, "(20-32000)", "(20-32000)", 190, 30, 90, 20, StyleMiddle, 0},
    {104, C::Radio, "&Umbrechen bei Laden/Einf\xFCgen", "&Break on load / insert", 20, 60, 270, 20, StyleNone, 0},
    {105, C::Radio, "An&passen bei Laden/Einf\xFCgen", "&Adjust on load / insert", 20, 80, 270, 20, StyleNone, 0},
    {106, C::Radio, "Ab&schneiden bei Laden/Einf\xFCgen", "&Cut on load / insert", 20, 100, 270, 20, StyleNone, 0},
    {107, C::Radio, "bei Bedarf &nachfragen", "A&sk for action", 20, 120, 270, 20, StyleNone, 0},
    {110, C::GroupBox, " Eingabe-Optionen ", " Input-Options", 10, 160, 320, 110, StyleNone, 0},
    {IdCommandMode, C::CheckBox, "Befehls&modus aktivieren", "Command-Mode", 20, 180, 220, 20, StyleNone, 0},
    {112, C::Static, "Leerzeichen f. TAB:", "Spaces for TAB:", 20, 200, 120, 20, StyleMiddle, 0},
    {IdTabSize, C::Edit, "", "", 140, 200, 30, 20, StyleNone, 2},
    // A tab size above 16 becomes 8: the label names the range that holds.
    {IdTabSizeRange, C::Static, "(1-16)", "(1-16)", 200, 200, 50, 20, StyleMiddle, 0},
    {115, C::Static, "Text f\xFCr Textmarke:", "Text for textmark:", 20, 230, 120, 20, StyleMiddle, 0},
    {IdTextMark, C::Edit, "", "", 140, 230, 100, 20, StyleNone, 12},
    {IdClipGroup, C::GroupBox, " Clipboard-Format ", " Clipboard-Format ", 340, 10, 270, 90, StyleNone, 0},
    {121, C::Radio, "nur &VRK-Format", "only &VRK-format", 350, 30, 210, 20, StyleNone, 0},
    {122, C::Radio, "VRK-&Format + 'Einf\xFCgen'", "VRK-&format + 'Insert'", 350, 50, 210, 20, StyleNone, 0},
    {123, C::Radio, "nur &Windows-Clipboard", "only &Windows-clipboard", 350, 70, 210, 20, StyleNone, 0},
    {130, C::GroupBox, " Sonstige Optionen ", " Misc. ", 340, 110, 270, 140, StyleNone, 0},
    {IdSingleInstance, C::CheckBox, "&Editor nur einmal starten", "Start editor only once", 350, 130, 220, 20, StyleNone, 0},
    {IdBackups, C::CheckBox, "&Backups erzeugen", "Create backups", 350, 150, 130, 20, StyleNone, 0},
    {IdBackupBak, C::Radio, "*.BA&K", "*.BA&K", 500, 150, 60, 20, StyleNone, 0},
    {IdBackupDup, C::Radio, "*.&DUP", "*.&DUP", 500, 170, 60, 20, StyleNone, 0},
    {IdPasswordClear, C::CheckBox, "Pa\xDFwo&rt im Klartext eingeben", "Passwo&rd as Ascii", 350, 190, 220, 20, StyleNone, 0},
    {IdAutoSave, C::CheckBox, "AUTOSA&VE alle", "AUTOSA&VE all", 350, 210, 120, 20, StyleNone, 0},
    {IdAutoSaveMinutes, C::Edit, "", "", 470, 210, 30, 20, StyleNone, 2},
    {138, C::Static, "Minuten", "minutes", 510, 210, 60, 20, StyleMiddle, 0},
    {IdHelpButton, C::Button, "&Hilfe", "&Help", 340, 270, 80, 32, StyleNone, 0},
    {IdCancel, C::Button, "&Abbruch", "&Cancel", 440, 270, 80, 32, StyleNone, 0},
    {IdOk, C::Button, "&OK", "&OK", 530, 270, 80, 32, StyleDefault, 0},
});
// clang-format on

DialogTemplate BuildTemplate(App& app) {
    DialogTemplate tpl = MakeDialogTemplate(app, SpecialOptionsDialogNumber,
                                            app.Tr("Spezielle Einstellungen", "Special options"), DialogWidth,
                                            DialogHeight);
    for (const ControlRow& row : ControlTable) {
        // With help switched off the button is left out, not just disabled, so the dialog has no
        // control that could send its command.
        if (row.id == IdHelpButton && app.flags.NoHelp) continue;
        tpl.controls.push_back(RowControl(app.GermanUi(), row));
    }
    ApplyDialogLook(tpl, true);
    return tpl;
}

// Asked by both InitControls and Store, so that backup controls shown as disabled are never read
// back.
bool BackupsLocked(const App& app) { return app.flags.SaveOnly || app.flags.NoSaving; }

void InitControls(App& app, Dialog& d) {
    Settings& s = app.settings;
    const SwitchFlags& f = app.flags;
    d.SetText(IdLineWidth, std::to_string(app.text.LineWidth));
    // The rules 1 to 4 map to the ids 104 to 107, so rule 3 checks 103 + 3 = 106. A value outside
    // the range checks no button, and Store then keeps it unless the user picks one.
    if (s.ZeilenUmbruchImmer >= 1 && s.ZeilenUmbruchImmer <= 4) d.SetCheck(103 + s.ZeilenUmbruchImmer, true);
    d.SetCheck(IdCommandMode, s.CommandMode);
    d.SetText(IdTabSize, std::to_string(app.text.TabSize));
    d.SetText(IdTextMark, s.TextMarke);
    // Here 1 to 3 map to 121 to 123. Unlike the line rule, a group left without a choice is stored
    // as 1.
    if (s.ClipFormat >= 1 && s.ClipFormat <= 3) d.SetCheck(120 + s.ClipFormat, true);
    d.SetCheck(IdSingleInstance, s.NurEinmalStarten);
    d.SetCheck(IdBackups, s.BackUps);
    d.SetCheck(IdPasswordClear, s.Sternchen);
    d.SetCheck(IdAutoSave, s.AutoSave);
    d.SetText(IdAutoSaveMinutes, std::to_string(s.AutoSaveMinuten));

    if (f.LineWidthFixed)
        for (int id : {IdLineWidth, 104, 105, 106, 107}) d.Enable(id, false);
    if (f.ClipFormatFixed || f.NoClipboard)
        for (int id : {IdClipGroup, 121, 122, 123}) d.Enable(id, false);
    // Under /Q the rule stays as the switch set it: the box only shows it.
    if (f.SingleInstanceFixed) d.Enable(IdSingleInstance, false);
    // When locked, the setting itself is cleared here because Store skips the group. Neither
    // format button is checked, and BackUpFormat keeps its value.
    if (BackupsLocked(app)) {
        s.BackUps = false;
        d.SetCheck(IdBackups, false);
        for (int id : {IdBackups, IdBackupBak, IdBackupDup}) d.Enable(id, false);
    } else {
        d.SetCheck(s.BackUpFormat ? IdBackupBak : IdBackupDup, true);
    }
    d.SetFocus(IdLineWidth);  // focusing an edit selects its whole text
}

// The result is not range-checked; each caller in Store bounds it in its own way.
int NumberIn(Dialog& d, int id) { return TruncateToInt(LeadingDecimal(d.GetText(id))); }

// Writes to memory only. It must run while the dialog still exists, since each value is read from
// a control.
void Store(App& app, Dialog& d) {
    Settings& s = app.settings;
    TextStore& t = app.text;
    const SwitchFlags& f = app.flags;
    if (!f.LineWidthFixed) {
        // A width out of range is moved to the nearer limit without a message; the comparison with
        // the text follows later in KeepLongestLine.
        t.LineWidth = std::clamp(NumberIn(d, IdLineWidth), TextStore::MinLineWidth, TextStore::MaxLineWidth);
        for (int p = 1; p <= 4; ++p)
            if (d.GetCheck(103 + p)) s.ZeilenUmbruchImmer = p;
    }
    s.CommandMode = d.GetCheck(IdCommandMode);
    const int tab = std::max(NumberIn(d, IdTabSize), 1);
    // Too small and too large are treated differently: 0 becomes 1, 16 stays 16, but 17 becomes 8
    // and not 16.
    t.TabSize = tab > 16 ? 8 : tab;
    const std::string mark = TrimBlanks(d.GetText(IdTextMark));
    // The length is taken after trimming, so " ab " counts as 2 characters and gives the default
    // mark.
    s.TextMarke = mark.size() < 3 ? "[VRKMARKE]" : mark;
    if (!f.SingleInstanceFixed) s.NurEinmalStarten = d.GetCheck(IdSingleInstance);
    if (!BackupsLocked(app)) {
        s.BackUps = d.GetCheck(IdBackups);
        // Read from the *.DUP button alone: anything but a checked *.DUP means *.BAK.
        s.BackUpFormat = !d.GetCheck(IdBackupDup);
    }
    if (!f.ClipFormatFixed && !f.NoClipboard)
        s.ClipFormat = d.GetCheck(122) ? 2 : d.GetCheck(123) ? 3 : 1;
    s.Sternchen = d.GetCheck(IdPasswordClear);
    s.AutoSave = d.GetCheck(IdAutoSave);
    const int minutes = NumberIn(d, IdAutoSaveMinutes);
    // Must come after AutoSave is taken from its box, because an interval below 1 overrides a
    // checked box. Entering 0 stores 10 minutes with autosave off, so the next opening shows a
    // usable number; 90 is stored as 60.
    if (minutes < 1) {
        s.AutoSaveMinuten = 10;
        s.AutoSave = false;
    } else {
        s.AutoSaveMinuten = std::min(minutes, 60);
    }
}

// Raises a line width that is too small for the text already loaded. With a longest line of 120, a
// width of 80 becomes 120 and the warning appears, while 200 stays without a message. The longest
// line is recomputed first because the comparison relies on it, and the raised width never exceeds
// MaxLineWidth.
void KeepLongestLine(App& app) {
    TextStore& t = app.text;
    RecomputeLongestLine(app);
    if (t.LineWidth >= t.LongestLine()) return;
    t.LineWidth = std::min(t.LongestLine(), static_cast<int>(TextStore::MaxLineWidth));
    ShowMessage(app, MessageKind::Warning, app.Tr("Fehler", "Error"),
                app.Tr("VRK hat den Wert f\xFCr die Zeilenbreite automatisch|auf einen g\xFCltigen Wert angepa\xDFt!",
                       "VRK has adjusted the value for line-width|onto a logical value automatically!"),
                app.Tr("&Hilfe|Fehler: Zeilenbreite angepa\xDFt", "&Help|Fehler: Zeilenbreite angepa\xDFt"), "&OK");
}

}  // namespace

void OpenSpecialOptions(App& app) {
    DialogProc proc = [&](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            InitControls(app, d);
            return;
        }
        if (e.kind != DialogEventKind::Command) return;
        switch (e.id) {
        case IdHelpButton: ShowHelp(app, "Einstellungen: Speziell"); break;
        case IdOk:
            Store(app, d);
            d.End(IdOk);
            break;
        case IdCancel: d.End(IdCancel); break;
        default: break;
        }
    };
    // The width must be final before the layout, which follows it, so KeepLongestLine comes first.
    if (RunDialog(app, BuildTemplate(app), proc) == IdOk) {
        KeepLongestLine(app);
        // The line-width marker and the scroll area follow the new width.
        LayoutTextArea(app);
    }
    // Reached after Cancel as well as after OK.
    RefreshMenuState(app);
    SetScrollRanges(app);
    RepaintAll(app);
}

}  // namespace vrk
