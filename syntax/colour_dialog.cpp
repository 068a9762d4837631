/*
 * Lets the user choose a palette colour for each mark class from a row of lists. The lists are
 * built with the template, filled and preselected when the dialog opens, and read back on OK. List
 * positions count from 0 and the offered colours from 1, so each transfer shifts by one. Cancel
 * leaves the settings alone, and the view is repainted whichever button closed the dialog.
 */
#include "syntax/colour_dialog.h"

#include <array>

#include "app/app.h"
#include "app/colour_names.h"
#include "app/message_dialog.h"
#include "syntax/syntax_dialog.h"
#include "text/editor_view.h"

namespace vrk {

namespace {

constexpr int DialogWidth = 460;
constexpr int DialogHeight = 370;
constexpr int IdDefault = 6;
constexpr int FirstList = 1002;  // list 1000 + 2k belongs to colour k
// DefaultColours, Rows and the first entries of Farbe are all indexed by the same class number
// less one, so a new class needs an entry in each.
constexpr int ClassCount = 6;
constexpr std::array<int, ClassCount> DefaultColours = {1, 13, 10, 6, 3, 8};

struct Row {
    const char* german;
    const char* english;
    int labelX, labelW;
};

constexpr std::array<Row, ClassCount> Rows{{
    {"normalen Text:", "Normal text:", 70, 170},
    {"Schl\xFCsselw\xF6rter:", "Keywords:", 70, 170},
    {"Interpunktion:", "Interpunction:", 70, 170},
    {"Zeichenkonst., Klammerausdr.", "Constant text", 20, 220},
    {"Klammern, Anf\xFChrungszeichen", "Brackets", 20, 220},
    {"Kommentare:", "Comments:", 70, 170},
}};

DialogTemplate BuildTemplate(App& app) {
    DialogTemplate tpl = MakeDialogTemplate(app, ColourDialogNumber, app.Tr("Farbdarstellung definieren", "Define colores"),
                                            DialogWidth, DialogHeight);
    auto& c = tpl.controls;
    c.push_back(MakeControl(1000, ControlClass::Static, app.Tr("Farbe f\xFCr", "Color for"), Rect::At(10, 10, 90, 20)));
    // Entry 0 of the palette is not offered. The copy runs from 1 to 15 in the order in which
    // InitControls adds the names, so each name gets its own colour.
    std::vector<Colour> colours(Palette.begin() + 1, Palette.begin() + 16);
    for (int k = 1; k <= ClassCount; ++k) {
        const Row& r = Rows[static_cast<std::size_t>(k - 1)];
        const int y = 10 + (k - 1) * 40;
        // Labels take the odd ids just below their lists: 1001 and 1002 for the first class, 1011
        // and 1012 for the last.
        c.push_back(MakeControl(FirstList + 2 * (k - 1) - 1, ControlClass::Static, app.Tr(r.german, r.english),
                                Rect::At(r.labelX, y, r.labelW, 20), StyleRight | StyleNoWrap));
        ControlSpec list = MakeControl(FirstList + 2 * (k - 1), ControlClass::ComboBox, "", Rect::At(250, y, 190, 335),
                                       StyleVScroll);
        // Has to be set before push_back, which stores a copy of the control.
        list.itemColours = colours;
        c.push_back(list);
    }
    if (!app.flags.NoHelp)
        c.push_back(MakeControl(IdHelpButton, ControlClass::Button, app.Tr("&Hilfe", "&Help"), Rect::At(10, 270, 80, 32)));
    c.push_back(MakeControl(IdCancel, ControlClass::Button, app.Tr("&Abbruch", "&Cancel"), Rect::At(150, 270, 80, 32)));
    c.push_back(MakeControl(IdDefault, ControlClass::Button, app.Tr("&Standard", "&Default"), Rect::At(250, 270, 80, 32)));
    c.push_back(MakeControl(IdOk, ControlClass::Button, "&OK", Rect::At(350, 270, 80, 32), StyleDefault));
    ApplyDialogLook(tpl, true);
    return tpl;
}

void InitControls(App& app, Dialog& d) {
    for (int k = 1; k <= ClassCount; ++k) {
        const int id = FirstList + 2 * (k - 1);
        for (int p = 1; p <= 15; ++p) d.AddItem(id, ColourNames[static_cast<std::size_t>(p)]);
        const int colour = app.settings.Farbe[static_cast<std::size_t>(k - 1)];
        // A stored colour outside 1 to 15 leaves the list without a selection set here.
        if (colour >= 1 && colour <= 15) d.SetSelection(id, colour - 1);
    }
    d.SetFocus(IdOk);
}

void Confirm(App& app, Dialog& d) {
    for (int k = 1; k <= ClassCount; ++k) {
        const int p = d.GetSelection(FirstList + 2 * (k - 1));
        // Position 12 is stored as colour 13. A list without a selection reports a negative
        // position and keeps its old setting, so a value that InitControls could not show survives
        // OK.
        if (p >= 0) app.settings.Farbe[static_cast<std::size_t>(k - 1)] = p + 1;
    }
}

}  // namespace

void ColourDialog(App& app) {
    const DialogTemplate tpl = BuildTemplate(app);
    DialogProc proc = [&](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            InitControls(app, d);
            return;
        }
        if (e.kind != DialogEventKind::Command) return;
        switch (e.id) {
        case IdHelpButton: ShowHelp(app, "Einstellungen: Syntax-Highlightning-Farben"); break;
        // Writes the default colours straight to the settings and closes the dialog. The lists are
        // not read, so choices made in them before are dropped.
        case IdDefault:
            for (int k = 0; k < ClassCount; ++k)
                app.settings.Farbe[static_cast<std::size_t>(k)] = DefaultColours[static_cast<std::size_t>(k)];
            d.End(IdDefault);
            break;
        case IdOk:
            Confirm(app, d);
            d.End(IdOk);
            break;
        case IdCancel: d.End(IdCancel); break;
        default: break;
        }
    };
    RunDialog(app, tpl, proc);
    RepaintAll(app);
}

}  // namespace vrk
