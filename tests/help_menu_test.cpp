/*
 * Checks the help that belongs to a syntax template, using small help files written to the
 * temporary directory. The page is chosen from a path and a keyword, and the two commands that
 * show it open it in the fake host's viewer. From there links, the contents button and the search
 * must go on reading the template's file and not the program's own. With no such file defined, the
 * commands show a message and the viewer stays closed.
 */
#include "app/help_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/app.h"
#include "app/message_dialog.h"
#include "tests/fake_host.h"
#include "text/text_store.h"

namespace vrk {
namespace {

// Binary mode keeps line ends and control bytes as given. The unnamed stream is destroyed at the
// end of its statement, so the file is complete and closed before the path is returned.
std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

class TemplateHelpTest : public ::testing::Test {
protected:
    // The host must be declared before the app, which is built on it and is destroyed first.
    FakeHost host;
    App app{host};
};

TEST_F(TemplateHelpTest, AHelpFileOpensAtItsContentsOrItsKeyword) {
    const std::string ours = WriteFile("vrk_tpl_help.hlp",
                                       "#TOPIC Erstes\nerstes Thema\n"
                                       "#TOPIC Inhaltsverzeichnis\nder Inhalt\n#ENGLISH Contents\nthe contents\n"
                                       "#TOPIC printf\nschreibt formatiert\n");
    const std::string plain = WriteFile("vrk_tpl_help.txt", "Zeile 1\r\nZeile\x01 2\r\n\r\n");
    const std::string noContents = WriteFile("vrk_tpl_help2.hlp", "#TOPIC Erstes\nerstes Thema\n");
    // Without a keyword the contents topic opens even when it is not the first; a file lacking one
    // opens at its first topic. Keywords ignore case, and an unknown one becomes the title of a
    // page that says so. A plain text file is shown whole under its file name whatever the
    // keyword, with the byte \x01 turned into a blank and the empty line at the end dropped.
    struct Case {
        std::string path, keyword;
        bool german;
        std::string title, text;
    } cases[] = {
        {ours, "", true, "Inhaltsverzeichnis", "der Inhalt"},
        {ours, "", false, "Contents", "the contents"},
        {ours, "PRINTF", true, "printf", "schreibt formatiert"},
        {ours, "scanf", true, "scanf", "Zum Stichwort \"scanf\" hat die Hilfedatei der Vorlage kein Thema."},
        {noContents, "", true, "Erstes", "erstes Thema"},
        {plain, "", true, "vrk_tpl_help.txt", "Zeile 1\nZeile  2"},
        {plain, "egal", false, "vrk_tpl_help.txt", "Zeile 1\nZeile  2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.keyword);
        app.settings.GermanUi = c.german;
        std::string title, text;
        ASSERT_TRUE(TemplateHelpPage(app, c.path, c.keyword, title, text));
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(text, c.text);
    }
    std::string title, text;
    EXPECT_FALSE(TemplateHelpPage(app, ::testing::TempDir() + "vrk_no_such.hlp", "", title, text));
}

// The links, the contents button and the search of a template's help page
// stay in the template's help file.
TEST_F(TemplateHelpTest, ItsLinksAndSearchStayInItsFile) {
    // Both files have a printf topic with different text, so a jump into the wrong file would show
    // "unser printf".
    app.env.HelpFile = WriteFile("vrk_own_help.hlp", "#TOPIC Inhaltsverzeichnis\nunser Inhalt\n#TOPIC printf\nunser printf\n");
    app.syntax.Template.HelpFile = WriteFile("vrk_tpl_links.hlp",
                                             "#TOPIC Inhaltsverzeichnis\nSiehe printf und puts.\n"
                                             "#TOPIC printf\nschreibt formatiert, wie puts\n"
                                             "#TOPIC puts\nschreibt eine Zeile\n");
    ShowTemplateHelp(app);
    ASSERT_TRUE(host.helpOpen);
    EXPECT_EQ(host.helpText, "Siehe printf und puts.");
    ASSERT_TRUE(host.FollowHelpLink("printf"));
    EXPECT_EQ(host.helpText, "schreibt formatiert, wie puts");
    ASSERT_TRUE(host.FollowHelpLink("puts"));
    EXPECT_EQ(host.helpText, "schreibt eine Zeile");
    host.HelpContents();
    EXPECT_EQ(host.helpText, "Siehe printf und puts.");
    host.SearchHelp("zeile");
    EXPECT_EQ(host.helpText, "1 Thema enth\xE4lt \"zeile\":\n\n  puts");
    ASSERT_TRUE(host.FollowHelpLink("puts"));
    EXPECT_EQ(host.helpText, "schreibt eine Zeile");
    // The keyword help (Ctrl+F1) leads into the same file.
    SetLine(app.text, 1, "printf");
    // Column 2 lies inside "printf", which makes that word the keyword.
    app.text.CursorCol = 2;
    ShowTemplateKeywordHelp(app);
    EXPECT_EQ(host.helpTitle, "printf");
    ASSERT_TRUE(host.FollowHelpLink("puts"));
    EXPECT_EQ(host.helpText, "schreibt eine Zeile");
}

TEST_F(TemplateHelpTest, WithoutATemplateHelpFileNothingStarts) {
    app.settings.GermanUi = false;
    ShowTemplateHelp(app);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    const ShownMessage& m = app.dialogs.shown[0];
    EXPECT_TRUE(m.alert);
    EXPECT_EQ(m.kind, 4);
    EXPECT_EQ(m.lines, (std::vector<std::string>{"Zur aktuellen Vorlage ist keine", "Hilfe-Datei definiert!"}));
    EXPECT_FALSE(host.helpOpen);

    // Messages pile up in the list, so the second command's message is at index 1.
    ShowTemplateKeywordHelp(app);
    ASSERT_EQ(app.dialogs.shown.size(), 2u);
    EXPECT_EQ(app.dialogs.shown[1].title, "VRK 0.9724: Error");
    EXPECT_EQ(app.dialogs.shown[1].lines.at(0), "Error in syntax-template:");
    EXPECT_FALSE(host.helpOpen);
}

}  // namespace
}  // namespace vrk
