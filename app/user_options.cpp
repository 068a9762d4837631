/*
 * Edits the indentation and line-end settings through a dialog. OpenUserOptions builds the
 * controls from a table, InitControls copies app.settings into them when the dialog starts, and
 * Store copies them back on OK alone, so Cancel changes no setting. Row p of the colour list
 * stands for colour p + 1 in the template, in InitControls and in Store, and these three have to
 * change together.
 */
#include "app/user_options.h"

#include <array>
#include <string>

#include "app/app.h"
#include "app/colour_names.h"
#include "app/control_rows.h"
#include "app/message_dialog.h"
#include "text/editor_view.h"

namespace vrk {

namespace {

constexpr int DialogWidth = 380;
constexpr int DialogHeight = 220;
// An index into LineEndChars, like the stored setting, not a character code.
constexpr int DefaultLineEndChar = 12;

constexpr std::array<ControlRow, 9> ControlTable{{
    {IdAutoIndent, ControlClass::CheckBox, "Automatisches &Einr\xFC" "cken", "Auto-indent", 10, 10, 260, 20, StyleNone},
    {IdListIndent, ControlClass::CheckBox, "auch f\xFCr &Listen", "for &lists too", 30, 30, 260, 20, StyleNone},
    {IdShowLineEnds, ControlClass::CheckBox, "&Zeilenenden anzeigen, Zeichen:", "&Show line-ends, char:", 10, 62, 220,
     20, StyleNone},
    {IdLineEndChar, ControlClass::ComboBox, "", "", 240, 60, 120, 200, StyleVScroll},
    {IdLineEndColourLabel, ControlClass::Static, "Farbe:", "Color:", 10, 92, 210, 20, StyleRight},
    {IdLineEndColour, ControlClass::ComboBox, "", "", 240, 90, 120, 200, StyleVScroll},
    {IdHelpButton, ControlClass::Button, "&Hilfe", "&Help", 10, 150, 80, 32, StyleNone},
    {IdCancel, ControlClass::Button, "&Abbruch", "&Cancel", 175, 150, 80, 32, StyleNone},
    {IdOk, ControlClass::Button, "&OK", "&OK", 275, 150, 80, 32, StyleDefault},
}};

// Does not check the index, so callers keep to 1..19, the entries the list offers.
std::string LineEndText(int index) {
    return std::string(1, static_cast<char>(LineEndChars[static_cast<std::size_t>(index)]));
}

DialogTemplate BuildTemplate(App& app) {
    DialogTemplate tpl = MakeDialogTemplate(app, UserOptionsDialogNumber,
                                            app.Tr("Benutzereinstellungen", "User-Options"), DialogWidth, DialogHeight);
    for (const ControlRow& row : ControlTable) {
        // With NoHelp set the Help button is left out; the other controls have fixed positions and
        // do not move up.
        if (row.id == IdHelpButton && app.flags.NoHelp) continue;
        ControlSpec c = RowControl(app.GermanUi(), row);
        if (row.id == IdLineEndColour) {
            // Each colour's name is written in that colour.
            for (int p = 0; p < 15; ++p) c.itemColours.push_back(Palette[static_cast<std::size_t>(p + 1)]);
        }
        tpl.controls.push_back(c);
    }
    ApplyDialogLook(tpl, true);
    return tpl;
}

void InitControls(App& app, Dialog& d) {
    const Settings& s = app.settings;
    d.SetCheck(IdAutoIndent, s.Einruecken);
    d.SetCheck(IdListIndent, s.ListeEinruecken);
    d.SetCheck(IdShowLineEnds, s.ZeilenEnden);
    for (int i = 1; i <= 19; ++i) d.AddItem(IdLineEndChar, LineEndText(i));
    // A stored value outside 1..19, such as 0 or 20, shows as entry 12 instead of being used as an
    // index.
    const int current = s.ZeilenEndenZeichen >= 1 && s.ZeilenEndenZeichen <= 19 ? s.ZeilenEndenZeichen
                                                                                : DefaultLineEndChar;
    d.SetText(IdLineEndChar, LineEndText(current));
    for (int p = 0; p < 15; ++p) d.AddItem(IdLineEndColour, ColourNames[static_cast<std::size_t>(p + 1)]);
    const int colour = s.Farbe[6];
    if (colour >= 0 && colour <= 16) {
        const std::string name = ColourNames[static_cast<std::size_t>(colour)];
        // rfind with start 0 matches only at the beginning, so the first listed name that begins
        // with the stored colour's name is selected. Without a match no row is selected, and Store
        // leaves the colour as it is unless the user picks one.
        for (int p = 0; p < 15; ++p)
            if (std::string(ColourNames[static_cast<std::size_t>(p + 1)]).rfind(name, 0) == 0) {
                d.SetSelection(IdLineEndColour, p);
                break;
            }
    }
    d.SetFocus(IdOk);
}

void Store(App& app, Dialog& d) {
    Settings& s = app.settings;
    s.Einruecken = d.GetCheck(IdAutoIndent);
    s.ListeEinruecken = d.GetCheck(IdListIndent);
    s.ZeilenEnden = d.GetCheck(IdShowLineEnds);
    const std::string mark = SelectedComboText(d, IdLineEndChar);
    // Set first, so that a missing or unknown selection ends up as entry 12; the search below
    // overwrites it on a match.
    s.ZeilenEndenZeichen = DefaultLineEndChar;
    // Counting down means that the highest index wins should a character occur twice among the
    // offered entries.
    for (int i = 19; i >= 1; --i)
        if (LineEndText(i) == mark) {
            s.ZeilenEndenZeichen = i;
            break;
        }
    // Nothing selected (a colour the list does not offer) keeps the colour.
    const std::string colour = SelectedComboText(d, IdLineEndColour);
    if (colour.empty()) return;
    for (int p = 0; p < 15; ++p)
        if (std::string(ColourNames[static_cast<std::size_t>(p + 1)]).rfind(colour, 0) == 0) {
            s.Farbe[6] = p + 1;
            break;
        }
}

}  // namespace

void OpenUserOptions(App& app) {
    DialogProc proc = [&](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            InitControls(app, d);
            return;
        }
        if (e.kind != DialogEventKind::Command) return;
        switch (e.id) {
        case IdAutoIndent: d.Enable(IdListIndent, d.GetCheck(IdAutoIndent)); break;
        case IdHelpButton: ShowHelp(app, "Einstellungen: Benutzer"); break;
        case IdOk:
            // Store reads the controls, so it runs while the dialog is still open.
            Store(app, d);
            d.End(IdOk);
            break;
        case IdCancel: d.End(IdCancel); break;
        default: break;
        }
    };
    RunDialog(app, BuildTemplate(app), proc);
    RepaintAll(app);
}

}  // namespace vrk
