/*
 * Checks how a source file's name is reduced to a base ending in a dot, and how entries with "%"
 * or "0" are filled in from that base. SourceBase supplies the form of base that the expansion
 * expects, ExpandNameForm handles one name, EntryArguments a whole command line, and
 * NeedsSourceBase tells whether an entry uses the base at all.
 */
#include "tools/name_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrk {
namespace {

TEST(SourceBaseTest, LastDotOfTheFileNameOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"/work/demo.pas", "/work/demo."},
        {"/work.old/readme", "/work.old/readme."},
        {"/src/a.b/c", "/src/a.b/c."},            // a dotted directory
        {"/src/a.b/c.html", "/src/a.b/c."},       // four characters after the dot
        {"/src/notes.longer", "/src/notes.longer."},  // five: no extension
        {"/src/.profile", "/src/.profile."},
        {"demo.", "demo."},
        {"", ""},
    };
    for (const auto& [name, base] : cases) EXPECT_EQ(SourceBase(name), base) << name;
}

// Because the base ends in a dot, an extension is simply appended: "/src/test." and "obj" give
// "/src/test.obj". A "%." behind other text, and a lone "0", are replaced only with allRules set;
// "0" then yields the base without its dot.
TEST(NameFormTest, ExpandsByTheFirstRuleThatApplies) {
    struct Case {
        std::string entry;
        bool allRules;
        std::string expanded;
    };
    const std::string base = "/src/test.";
    const Case cases[] = {
        {"%.ERR", false, "/src/test.ERR"},
        {"%.LST", true, "/src/test.LST"},
        {"%x.y.obj", false, "/src/test.obj"},   // the text after the last dot
        {"%LOG", false, "/src/test.%LOG"},      // no dot: all of it appended
        {"out%.EXE", false, "out%.EXE"},        // compile and protocol: unchanged
        {"out%.EXE", true, "out/src/test.EXE"},
        {"0", true, "/src/test"},               // a program here has no extension
        {"0", false, "0"},
        {"tcc", true, "tcc"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandNameForm(c.entry, base, c.allRules), c.expanded) << c.entry;
}

// The entry is split at blanks before the base is put in, so a directory such as "a b" stays
// inside one argument. Double quotes group words and are dropped, while shell characters pass
// through as plain text. "0" stands for the program only when it is the whole entry, so "prog 0"
// keeps it.
TEST(NameFormTest, ArgumentsStayWholeAndUninterpreted) {
    struct Case {
        std::string entry;
        std::string base;
        bool allRules;
        std::vector<std::string> argv;
    };
    const Case cases[] = {
        {"gcc -Wall -o %.out", "/src/demo.", false, {"gcc", "-Wall", "-o", "/src/demo.out"}},
        {"\"/opt/my tools/cc\" -c", "/src/demo.", false, {"/opt/my tools/cc", "-c"}},
        {"run %.exe", "/home/j\xFCrgen/a b/demo.", true, {"run", "/home/j\xFCrgen/a b/demo.exe"}},
        {"echo a;rm $(ls) `x`", "/src/demo.", false, {"echo", "a;rm", "$(ls)", "`x`"}},
        {"0", "/src/it's; $(x)/demo.", true, {"/src/it's; $(x)/demo"}},
        {"prog 0", "/src/demo.", true, {"prog", "0"}},
        {"  ", "/src/demo.", true, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(EntryArguments(c.entry, c.base, c.allRules), c.argv) << c.entry;
}

// A "%." at the start of a word needs the base under either setting, one inside a word only with
// allRules.
TEST(NameFormTest, KnowsWhenTheSourceNameIsNeeded) {
    EXPECT_TRUE(NeedsSourceBase("%.ERR", false));
    EXPECT_TRUE(NeedsSourceBase("view %.lst", false));
    EXPECT_FALSE(NeedsSourceBase("run x%.exe", false));
    EXPECT_TRUE(NeedsSourceBase("run x%.exe", true));
    EXPECT_TRUE(NeedsSourceBase("0", true));
    EXPECT_FALSE(NeedsSourceBase("/usr/bin/true", true));
}

}  // namespace
}  // namespace vrk
