// The syntax dialog and the colour dialog on the fake host.
#include "syntax/syntax_dialog.h"

#include <gtest/gtest.h>

#include "syntax/colour_dialog.h"
#include "tests/syntax_fixture.h"

namespace vrk {
namespace {

// Scripts a user's steps in the syntax dialog and the colour dialog, then checks what the dialogs
// showed and what they left in the settings, the syntax state and the line marks. The steps are
// queued on the host before the dialog function is called, because they run inside that call. The
// last dialog stays reachable through host.dialogs.back() after it has closed, so its controls are
// read afterwards by their numbers. The fixture writes and scans two templates but loads neither,
// so a test that needs an active one switches highlighting on and calls LoadTemplate itself.
class SyntaxDialogTest : public test::SyntaxTest {
public:
    SyntaxDialogTest() {
        WriteTemplate("A.TPL",
                      "TITEL=Alpha\nRELEASE=2\nAUTOR=Anna\nHINWEIS=Notiz\nTYP=A,AA\nGANZWORT=0\n"
                      "KSTART1=//\nKSTART2=(*\nKENDE2=*)\nRUNFORM=cc\nHILFE=/nowhere/a.hlp\n"
                      "INTERPUNKTION=;\nKLAMMERN=()\nALPHA\n");
        WriteTemplate("B.TPL", "TITEL=Beta\nBETA\n");
        ScanTemplates(app);
    }
    // Picks the list item with that text.
    void QueueSelectText(int id, const std::string& text) {
        // The step runs later, inside the dialog call, so id and text are captured by value. The
        // position is looked up only then, when the list has been filled; a text that matches no
        // item selects nothing and reports no error here.
        host.QueueStep([id, text](FakeDialog& d, const FakeDialog::Deliver& deliver) {
            std::string item;
            for (int i = 0; i < d.ItemCount(id); ++i)
                if (d.ItemText(id, i, item) && item == text) d.UserSelect(id, i, deliver);
        });
    }
    // The four label/value rows of the info box as the dialog shows them
    // at its end.
    std::vector<std::string> InfoRows() {
        // Needs at least one dialog to have been opened, as back() on an empty list is undefined.
        FakeDialog& d = *host.dialogs.back().dialog;
        std::vector<std::string> rows;
        for (int i = 0; i < 4; ++i) rows.push_back(d.GetText(850 + i) + " " + d.GetText(813 + i));
        return rows;
    }
};

TEST_F(SyntaxDialogTest, TheInfoPagesShowWhatTheTemplateDefines) {
    app.settings.SyntaxHighlightning = true;
    LoadTemplate(app, "Alpha");
    // The rows follow from A.TPL: GANZWORT=0 gives the text about partial words, and the keys it
    // leaves out, such as VIEWER, give the undefined rows. Umlauts are single bytes written as hex
    // escapes; such an escape swallows any hex digits after it, so a text with a digit or a to f
    // next must be split into two literals.
    const std::pair<const char*, std::vector<std::string>> pages[] = {
        {"Allgemein", {"Titel: Alpha", "Release: 2", "Autor: Anna", "Kommentare: Notiz"}},
        {"Funktionen",
         {"Gro\xDF-Klein: wird nicht mehr unterst\xFCtzt", "Ganze W\xF6rter: auch Teilw\xF6rter werden beachtet",
          "Autokorrektur: wird nicht mehr unterst\xFCtzt", "Hilfe-Datei: ??? /nowhere/a.hlp ???"}},
        {"Kommentare",
         {"Kommentartyp 1: // - : G\xFCltig", "Kommentartyp 2: (* - *): G\xFCltig", "Kommentartyp 3:  - : Ung\xFCltig!",
          "Kommentartyp 4:  - : Ung\xFCltig!"}},
        {"Compiler", {"Compiler: cc", "Viewer: nicht definiert", "Protokoll: nicht definiert", "Ergebnis: nicht efiniert"}},
        {"Sonstige",
         {"Interpunktion: ist an f\xFCr: ;", "Klammern: ist an f\xFCr: ()", "Zeichenketten: werden nicht markiert",
          "Dateitypen: A, AA"}},
    };
    for (const auto& [page, rows] : pages) {
        SCOPED_TRACE(page);
        QueueSelectText(812, page);
        // Showing a page needs no OK: the rows are filled by the selection itself and are still
        // there after Cancel.
        host.QueueCancel();
        SyntaxDialog(app);
        EXPECT_EQ(InfoRows(), rows);
    }
}

TEST_F(SyntaxDialogTest, TheHelpFileIsLookedForWhereTheHelpCommandFindsIt) {
    dir.Write("template/c.hlp", "Hilfe\n");
    const std::pair<std::string, std::string> cases[] = {
        {"c.hlp", "c.hlp"},  // in the template directory
        {dir.Path("template/c.hlp"), dir.Path("template/c.hlp")},
        {"fehlt.hlp", "??? fehlt.hlp ???"},
    };
    for (const auto& [name, shown] : cases) {
        SCOPED_TRACE(name);
        // The title is the same in each pass and only HILFE changes, so the file must be scanned
        // and loaded again before the dialog can show the new value.
        WriteTemplate("H.TPL", "TITEL=Hilfe\nHILFE=" + name + "\nHILFEWORT\n");
        ScanTemplates(app);
        app.settings.SyntaxHighlightning = true;
        LoadTemplate(app, "Hilfe");
        QueueSelectText(812, "Funktionen");
        host.QueueCancel();
        SyntaxDialog(app);
        EXPECT_EQ(InfoRows()[3], "Hilfe-Datei: " + shown);
    }
}

TEST_F(SyntaxDialogTest, PickingATemplateLoadsItAndCancelKeepsIt) {
    app.settings.SyntaxHighlightning = true;
    LoadTemplate(app, "Alpha");
    SetText({"beta"});
    // Under Alpha the word gets 0000, under Beta it would get 1111. That difference lets the last
    // check show that the pick loads the template without marking the text.
    MarkAllLines(app);
    QueueSelectText(803, "Beta");
    host.QueueCancel();
    SyntaxDialog(app);
    EXPECT_EQ(app.syntax.ActiveTemplate, "Beta");
    EXPECT_EQ(app.text.LineMarks(1), "0000");  // not marked until the next marking
}

TEST_F(SyntaxDialogTest, OpeningWithoutATemplateSwitchesHighlightingOffEvenOnCancel) {
    app.settings.SyntaxHighlightning = true;
    host.QueueCancel();
    SyntaxDialog(app);
    // The switch-off happens on opening, so Cancel does not bring the old setting back.
    EXPECT_FALSE(app.settings.SyntaxHighlightning);
    EXPECT_TRUE(host.dialogs.back().dialog->GetCheck(801));
}

TEST_F(SyntaxDialogTest, SwitchingOnForANeverLoadedTemplateLoadsAndMarksIt) {
    // Highlighting was off at start-up: the setting names a template that
    // was never loaded.
    app.settings.SyntaxVorlage = "Beta";
    SetText({"beta"});
    host.QueueClick(802);
    host.QueueClick(IdOk);
    SyntaxDialog(app);
    EXPECT_TRUE(app.settings.SyntaxHighlightning);
    EXPECT_EQ(app.syntax.ActiveTemplate, "Beta");
    // The test never calls MarkAllLines, so these marks come from the dialog's OK.
    EXPECT_EQ(app.text.LineMarks(1), "1111");
}

TEST_F(SyntaxDialogTest, OkStoresTheOptionsAndSwitchingOffClearsTheMarks) {
    app.settings.SyntaxHighlightning = true;
    app.settings.SyntaxMitSpeichern = true;
    LoadTemplate(app, "Beta");
    SetText({"beta"});
    MarkAllLines(app);
    // The options are flipped from their current state: SyntaxMitSpeichern, set to true above,
    // must end as false.
    for (int id : {801, 822, 824, 825, 826, 834, 840, 841}) host.QueueClick(id);
    host.QueueClick(IdOk);
    SyntaxDialog(app);
    // A reference, not a copy, so the checks after the second dialog see the new values.
    const Settings& s = app.settings;
    EXPECT_FALSE(s.SyntaxHighlightning);
    EXPECT_EQ(s.SyntaxVorlage, "");
    EXPECT_FALSE(s.ParseOnTheFly);
    EXPECT_FALSE(s.SyntaxBeimSichernAnpassen);
    EXPECT_FALSE(s.SyntaxMitSpeichern);
    EXPECT_TRUE(s.SyntaxFehlenAnmahnen);
    EXPECT_EQ(s.SyntaxBeiDateiNeu, 1);  // "Vorlage laden" without a template in the list
    EXPECT_EQ(s.SyntaxVorlageBeiDateiNeu, "");
    EXPECT_TRUE(s.SyntaxIntelliBlock);
    EXPECT_TRUE(s.SyntaxIntelliSense);
    EXPECT_EQ(app.text.LineMarks(1), "0000");

    // With a template picked as well, the same choice is stored as 4, the policy under which
    // ChooseTemplateForLoad loads the named template.
    host.QueueClick(834);
    QueueSelectText(835, "Alpha");
    host.QueueClick(IdOk);
    SyntaxDialog(app);
    EXPECT_EQ(s.SyntaxBeiDateiNeu, 4);
    EXPECT_EQ(s.SyntaxVorlageBeiDateiNeu, "Alpha");
}

TEST_F(SyntaxDialogTest, TheDialogIsBuiltAsDescribed) {
    host.QueueCancel();
    SyntaxDialog(app);
    const FakeDialog& d = *host.dialogs.back().dialog;
    EXPECT_EQ(d.tpl.number, SyntaxDialogNumber);
    EXPECT_EQ(d.tpl.rect.Width(), 570);
    EXPECT_EQ(d.tpl.rect.Height(), 460);
    EXPECT_EQ(d.tpl.title, "Syntax-Highlightning");
    EXPECT_EQ(d.Find(803)->items, (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(d.Find(812)->items.size(), 5u);
    EXPECT_EQ(d.Find(835)->desc.rect, Rect::At(270, 335, 220, 120));
}

class ColourDialogTest : public test::SyntaxTest {};

TEST_F(ColourDialogTest, ListsOfferFifteenColoursAndOkStoresThePicks) {
    host.QueueSelect(1004, 2);  // keywords: position 2 is palette colour 3
    host.QueueClick(IdOk);
    ColourDialog(app);
    const FakeDialog& d = *host.dialogs.back().dialog;
    EXPECT_EQ(d.tpl.title, "Farbdarstellung definieren");
    const auto& items = d.Find(1002)->items;
    // Must stop the test on failure, because front() and back() below are undefined on an empty
    // list.
    ASSERT_EQ(items.size(), 15u);
    EXPECT_EQ(items.front(), "Schwarz");
    EXPECT_EQ(items.back(), "T\xFCrkis");  // never white
    EXPECT_EQ(d.Find(1002)->desc.itemColours.size(), 15u);
    EXPECT_EQ(d.Find(1006)->selection, 9);  // punctuation: colour 10
    EXPECT_EQ(app.settings.Farbe[1], 3);
    // A list the user did not touch writes back the colour it showed: position 0 is colour 1.
    EXPECT_EQ(app.settings.Farbe[0], 1);
}

TEST_F(ColourDialogTest, DefaultRestoresTheStandardColoursAndCancelChangesNothing) {
    app.settings.Farbe = {2, 2, 2, 2, 2, 2, 5};
    host.QueueSelect(1002, 7);
    host.QueueCancel();
    ColourDialog(app);
    EXPECT_EQ(app.settings.Farbe[0], 2);
    // Button 6 stores the standard colours without a click on OK.
    host.QueueClick(6);
    ColourDialog(app);
    EXPECT_EQ(app.settings.Farbe, (std::array<int, 7>{1, 13, 10, 6, 3, 8, 5}));
}

}  // namespace
}  // namespace vrk
