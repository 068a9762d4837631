// Each shipped template marks a sample of its language.
#include <gtest/gtest.h>

#include "tests/syntax_fixture.h"

namespace vrk {
namespace {

// Uses the templates that ship with the program instead of test data, so a change to one of them
// can make a sample here fail.
class ShippedTemplatesTest : public test::SyntaxTest {
public:
    ShippedTemplatesTest() {
        // Must be set before the scan, which depends on the program directory to find the
        // templates.
        app.env.ProgramDir = test::ShippedTemplateDir();
        ScanTemplates(app);
        app.settings.SyntaxHighlightning = true;
    }
};

TEST_F(ShippedTemplatesTest, SamplesAreMarkedAsTheirLanguageReadsThem) {
    struct Case {
        const char* title;
        const char* line;
        // One digit for each character of the line. In "intx = sizeof(y);" the four letters of
        // intx get 0000 and sizeof gets 111111: a keyword counts only as a whole word.
        const char* marks;
    };
    const Case cases[] = {
        {"C/C++", "#include <stdio.h>", "111111110200000202"},
        {"C/C++", "int main(void) { return 0; } // done", "111000003111130341111114444305555555"},
        {"C/C++", "if (s == \"a/*b\") x = 'c'; /* c */", "110344444433334300020434205555555"},
        {"C/C++", "intx = sizeof(y);", "00000201111113432"},
        {"Python", "def f(a): return \"x#\"  # note", "11100343201111110433400555555"},
        {"Python", "if x is None and not y:", "11000110111101110111002"},
        {"Shell", "for f in *.sh; do echo \"$f\"; done # x", "1110001100000201101111043342011110555"},
        {"INI", "[main] ; the section", "34444305555555555555"},
        {"INI", "debug = true", "000000201111"},
        {"HTML", "<a href=\"x\">link</a> <!-- c -->", "3141111443431111341305555555555"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + ": " + c.line);
        LoadTemplate(app, c.title);
        // If the template were not taken, the marks below would say nothing about it.
        ASSERT_EQ(app.syntax.ActiveTemplate, c.title);
        EXPECT_EQ(Marks(c.line), c.marks);
        EXPECT_EQ(app.text.TextLines(1), c.line);  // no preferred forms: nothing is rewritten
    }
}

}  // namespace
}  // namespace vrk
