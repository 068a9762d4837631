// Reading template files: keys, the keyword table and its order, the
// catalogue, and the moments a template is chosen.
#include "syntax/templates.h"

#include <gtest/gtest.h>

#include "files/save_text.h"
#include "tests/syntax_fixture.h"

namespace vrk {
namespace {

using test::SyntaxTest;

// Checks how template text becomes a TemplateDefinition and how the catalogue decides which
// template is active. The ParseTemplate tests work on strings in memory and read the result
// directly, or through the marks it produces, one digit per character. The catalogue tests write
// real files and keep to one order: write, ScanTemplates, switch highlighting on, then load or
// select, since a title is found only after a scan. Table copies the used slots 1 to KeywordCount
// as pairs of key and corrected form, leaving out slot 0, which holds the marker passed to
// ParseTemplate.
std::vector<std::pair<std::string, std::string>> Table(const TemplateDefinition& d) {
    std::vector<std::pair<std::string, std::string>> t;
    for (int k = 1; k <= d.KeywordCount; ++k) t.emplace_back(d.Keywords[k], d.KeywordForms[k]);
    return t;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(ParseTemplate, KeywordsAreSortedUpperCasedAndIndexedByFirstCharacter) {
    const TemplateDefinition d = ParseTemplate("IF;If\nINCLUDE\nENDIF\n", "[VRKMARKE]");
    EXPECT_EQ(Table(d), (Pairs{{"ENDIF", ""}, {"IF", "If"}, {"INCLUDE", ""}}));
    EXPECT_EQ(d.KeywordIndex['E'], (std::pair<int, int>{1, 1}));
    // The index holds the first and last slot, both inclusive. One pair per character is enough
    // because sorting puts keywords with the same first character side by side: IF and INCLUDE are
    // in slots 2 and 3.
    EXPECT_EQ(d.KeywordIndex['I'], (std::pair<int, int>{2, 3}));
    EXPECT_EQ(d.Keywords[0], "[VRKMARKE]");
    EXPECT_EQ(d.KeywordLineCount, 3);

    const TemplateDefinition lower = ParseTemplate("while;While\nbegin\n", "");
    // Only the key is raised to upper case; the form after the semicolon keeps its spelling, as it
    // is what correction writes into the text.
    EXPECT_EQ(Table(lower), (Pairs{{"BEGIN", ""}, {"WHILE", "While"}}));
}

TEST(ParseTemplate, EqualKeysKeepTheOrderOfTheExchangeSort) {
    // A stable sort would give If before IF; the table's own sort puts IF
    // first, so the later If is tried first and corrects "if".
    const TemplateDefinition d = ParseTemplate("IF;If\nIF;IF\nELSE\n", "");
    // The sort swaps ELSE with the first line, which carries IF;If to slot 3, behind IF;IF in slot
    // 2. Equal keys are not swapped, so they stay that way round.
    EXPECT_EQ(Table(d), (Pairs{{"ELSE", ""}, {"IF", "IF"}, {"IF", "If"}}));
    EXPECT_EQ(MarkAndCorrect(d, "", "if x").text, "If x");
}

TEST(ParseTemplate, DefaultPunctuationGoesInFrontInReverseOrder) {
    const TemplateDefinition d = ParseTemplate("INTERPUNKTION=1\nKSTART1=REM\nBEGIN\n", "");
    const std::string chars = "!?'`\xB4.,;:+-*/\\<>=";
    // The 17 punctuation characters and BEGIN make 18 entries; the KSTART1 line goes to the
    // comment types and takes no slot.
    ASSERT_EQ(d.KeywordCount, static_cast<int>(chars.size()) + 1);
    // Slots count from 1 and run backwards through the string: '!' is in slot 17 and '=' in slot
    // 1, so the first real keyword is in slot 18.
    for (std::size_t i = 0; i < chars.size(); ++i)
        EXPECT_EQ(d.Keywords[chars.size() - i], std::string(1, chars[i]));
    EXPECT_EQ(d.FirstKeyword, static_cast<int>(chars.size()) + 1);
    EXPECT_EQ(d.Keywords[d.FirstKeyword], "BEGIN");
    ASSERT_EQ(d.CommentTypeCount, 1);
    EXPECT_EQ(d.CommentStart[1], "REM");
    EXPECT_EQ(d.CommentEnd[1], "");
    EXPECT_EQ(d.KeywordIndex['!'], (std::pair<int, int>{0, 0}));  // punctuation is never a keyword
}

TEST(ParseTemplate, KeysByTheirValues) {
    struct Case {
        const char* text;
        // Each key fills different fields, so each case brings its own check instead of one
        // expected value.
        std::function<void(const TemplateDefinition&)> check;
    };
    // Several rules meet here. Key names ignore case. An absent GANZWORT leaves whole words on,
    // while an empty value or 0 switches them off. TYP= without a value and KSTART1 without an
    // equals sign count as keyword lines, but KSTART0 and KSTARTa are dropped. Empty types are
    // skipped and eight are kept, so the list a to i loses i. GROSSKLEIN and AUTOKORREKTUR are
    // accepted without becoming keywords.
    const Case cases[] = {
        {"GANZWORT=\n", [](auto& d) { EXPECT_FALSE(d.WholeWords); }},
        {"GANZWORT=0\n", [](auto& d) { EXPECT_FALSE(d.WholeWords); }},
        {"ganzwort=1\n", [](auto& d) { EXPECT_TRUE(d.WholeWords); }},
        {"AUTOR=x\n", [](auto& d) { EXPECT_TRUE(d.WholeWords); }},
        {"KLAMMERN=1\n", [](auto& d) { EXPECT_EQ(d.BracketPairs, "()[]{}<>"); }},
        {"KLAMMERN=0\n", [](auto& d) { EXPECT_FALSE(d.Brackets); }},
        {"ZEICHENKETTEN=1\n", [](auto& d) { EXPECT_EQ(d.QuoteChars, "\"'\xB4`"); }},
        {"ZEICHENKETTEN=\"\n", [](auto& d) { EXPECT_EQ(d.QuoteChars, "\""); }},
        {"INTERPUNKTION=\n", [](auto& d) { EXPECT_FALSE(d.Punctuation); }},
        {"TYP=pas, inc\n", [](auto& d) { EXPECT_EQ(d.FileTypes, (std::vector<std::string>{"pas", " inc"})); }},
        {"TYP=,a,b,c,d,e,f,g,h,i,\n", [](auto& d) { EXPECT_EQ(d.FileTypes.size(), 8u); EXPECT_EQ(d.FileTypes[0], "a"); }},
        {"TYP=\n", [](auto& d) { EXPECT_EQ(d.KeywordLineCount, 1); EXPECT_EQ(d.Keywords[1], "TYP="); }},
        {"KSTART1\n", [](auto& d) { EXPECT_EQ(d.CommentTypeCount, 0); EXPECT_EQ(d.Keywords[1], "KSTART1"); }},
        {"KSTART0=x\nKSTARTa=y\n", [](auto& d) { EXPECT_EQ(d.CommentTypeCount, 0); EXPECT_EQ(d.KeywordLineCount, 0); }},
        {"kstart1={\nkende1=}\nKSTART2=rem\n",
         [](auto& d) {
             // The second type has a start and no end and still counts, since only KSTART lines
             // are needed to make a type.
             ASSERT_EQ(d.CommentTypeCount, 2);
             EXPECT_EQ(d.CommentEnd[1], "}");
             EXPECT_EQ(d.CommentStart[2], "REM");
         }},
        {"FSTART1=begin\nFENDE1=end\n",
         [](auto& d) { EXPECT_EQ(d.FoldPairs, (std::vector<std::pair<std::string, std::string>>{{"BEGIN", "END"}})); }},
        {"ADDLOAD=#load \n", [](auto& d) { EXPECT_TRUE(d.AddLoad); EXPECT_EQ(d.AddLoadPrefix, "#LOAD"); }},
        {"ADDLOAD=\n", [](auto& d) { EXPECT_FALSE(d.AddLoad); }},
        {"RUNFORM=\n", [](auto& d) { EXPECT_FALSE(d.CompilerEntry.defined); }},
        {"RUNFORM=    \n", [](auto& d) { EXPECT_FALSE(d.CompilerEntry.defined); }},
        {"RUNFORM= gcc -c \nVIEWER=less\nSHOWFORM=%.LST\nCHECKFORM=0\n",
         [](auto& d) {
             // Outer blanks are cut but those inside the command stay. CHECKFORM=0 still counts as
             // defined: for these entries 0 is a text, not a switch as it is for GANZWORT.
             EXPECT_EQ(d.CompilerEntry.text, "gcc -c");
             EXPECT_EQ(d.ViewerEntry.text, "less");
             EXPECT_EQ(d.ProtocolEntry.text, "%.LST");
             EXPECT_TRUE(d.ResultEntry.defined);
         }},
        {"GROSSKLEIN=1\nAUTOKORREKTUR=1\n; a comment\n\n", [](auto& d) { EXPECT_EQ(d.KeywordLineCount, 0); }},
        {"  TITEL=  Pascal  \r\nAUTOR=A\r\n", [](auto& d) { EXPECT_EQ(d.Title, "Pascal"); EXPECT_EQ(d.Author, "A"); }},
        {"begin ; Begin \n", [](auto& d) { EXPECT_EQ(Table(d), (Pairs{{"BEGIN", "Begin"}})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.check(ParseTemplate(c.text, ""));
    }
}

TEST(ParseTemplate, TheCapacityHoldsThePunctuationAndDropsTheLastKeywordLines) {
    std::string text = "INTERPUNKTION=1\n";
    // Numbers from 1000 up all have four digits, so the alphabetical order of the table is also
    // the order of the lines.
    for (int i = 0; i < 1005; ++i) text += "K" + std::to_string(1000 + i) + "\n";
    const TemplateDefinition d = ParseTemplate(text, "");
    EXPECT_EQ(d.KeywordCount, SyntaxState::MaxKeywords);
    // The 17 punctuation characters take their slots first, leaving 983 for keyword lines. These
    // are K1000 to K1982, and the last 22 of the 1005 lines are dropped.
    EXPECT_EQ(d.KeywordLineCount, 1000 - 17);
    EXPECT_EQ(d.Keywords[d.KeywordCount], "K1982");
}

TEST(ParseTemplate, AnUnpairedLastBracketIsIgnored) {
    const TemplateDefinition d = ParseTemplate("KLAMMERN=()[\n", "");
    std::string a = "a[b]", b = "(x)";
    // The lone bracket has no partner in the template, so it gets no mark even where the text
    // closes it. The complete pair still works: the brackets get 3 and the text between them 4.
    EXPECT_EQ(ComputeMarks(d, "", a), "0000");
    EXPECT_EQ(ComputeMarks(d, "", b), "343");
}

// Each test starts with an empty template directory and has to write its files and scan them
// first.
class TemplateCatalogTest : public SyntaxTest {};

TEST_F(TemplateCatalogTest, ScanKeepsTitledFilesInNameOrderAndTheLaterOfTwoTitlesWins) {
    // Written before A.TPL on purpose: the catalogue must follow the names, not the order of
    // writing. The small letters show that the extension is matched in either case.
    WriteTemplate("b.tpl", "TITEL=Same\nTYP=X\nB\n");
    WriteTemplate("A.TPL", "TITEL=Same\nTYP=X\nA\n");
    WriteTemplate("C.TPL", "AUTOR=no title\n");
    WriteTemplate("D.TXT", "TITEL=not a template\n");
    std::filesystem::create_directory(dir.Path("template/E.TPL"));
    ScanTemplates(app);
    // Both files with the title Same stay listed; the choice between them is made in LoadTemplate,
    // which takes the later one, so its keyword is B.
    ASSERT_EQ(app.syntax.TemplateCatalog.size(), 2u);
    EXPECT_EQ(app.syntax.TemplateCatalog[1].path, dir.Path("template/b.tpl"));
    app.settings.SyntaxHighlightning = true;
    LoadTemplate(app, "Same");
    EXPECT_EQ(Tpl().Keywords[1], "B");
    EXPECT_FALSE(app.syntax.TemplatesDisabled);
}

TEST_F(TemplateCatalogTest, NoTemplateFileDisablesTemplatesAndHighlighting) {
    // Set first, so that the switch-off by the scan can be seen.
    app.settings.SyntaxHighlightning = true;
    ScanTemplates(app);
    EXPECT_TRUE(app.syntax.TemplatesDisabled);
    EXPECT_FALSE(app.settings.SyntaxHighlightning);
}

TEST_F(TemplateCatalogTest, AtMostThirtyFiles) {
    // Writes 35 files, T10 to T44. The first 30 in name order end with T39.
    for (int i = 10; i < 45; ++i) WriteTemplate("T" + std::to_string(i) + ".TPL", "TITEL=" + std::to_string(i) + "\n");
    ScanTemplates(app);
    EXPECT_EQ(app.syntax.TemplateCatalog.size(), 30u);
    EXPECT_EQ(app.syntax.TemplateCatalog.back().title, "39");
}

TEST_F(TemplateCatalogTest, ExtensionsChooseByTheTypeMap) {
    WriteTemplate("P.TPL", "TITEL=Pascal\nTYP=pas, inc\nBEGIN\n");
    WriteTemplate("C.TPL", "TITEL=C\nTYP=C,H\nINT\n");
    ScanTemplates(app);
    app.settings.SyntaxHighlightning = true;
    // The extension is compared without regard to case: "Pas" finds pas, and "h" below finds H.
    SelectTemplateForExtension(app, "Pas");
    EXPECT_EQ(app.syntax.ActiveTemplate, "Pascal");
    SelectTemplateForExtension(app, "INC");  // the blank stays part of " INC"
    EXPECT_EQ(app.syntax.ActiveTemplate, "Pascal");
    SelectTemplateForExtension(app, "h");
    EXPECT_EQ(app.syntax.ActiveTemplate, "C");
    // A selection also stores the title in the settings, next to the active template in the syntax
    // state.
    EXPECT_EQ(app.settings.SyntaxVorlage, "C");
}

TEST_F(TemplateCatalogTest, TheExtensionComesFromTheLastPathComponent) {
    // The dot in the directory name must not count. A name without a dot is returned whole, so
    // such a file is looked up by its own name.
    EXPECT_EQ(TemplateExtensionOf("/home/a/proj.v2/README"), "README");
    EXPECT_EQ(TemplateExtensionOf("/home/a/proj.v2/x.c"), "c");
    EXPECT_EQ(TemplateExtensionOf("NOTES"), "NOTES");
}

TEST_F(TemplateCatalogTest, AnUnreadableTemplateLeavesThePreviousOne) {
    WriteTemplate("A.TPL", "TITEL=A\nALPHA\n");
    const std::string b = WriteTemplate("B.TPL", "TITEL=B\nBETA\n");
    ScanTemplates(app);
    app.settings.SyntaxHighlightning = true;
    LoadTemplate(app, "A");
    // Removed after the scan, so the catalogue still lists B and the failure comes only when the
    // file is read. The load must not have replaced any part of A by then.
    std::filesystem::remove(b);
    LoadTemplate(app, "B");
    EXPECT_EQ(app.syntax.ActiveTemplate, "A");
    EXPECT_EQ(Tpl().Keywords[1], "ALPHA");
    EXPECT_NE(app.status.MessageText.find("B.TPL"), std::string::npos);
    // A title that is not in the catalogue also leaves the active template in place.
    LoadTemplate(app, "unknown");
    EXPECT_EQ(app.syntax.ActiveTemplate, "A");
}

TEST_F(TemplateCatalogTest, LoadPolicies) {
    WriteTemplate("C.TPL", "TITEL=C\nTYP=C\nINT\n");
    WriteTemplate("P.TPL", "TITEL=P\nTYP=PY\nDEF\n");
    ScanTemplates(app);
    struct Case {
        int policy;
        bool highlightingBefore;
        // Goes to the NoSyntax flag, which keeps policies 2 and 4 from loading a template and from
        // switching highlighting on.
        bool noSyntax;
        const char* file;
        const char* expectTemplate;
        bool expectOn;
    };
    // Policy 1 changes nothing, and the unknown value 7 acts the same way. Policy 2 goes by the
    // extension and switches highlighting on even when no type matches, as for b.txt. Policy 3
    // switches it off. Policy 4 loads the template named in the settings whatever the extension
    // is, so b.c gets P.
    const Case cases[] = {
        {1, false, false, "/a/b.c", "", false},  {1, true, false, "/a/b.c", "", true},
        {2, false, false, "/a/b.c", "C", true},  {2, false, false, "/a/b.txt", "", true},
        {2, false, true, "/a/b.c", "", false},   {3, true, false, "/a/b.c", "", false},
        {4, false, false, "/a/b.c", "P", true},  {4, false, true, "/a/b.c", "", false},
        {7, true, false, "/a/b.c", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.policy);
        // The cases share one app. Without this reset, C from the third case would still be active
        // in the fourth, where no type matches.
        app.syntax.ActiveTemplate = "";
        app.syntax.Template = TemplateDefinition{};
        app.settings.SyntaxBeiDateiNeu = c.policy;
        app.settings.SyntaxVorlageBeiDateiNeu = "P";
        app.settings.SyntaxHighlightning = c.highlightingBefore;
        app.flags.NoSyntax = c.noSyntax;
        ChooseTemplateForLoad(app, c.file);
        EXPECT_EQ(app.syntax.ActiveTemplate, c.expectTemplate);
        EXPECT_EQ(app.settings.SyntaxHighlightning, c.expectOn);
    }
}

TEST_F(TemplateCatalogTest, SaveAsChoosesTheTemplateBeforeTheMarksAreWritten) {
    WriteTemplate("C.TPL", "TITEL=C\nTYP=C\nINT\n");
    WriteTemplate("P.TPL", "TITEL=P\nTYP=PY\nDEF\n");
    ScanTemplates(app);
    app.settings.SyntaxHighlightning = true;
    app.settings.SyntaxMitSpeichern = true;
    LoadTemplate(app, "P");
    SetText({"int def"});
    MarkAllLines(app);
    // P knows only DEF, so the last three characters are marked; C knows only INT and marks the
    // first three. The two patterns tell which template was in force.
    EXPECT_EQ(app.text.LineMarks(1), "0000111");
    SaveAsChosen(app, dir.Path("x.c"), true);
    EXPECT_EQ(app.syntax.ActiveTemplate, "C");
    EXPECT_EQ(app.text.LineMarks(1), "1110000");
    // The mark file must hold the marks made with C. Had it been written before the template
    // changed, it would read 0000111.
    EXPECT_EQ(dir.Read("x.VRK"), "1110000\r\n");

    // With this option off, saving leaves the template alone: y.py matches the type of P, yet C
    // stays active.
    app.settings.SyntaxBeimSichernAnpassen = false;
    SaveAsChosen(app, dir.Path("y.py"), true);
    EXPECT_EQ(app.syntax.ActiveTemplate, "C");
}

TEST_F(TemplateCatalogTest, RefreshFindsNewTemplatesAndReloadsTheActiveOne) {
    WriteTemplate("A.TPL", "TITEL=A\nALPHA\n");
    ScanTemplates(app);
    app.settings.SyntaxHighlightning = true;
    LoadTemplate(app, "A");
    // Same title, new content: the refresh has to read the active template again, not just notice
    // new files.
    WriteTemplate("A.TPL", "TITEL=A\nBETA\n");
    WriteTemplate("B.TPL", "TITEL=B\n");
    SetText({"beta"});
    RefreshTemplates(app);
    EXPECT_EQ(app.syntax.TemplateCatalog.size(), 2u);
    EXPECT_EQ(Tpl().Keywords[1], "BETA");
    // The refresh also marks the text again, as no other call here does so.
    EXPECT_EQ(app.text.LineMarks(1), "1111");
}

TEST_F(TemplateCatalogTest, TheShippedTemplatesAreAllListed) {
    // Must be changed before the scan, which looks for the template directory below the program
    // directory.
    app.env.ProgramDir = test::ShippedTemplateDir();
    ScanTemplates(app);
    std::vector<std::string> titles;
    for (const TemplateFile& f : app.syntax.TemplateCatalog) titles.push_back(f.title);
    // The catalogue is in file name order, so the titles are sorted to keep the check independent
    // of how the files are called.
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"C/C++", "HTML", "INI", "Python", "Shell"}));
    app.settings.SyntaxHighlightning = true;
    for (const char* ext : {"c", "H", "cpp", "hpp", "cc", "cxx"}) {
        // Cleared each time, so that every extension has to select the template itself and cannot
        // pass on the result of the one before.
        app.syntax.ActiveTemplate = "";
        SelectTemplateForExtension(app, ext);
        EXPECT_EQ(app.syntax.ActiveTemplate, "C/C++") << ext;
    }
    const std::pair<const char*, const char*> others[] = {{"py", "Python"}, {"sh", "Shell"}, {"bash", "Shell"},
                                                          {"ini", "INI"},   {"cfg", "INI"},   {"conf", "INI"},
                                                          {"htm", "HTML"},  {"html", "HTML"}};
    for (const auto& [ext, title] : others) {
        SelectTemplateForExtension(app, ext);
        EXPECT_EQ(app.syntax.ActiveTemplate, title) << ext;
    }
}

}  // namespace
}  // namespace vrk
