/*
 * Opens the user and special options dialogs against a fake host and checks what they show, what
 * they store and which controls they lock. The user's actions are queued before the dialog is
 * opened, since the opening call returns only after the dialog has closed. Afterwards the tests
 * read the closed dialog through Last, and the results from the settings, the text state and the
 * list of messages shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/colour_names.h"
#include "app/message_dialog.h"
#include "app/special_options.h"
#include "app/user_options.h"
#include "tests/editor_fixture.h"

namespace vrk {
namespace {

class OptionsTest : public test::EditorTest {
protected:
    // The step runs later, while the dialog is open, so the lambda holds copies of the id and the
    // text.
    void Type(int id, const std::string& text) {
        host.QueueStep([id, text](FakeDialog& d, const FakeDialog::Deliver&) { d.SetText(id, text); });
    }
    // Gives the dialog opened last, which the host still holds after it has closed. At least one
    // must have been opened, as back() on an empty list is undefined.
    const FakeDialog& Last() const { return *host.dialogs.back().dialog; }
};

TEST(ColourNames, AreTheSeventeenGermanNamesInPaletteOrder) {
    EXPECT_STREQ(ColourNames[0], "Schwarz");
    EXPECT_STREQ(ColourNames[1], "Schwarz");
    EXPECT_STREQ(ColourNames[7], "Gr\xFCn-Grau");
    EXPECT_STREQ(ColourNames[10], "helles Rot");
    EXPECT_STREQ(ColourNames[15], "T\xFCrkis");
    EXPECT_STREQ(ColourNames[16], "Wei\xDF");
}

// A queued click toggles a check box, so the two clicks turn Einruecken off and ZeilenEnden on.
TEST_F(OptionsTest, UserOptionsShowAndStoreTheSettings) {
    app.settings.Einruecken = true;
    app.settings.ListeEinruecken = false;
    app.settings.ZeilenEnden = false;
    app.settings.ZeilenEndenZeichen = 12;
    app.settings.Farbe[6] = 2;
    host.QueueClick(IdAutoIndent);
    host.QueueClick(IdShowLineEnds);
    host.QueueSelect(IdLineEndColour, 9);  // "helles Rot"
    host.QueueSelect(IdLineEndChar, 0);    // "^", which the list holds twice
    host.QueueClick(IdOk);
    OpenUserOptions(app);

    const FakeDialog& d = Last();
    EXPECT_EQ(d.tpl.number, UserOptionsDialogNumber);
    EXPECT_EQ(d.tpl.rect.Width(), 380);
    EXPECT_EQ(d.tpl.rect.Height(), 220);
    EXPECT_EQ(d.tpl.title, "Benutzereinstellungen");
    EXPECT_EQ(d.Find(IdLineEndChar)->items.size(), 19u);
    EXPECT_EQ(d.Find(IdLineEndChar)->items[11], "\xB6");
    // The list leaves out the first and the last of the 17 names and starts at palette entry 1.
    // List index 9 is therefore palette entry 10, the value found in Farbe[6] after OK.
    ASSERT_EQ(d.Find(IdLineEndColour)->items.size(), 15u);
    EXPECT_EQ(d.Find(IdLineEndColour)->items[0], "Schwarz");
    EXPECT_EQ(d.Find(IdLineEndColour)->items[14], "T\xFCrkis");
    EXPECT_EQ(d.Find(IdLineEndColour)->desc.itemColours.at(9), (Colour{255, 0, 0}));
    // 400 enables 401.
    EXPECT_FALSE(d.IsEnabled(IdListIndent));

    EXPECT_FALSE(app.settings.Einruecken);
    EXPECT_TRUE(app.settings.ZeilenEnden);
    EXPECT_EQ(app.settings.Farbe[6], 10);
    // The two "^" entries cannot be told apart by their text, so choosing the one at index 0
    // stores the number of the later one.
    EXPECT_EQ(app.settings.ZeilenEndenZeichen, 5);  // the last "^"

    // Reopening shows "helles Rot" and Cancel stores nothing.
    host.QueueClick(IdAutoIndent);
    host.QueueClick(IdCancel);
    OpenUserOptions(app);
    EXPECT_EQ(Last().GetText(IdLineEndColour), "helles Rot");
    // The click turned automatic indentation on inside the dialog, which enabled the dependent
    // box, but after Cancel the setting is still off.
    EXPECT_TRUE(Last().IsEnabled(IdListIndent));
    EXPECT_FALSE(app.settings.Einruecken);
}

// With no entry selected, OK must leave the colour alone. Storing the selection plus one, as for a
// listed colour, would turn 16 into 0.
TEST_F(OptionsTest, UserOptionsKeepAColourTheListDoesNotOffer) {
    app.settings.Farbe[6] = 16;  // "Weiß" is not among 1..15
    app.settings.GermanUi = false;
    app.flags.NoHelp = true;
    host.QueueClick(IdOk);
    OpenUserOptions(app);
    EXPECT_EQ(Last().tpl.title, "User-Options");
    EXPECT_EQ(Last().Find(IdHelpButton), nullptr);
    EXPECT_EQ(Last().GetSelection(IdLineEndColour), -1);
    EXPECT_EQ(app.settings.Farbe[6], 16);
}

// Each field has its own way to deal with bad input. The width is kept within 20 to 32000 and
// raised to the longest line, which alone causes a warning. A tab size of 0 or no number becomes
// 1, while 20 becomes 8 although 16 is accepted. Minutes of 0 or no number turn automatic saving
// off and leave 10 behind, and 99 becomes 60. The text mark loses its outer blanks, and with fewer
// than three characters the default replaces it.
TEST_F(OptionsTest, SpecialOptionsReadTheirFieldsByTheRules) {
    struct Case {
        const char* name;
        const char* lineWidth;
        const char* tabSize;
        const char* minutes;
        const char* mark;
        int wantWidth, wantTab, wantMinutes;
        bool wantAutoSave;
        std::string wantMark;
        bool warning;
    } cases[] = {
        {"plain values", "100", "4", "15", "  [MARK] ", 100, 4, 15, true, "[MARK]", false},
        {"width 5 becomes 20", "5", "0", "0", "ab", 20, 1, 10, false, "[VRKMARKE]", false},
        {"width beyond the limit", "99999", "20", "99", "xyz", 32000, 8, 60, true, "xyz", false},
        {"no numbers", "abc", "x", "", "", 20, 1, 10, false, "[VRKMARKE]", false},
        {"below the longest line", "30", "16", "1", "abc", 45, 16, 1, true, "abc", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the last case has a line longer than what it enters.
        SetText({"kurz", std::string(c.warning ? 45 : 19, 'x')});
        host.dialogs.clear();
        // Switched on again for each case, so that a false afterwards comes from the minutes field
        // and not from the case before.
        app.settings.AutoSave = true;
        Type(IdLineWidth, c.lineWidth);
        Type(IdTabSize, c.tabSize);
        Type(IdAutoSaveMinutes, c.minutes);
        Type(IdTextMark, c.mark);
        host.QueueClick(IdOk);
        // The warning is a dialog of its own that opens after OK, so it needs a second click,
        // found by its caption.
        if (c.warning) host.QueueClickCaption("&OK");
        app.dialogs.shown.clear();
        OpenSpecialOptions(app);
        EXPECT_EQ(app.text.LineWidth, c.wantWidth);
        EXPECT_EQ(app.text.TabSize, c.wantTab);
        EXPECT_EQ(app.settings.AutoSaveMinuten, c.wantMinutes);
        EXPECT_EQ(app.settings.AutoSave, c.wantAutoSave);
        EXPECT_EQ(app.settings.TextMarke, c.wantMark);
        // ASSERT rather than EXPECT, because shown[0] is read next and must exist.
        ASSERT_EQ(app.dialogs.shown.size(), c.warning ? 1u : 0u);
        if (c.warning) {
            EXPECT_EQ(app.dialogs.shown[0].title, "VRK 0.9724: Fehler");
            EXPECT_EQ(app.dialogs.shown[0].lines, (std::vector<std::string>{
                "VRK hat den Wert f\xFCr die Zeilenbreite automatisch", "auf einen g\xFCltigen Wert angepa\xDFt!"}));
        }
    }
}

// The radio buttons stand for numbers counted from 1: button 104 stores 1 in ZeilenUmbruchImmer,
// and 121 and 123 are the values 1 and 3 of ClipFormat. BackUpFormat is true for IdBackupBak and
// false for IdBackupDup. The first visit changes controls and cancels, the second confirms with
// OK.
TEST_F(OptionsTest, SpecialOptionsShowTheSettingsAndCancelChangesNothing) {
    Settings& s = app.settings;
    app.text.LineWidth = 120;
    app.text.TabSize = 4;
    s.ZeilenUmbruchImmer = 3;
    s.ClipFormat = 3;
    s.BackUps = true;
    s.BackUpFormat = false;
    s.NurEinmalStarten = true;
    host.QueueClick(IdBackups);
    host.QueueClick(104);
    Type(IdLineWidth, "50");
    host.QueueClick(IdCancel);
    OpenSpecialOptions(app);
    const FakeDialog& d = Last();
    EXPECT_EQ(d.tpl.number, SpecialOptionsDialogNumber);
    EXPECT_EQ(d.tpl.rect.Width(), 625);
    EXPECT_EQ(d.tpl.rect.Height(), 340);
    EXPECT_EQ(d.GetText(IdTabSize), "4");
    EXPECT_EQ(d.GetText(IdTabSizeRange), "(1-16)");
    EXPECT_TRUE(d.GetCheck(123));
    EXPECT_TRUE(d.GetCheck(IdBackupDup));
    EXPECT_TRUE(d.GetCheck(IdSingleInstance));
    EXPECT_EQ(d.Find(IdLineWidth)->desc.maxChars, 5);
    EXPECT_EQ(app.text.LineWidth, 120);
    EXPECT_EQ(s.ZeilenUmbruchImmer, 3);
    EXPECT_TRUE(s.BackUps);

    host.QueueClick(104);
    host.QueueClick(121);
    host.QueueClick(IdBackupBak);
    host.QueueClick(IdOk);
    OpenSpecialOptions(app);
    EXPECT_EQ(s.ZeilenUmbruchImmer, 1);
    EXPECT_EQ(s.ClipFormat, 1);
    EXPECT_TRUE(s.BackUpFormat);
}

TEST_F(OptionsTest, SwitchesLockTheirOptions) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing; each sets one flag.
        void (*lock)(SwitchFlags&);
        std::vector<int> disabled;
    } cases[] = {
        {"/Z", [](SwitchFlags& f) { f.LineWidthFixed = true; }, {IdLineWidth, 104, 105, 106, 107}},
        {"/U", [](SwitchFlags& f) { f.ClipFormatFixed = true; }, {IdClipGroup, 121, 122, 123}},
        {"/C", [](SwitchFlags& f) { f.NoClipboard = true; }, {IdClipGroup, 121, 122, 123}},
        {"/Q", [](SwitchFlags& f) { f.SingleInstanceFixed = true; }, {IdSingleInstance}},
        {"/S", [](SwitchFlags& f) { f.NoSaving = true; }, {IdBackups, IdBackupBak, IdBackupDup}},
        {"/S1", [](SwitchFlags& f) { f.SaveOnly = true; }, {IdBackups, IdBackupBak, IdBackupDup}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags start afresh for each switch, otherwise the locks of earlier cases would add
        // up.
        app.flags = SwitchFlags{};
        c.lock(app.flags);
        host.QueueCancel();
        OpenSpecialOptions(app);
        // All lockable controls are checked, not just the expected ones, so a switch that locks
        // too much fails as well.
        for (int id : {IdLineWidth, 104, 105, 106, 107, IdClipGroup, 121, 122, 123, IdSingleInstance, IdBackups,
                       IdBackupBak, IdBackupDup}) {
            const bool locked = std::find(c.disabled.begin(), c.disabled.end(), id) != c.disabled.end();
            EXPECT_EQ(Last().IsEnabled(id), !locked) << id;
        }
    }
}

// The setting starts as true, so a click that got through to the box would show as false after OK.
TEST_F(OptionsTest, UnderSlashQTheSingleInstanceRuleStaysAsTheSwitchSetIt) {
    app.flags.SingleInstanceFixed = true;
    app.settings.NurEinmalStarten = true;
    for (int button : {IdCancel, IdOk}) {
        host.QueueClick(IdSingleInstance);  // disabled: the user cannot reach it
        host.QueueClick(button);
        OpenSpecialOptions(app);
        EXPECT_TRUE(app.settings.NurEinmalStarten) << button;
    }
}

// Unlike the other options, this one is stored even on Cancel, which is why BackUps is set to true
// again for each button. Neither format button is checked while locked, and OK must not take that
// for a choice: BackUpFormat stays false.
TEST_F(OptionsTest, UnderSlashSBackupsAreOffWhicheverButtonCloses) {
    app.flags.NoSaving = true;
    for (int button : {IdCancel, IdOk}) {
        app.settings.BackUps = true;
        app.settings.BackUpFormat = false;
        host.QueueClick(button);
        OpenSpecialOptions(app);
        EXPECT_FALSE(app.settings.BackUps) << button;
        EXPECT_FALSE(Last().GetCheck(IdBackupBak));
        EXPECT_FALSE(Last().GetCheck(IdBackupDup));
        // The locked format keeps its value.
        EXPECT_FALSE(app.settings.BackUpFormat) << button;
    }
}

TEST_F(OptionsTest, EnglishSpecialOptionsWithoutHelp) {
    app.settings.GermanUi = false;
    app.flags.NoHelp = true;
    host.QueueCancel();
    OpenSpecialOptions(app);
    EXPECT_EQ(Last().tpl.title, "Special options");
    EXPECT_EQ(Last().Find(IdHelpButton), nullptr);
    EXPECT_EQ(Last().GetText(IdTabSizeRange), "(1-16)");
}

}  // namespace
}  // namespace vrk
