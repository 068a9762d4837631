/*
 * Checks the helpers for file filters, tabs, long lines and directory names against tables of
 * inputs and expected results. The filter tests work on copies of one shared list, because the
 * call reorders its argument in place and returns an extension. The other helpers take values and
 * return new ones, so their cases need no set-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/file_dialog.h"
#include "files/file_filters.h"
#include "files/long_lines.h"

namespace vrk {
namespace {

// Even entries are descriptions, each followed by its masks. The ten pairs make 20 entries, the
// bound of the search loop below; a pair added here must raise that bound.
const FilterList Initial = {
    "Textdateien",          "*.TXT;*.ASC",        "SQL-Skripte",        "*.SQL;*.ORA",
    "Batches,Basic,Profan", "*.BAT;*.BAS;*.PRF",  "Pascal, ALAN",       "*.PAS;*.INT;*.ALA",
    "C-Sourcen",            "*.C;*.H;*.PRJ",      "Listen, Daten",      "*.LST;*.INI;*.CFG",
    "Vorlagen, Projekte",   "*.TPL;*.CBK;*.HTM",  "UDO/HCP",            "*.U*;*.ERR;*.HPJ",
    "Alle Dateien",         "*.*",                "",                   "",
};

TEST(SelectFilter, TheFittingPairMovesToTheFront) {
    struct Case {
        std::string name;
        // Not always the name's own extension: main.c fits *.C but yields .PRJ, and hilfe.udo fits
        // *.U* but yields .ERR.
        std::string ext;
        std::string front;       // description now first
        std::string movedBack;   // the old first pair's new place holds it
    };
    for (const Case& c : {Case{"BRIEF.SQL", ".SQL", "SQL-Skripte", "Textdateien"},
                          Case{"/home/a/brief.ora", ".ORA", "SQL-Skripte", "Textdateien"},
                          Case{"TEST.CC", ".PRJ", "C-Sourcen", "Textdateien"},
                          Case{"main.c", ".PRJ", "C-Sourcen", "Textdateien"},
                          Case{"hilfe.udo", ".ERR", "UDO/HCP", "Textdateien"},
                          Case{"README", ".*", "Alle Dateien", "Textdateien"},
                          Case{"x.PR", ".*", "Alle Dateien", "Textdateien"},
                          Case{"notes.txt", ".TXT", "Textdateien", ""},
                          Case{"%&/", ".*", "Alle Dateien", "Textdateien"}}) {
        SCOPED_TRACE(c.name);
        FilterList f = Initial;
        EXPECT_EQ(MoveFilterToFront(f, c.name), c.ext);
        EXPECT_EQ(f[0], c.front);
        // notes.txt already fits the first pair, so there is no displaced pair to look for.
        if (!c.movedBack.empty()) {
            // The pair that was first took the other's place.
            int at = -1;
            for (int i = 0; i < 20; i += 2)
                if (f[i] == c.movedBack) at = i;
            // Above 0 rules out both -1 (not found) and 0 (still in front).
            EXPECT_GT(at, 0);
            EXPECT_EQ(f[at + 1], "*.TXT;*.ASC");
        }
    }
}

TEST(SelectFilter, ASecondChoiceWorksOnTheReorderedList) {
    FilterList f = Initial;
    MoveFilterToFront(f, "a.sql");
    MoveFilterToFront(f, "b.txt");
    EXPECT_EQ(f[0], "Textdateien");
    EXPECT_EQ(f[2], "SQL-Skripte");
}

// "AB" ends in column 2, so its tab gives 6 blanks; after 8 characters a tab gives a full 8. In a
// line with a tab, blanks typed after the tab and behind the last word vanish, while a line
// without one keeps its trailing blanks.
TEST(ExpandTabs, TabsBecomeSpacesToTheNextStop) {
    struct Case {
        std::string line;
        int tabSize;
        std::string expanded;
    };
    for (const Case& c : {Case{"AB\tC", 8, "AB      C"},
                          Case{"A\t   B  ", 8, "A       B"},
                          Case{"ohne Tab  ", 8, "ohne Tab  "},
                          Case{"\t", 8, "        "},
                          Case{"1234567\tx", 8, "1234567 x"},
                          Case{"12345678\tx", 8, "12345678        x"},
                          Case{"A\t\tB", 4, "A       B"},
                          Case{"A\tB\t  ", 8, "A       B       "},
                          Case{"a\tb", 1, "a b"}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ExpandTabs(c.line, c.tabSize), c.expanded);
    }
}

// With width 10, "Hallo Welt" is cut after its blank, giving "Hallo "; "Welt, wie " fills the
// width exactly. Without a break character the cut falls at the width: 45 characters become 20, 20
// and 5. An empty line still gives one piece.
TEST(WrapPieces, BreaksAfterTheLastBreakCharacterWithinTheWidth) {
    using P = std::vector<std::string>;
    struct Case {
        std::string line;
        int width;
        P pieces;
    };
    for (const Case& c : {Case{std::string(45, 'x'), 20, P{std::string(20, 'x'), std::string(20, 'x'), "xxxxx"}},
                          Case{"Hallo Welt, wie geht es", 10, P{"Hallo ", "Welt, wie ", "geht es"}},
                          Case{"f(a)b(c)de", 5, P{"f(a)", "b(c)", "de"}},
                          Case{"kurz", 20, P{"kurz"}},
                          Case{"", 20, P{""}},
                          Case{std::string(20, 'y'), 20, P{std::string(20, 'y')}}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(WrapPieces(c.line, c.width), c.pieces);
    }
}

// A trailing slash survives, ".." at the root stays there, and a relative path stays relative.
TEST(FileDialogPaths, NamesAreNormalizedAndTheRootHasNoParent) {
    for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{
             {"/a/b/../c", "/a/c"}, {"/a/./b//c", "/a/b/c"}, {"/a/b/", "/a/b/"}, {"/..", "/"},
             {"/a/..", "/"}, {"rel/../x", "x"}}) {
        EXPECT_EQ(NormalizePath(in), out) << in;
    }
    EXPECT_EQ(DirectoryListItems("/", {"home"}), (std::vector<std::string>{"[home]"}));
    EXPECT_EQ(DirectoryListItems("/home/", {"a", "b"}), (std::vector<std::string>{"[..]", "[a]", "[b]"}));
}

}  // namespace
}  // namespace vrk
