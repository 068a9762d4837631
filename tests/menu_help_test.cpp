/*
 * Checks the help text that a menu id puts into the status line. Each test asks through Help,
 * which sets the language, runs ShowMenuHelp and reads the message back from the App. Fixed texts
 * and ids without a text are compared straight from lists. The two Paste ids depend on the
 * clipboard setting and on what the own and the system clipboard hold, so their test sets up that
 * state before it asks.
 */
#include "app/menu_help.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"

namespace vrk {
namespace {

class MenuHelpTest : public ::testing::Test {
protected:
    // Sets the language on every call, so a test can ask for both languages in turn without a
    // reset between them.
    std::string Help(int id, bool german) {
        app.settings.GermanUi = german;
        ShowMenuHelp(app, id);
        return app.status.MessageText;
    }
    // Declared before app, which is built on it: members are made in this order and destroyed in
    // reverse, so the host is there for the whole life of the App.
    FakeHost host;
    App app{host};
    ScratchDir dir;
};

TEST_F(MenuHelpTest, ItemTextsInBothLanguagesAfterTwoBlanks) {
    struct Case {
        int id;
        std::string de, en;
    };
    // A hex escape takes in every hex digit that follows, so a literal is split where the next
    // letter is one of a to f: "L\xE4" "dt" gives the byte E4 and then a d.
    const Case cases[] = {
        {101, "Legt eine neue Datei an", "Create a new text"},
        {102, "L\xE4" "dt eine bestehende Datei", "Load an existing text"},
        {112, "Sichert einen Block als Datei", "Save block into file"},
        {274, "Sichert einen Block als Datei", "Save block into file"},
        {124, "L\xE4" "dt diese Datei", "Load this file"},
        {133, "L\xE4" "dt diese Datei", "Load this file"},
        {150, "L\xE4" "dt diese Systemdatei", "Load this system-file"},
        {154, "L\xE4" "dt diese Systemdatei", "Load this system-file"},
        {167, "L\xE4" "dt diese Protokoll-Datei", "Load this protocol-file"},
        {200, "Macht die letzten \xC4nderungen r\xFC" "ckg\xE4ngig", "Undos the last changes"},
        {206, "L\xF6scht die Blockmarkierung", "Hide any selection"},
        {276, "L\xF6scht die Blockmarkierung", "Hide any selection"},
        {215, "Sichert den Text in UTF-8 statt im ANSI-Zeichensatz", "Save the text in UTF-8 instead of ANSI"},
        {216, "Sichert den Text mit LF statt CR LF als Zeilenende", "Save the text with LF instead of CR LF as line-end"},
        {217, "Sichert Einr\xFC" "ckungen mit Tabs statt Leerzeichen", "Save indentations with tabs instead of blanks"},
        {250, "Wandelt Text im Block um", "Convert text in block"},
        {269, "Wandelt Text im Block um", "Convert text in block"},
        {283, "Verschl\xFCsselt den Text im Block", "Crypt text in block"},
        {284, "Entschl\xFCsselt den Text im Block", "Uncrypt text in block"},
        {328, "Diesen Text-Ausdruck einf\xFCgen", "Insert this text-shortcut"},
        {400, "\xD6" "ffnet die Online-Hilfe", "Open help-file"},
        {406, "Erkl\xE4rt die Benutzeroberfl\xE4" "che von VRK", "Show workspace-help"},
        {408, "Zeigt den Abschnitt 'Fragen und Antworten'", "Show FAQs"},
        {414, "Informationen \xFC" "ber das Programm", "Information about the editor"},
        {278, "F\xFCgt markierten Bereich in Clipbook ein", "Insert block into clipbook"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Help(c.id, true), "  " + c.de);
        EXPECT_EQ(Help(c.id, false), "  " + c.en);
    }
}

// Several ids lie one past a text of the table above, as 134 after 133, 155 after 154, 168 after
// 167 and 329 after 328, so a range that reaches too far shows here.
TEST_F(MenuHelpTest, IdWithoutTextLeavesJustTwoBlanks) {
    // 0 (a pop-up's title), ids between the ranges, separators and ids
    // beyond the menus.
    for (int id : {0, 104, 107, 134, 155, 168, 204, 207, 273, 277, 279, 288, 329, 353, 409, 413, 801, 9298}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Help(id, true), "  ");
        EXPECT_EQ(Help(id, false), "  ");
    }
}

TEST_F(MenuHelpTest, PasteTextFollowsTheClipboardMode) {
    // These expected texts carry the two leading blanks themselves, while the first table has them
    // added at the comparison.
    const std::string vrkDe = "  F\xFCgt den Inhalt der VRK-Zwischenablage ein";
    const std::string winDe = "  F\xFCgt den Inhalt der Windows-Zwischenablage ein";
    const std::string noneDe = "  Nichts zum Einf\xFCgen vorhanden";
    struct Case {
        int format;
        bool windowsText;
        bool ownClipboard;
        std::string de, en;
    };
    // Format 1 looks at the own clipboard alone, format 3 at the system one alone. Format 2
    // prefers the system text and falls back to the own: with both there it names Windows, with
    // only the own one VRK.
    const Case cases[] = {
        {1, true, true, vrkDe, "  Inserts VRK-clipboard into text"},
        {1, true, false, noneDe, "  Nothing to insert"},
        {2, true, true, winDe, "  Inserts clipboard into text"},
        {2, false, true, vrkDe, "  Inserts VRK-clipboard into text"},
        {2, false, false, noneDe, "  Nothing to insert"},
        {3, true, false, winDe, "  Inserts clipboard into text"},
        {3, false, true, noneDe, "  Nothing to insert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + (c.windowsText ? " windows" : "") + (c.ownClipboard ? " own" : ""));
        app.settings.ClipFormat = c.format;
        host.hasClipboard = c.windowsText;
        host.clipboard = c.windowsText ? "Hallo" : "";
        // The scratch file is there from the start (even with lines in it);
        // it counts once an own cut or copy has written it.
        app.startup.ClipboardFile = dir.Write("TMP1.TMP", "JAUS1JAUS\r\nabc\r\n");
        // The file has the same content in every case, so this flag alone makes the difference
        // between {2, false, true} and {2, false, false}.
        app.clip.OwnClipboardWritten = c.ownClipboard;
        for (int id : {203, 272}) {
            EXPECT_EQ(Help(id, true), c.de);
            EXPECT_EQ(Help(id, false), c.en);
        }
    }
    // The own Copy's block in the system clipboard: Paste takes the own file.
    app.settings.ClipFormat = 2;
    app.clip.OwnClipboardWritten = true;
    host.SetClipboardText("abc");
    // Under format 2 system text normally wins, as in the table. This flag turns the choice to the
    // own file.
    app.clip.SystemHoldsOwnBlock = true;
    EXPECT_EQ(Help(203, true), vrkDe);
    // The text is again "abc", so the change of the answer comes from who copied it and not from
    // its content.
    host.OtherProgramCopies("abc");
    EXPECT_EQ(Help(203, true), winDe);
    // Both sources go: first the system text, then the own file. The written flag set above is not
    // reset here, so it does not by itself give Paste something to insert.
    host.hasClipboard = false;
    app.startup.ClipboardFile = "";  // no scratch file at all
    EXPECT_EQ(Help(203, true), noneDe);
}

}  // namespace
}  // namespace vrk
