// The dialog of the text format conversion.
#include <array>

#include "app/app.h"
#include "app/control_rows.h"
#include "app/message_dialog.h"
#include "transform/text_format.h"

namespace vrk {

namespace {

constexpr int TextFormatDialogNumber = 6;
constexpr int DialogWidth = 450;
constexpr int DialogHeight = 400;
// The table below carries these ids, and ConvertTextFormat fills and reads the lists and radio
// buttons by them.
constexpr int IdSourceList = 511;
constexpr int IdDestinationList = 514;
constexpr int IdConvertBreaks = 521;
constexpr int IdKillBreaks = 522;
constexpr int IdKeepBreaks = 523;

// A row whose English caption is nullptr is not made in English.
constexpr std::array<ControlRow, 18> ControlTable{{
    {500, ControlClass::Static, "VRK bietet die M\xF6glichkeit, Texte aus verschiedenen",
     "VRK allows to convert text from different formats", 10, 10, 430, 20, StyleNone},
    {501, ControlClass::Static, "Formaten in andere Textformate umzuwandeln.", "into other formats.", 10, 30, 430, 20,
     StyleNone},
    {502, ControlClass::Static, "Dazu legen Sie fest, welches Format derzeit in VRK",
     "Select the source-format for the current text", 10, 50, 430, 20, StyleNone},
    {503, ControlClass::Static, "geladen ist und in welches Zielformat VRK den Text",
     "and a new (destination) format to convert to.", 10, 70, 430, 20, StyleNone},
    {504, ControlClass::Static, "umwandeln soll.", nullptr, 10, 90, 430, 20, StyleNone},
    {510, ControlClass::Static, "Das Quellformat (", "Convert source (", 10, 140, 120, 20, StyleRight},
    {IdSourceList, ControlClass::ComboBox, "", "", 140, 140, 130, 120, StyleNone},
    {512, ControlClass::Static, ") soll in das", ") into ", 280, 140, 85, 20, StyleNone},
    {513, ControlClass::Static, "Format von", "destination", 10, 175, 115, 20, StyleRight},
    {IdDestinationList, ControlClass::ComboBox, "", "", 140, 175, 130, 120, StyleNone},
    {515, ControlClass::Static, "umgewandelt werden!", "now!", 280, 175, 170, 20, StyleNone},
    {520, ControlClass::Static, "Zus\xE4tzliche M\xF6glichkeiten:", "Additional options:", 10, 210, 160, 20,
     StyleNone},
    {IdConvertBreaks, ControlClass::Radio, "&Pseudo-Umbr\xFC" "che in echte wandeln", "Convert pseudo-line-breaks",
     180, 210, 240, 20, StyleNone},
    {IdKillBreaks, ControlClass::Radio, "Pseude-&Umbr\xFC" "che l\xF6schen", "Kill pseudo-line-breaks", 180, 230, 240,
     20, StyleNone},
    {IdKeepBreaks, ControlClass::Radio, "Pseude-Umbr\xFC" "che &bleiben", "Keep pseudo-line-breaks ", 180, 250, 240,
     20, StyleNone},
    {IdHelpButton, ControlClass::Button, "&Hilfe", "&Help", 10, 330, 80, 32, StyleNone},
    {IdCancel, ControlClass::Button, "&Abbruch", "&Cancel", 240, 330, 80, 32, StyleNone},
    {IdOk, ControlClass::Button, "&Starten", "&Start", 340, 330, 80, 32, StyleDefault},
}};

// Turns the table into a template, one control per row in table order, leaving out the rows that
// do not apply to the language or to the NoHelp flag.
DialogTemplate TextFormatTemplate(App& app) {
    DialogTemplate tpl = MakeDialogTemplate(app, TextFormatDialogNumber, app.Tr("Textumwandlung", "Convert text"),
                                            DialogWidth, DialogHeight);
    for (const ControlRow& row : ControlTable) {
        // Only row 504 has no English caption, so the English dialog has one line of text less.
        // The two lists have empty captions, not nullptr, and stay.
        if (!app.GermanUi() && !row.english) continue;
        if (row.id == IdHelpButton && app.flags.NoHelp) continue;
        tpl.controls.push_back(RowControl(app.GermanUi(), row));
    }
    ApplyDialogLook(tpl, false);
    return tpl;
}

}  // namespace

// Runs the dialog and starts the conversion only after it has ended with OK. The handler writes
// the choice into the three locals by reference, and they are used once RunDialog has returned.
void ConvertTextFormat(App& app) {
    // 0 lies below the first format, so the check after the dialog also catches values that were
    // not set.
    int source = 0, destination = 0, mode = BreaksKept;
    const int result = RunDialog(app, TextFormatTemplate(app), [&](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            for (int id : {IdSourceList, IdDestinationList}) {
                // Added in the order of the enum; the OK branch relies on this when it turns a
                // list position into a format.
                for (int f = 1; f <= TextFormatCount; ++f) d.AddItem(id, FormatListName(f));
                // Both lists begin at Windows and the breaks at kept. Pressing Start with these
                // unchanged leads to the refusal in RunTextFormatConversion.
                d.SetSelection(id, 0);
            }
            d.SetCheck(IdKeepBreaks, true);
            return;
        }
        if (e.kind != DialogEventKind::Command) return;
        switch (e.id) {
        case IdHelpButton: ShowHelp(app, "Text konvertieren"); break;
        case IdOk:
            // List positions count from 0, the formats from 1: the third entry, position 2,
            // becomes 3, FormatAtariSt.
            source = d.GetSelection(IdSourceList) + 1;
            destination = d.GetSelection(IdDestinationList) + 1;
            // With neither of the first two buttons checked the breaks are kept.
            mode = d.GetCheck(IdConvertBreaks) ? BreaksToLines : d.GetCheck(IdKillBreaks) ? BreaksToBlanks : BreaksKept;
            d.End(IdOk);
            break;
        case IdCancel: d.End(IdCancel); break;
        default: break;
        }
    });
    // A position of -1 would become 0 and end here, before FormatTexts could take it for Windows.
    if (result != IdOk || source < 1 || destination < 1) return;
    RunTextFormatConversion(app, source, destination, mode);
}

}  // namespace vrk
