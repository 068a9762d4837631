#include "files/line_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace vrk {
namespace {

// An edited line keeps its file's bytes where it is unchanged: a TAB
// stays wherever all its blanks are kept; what changed is written as it
// stands, the indentation an edit changed in a line indented with TABs
// with TABs again.
TEST(LineBytes, AnEditedLineKeepsTheBytesOfItsUnchangedBeginningAndEnd) {
    struct Case {
        const char* what;
        std::string original;
        std::string text;  // as the line reads after the edit
        bool tabIndent;
        std::string written;
    };
    const Case cases[] = {
        {"unchanged, trailing blanks and blanks after a TAB included", "\tint\t  a;\t/* c */  ",
         "        int     a;      /* c */", true, "\tint\t  a;\t/* c */  "},
        {"typed at the end", "\tif (x)\t{", "        if (x)  { y", true, "\tif (x)\t{ y"},
        {"a TSV field edited in the middle", "a\tbb\tccc", "a       bbX      ccc", false, "a\tbbX\tccc"},
        {"typed at the start", "\tfoo();", "x        foo();", true, "x\tfoo();"},
        {"indented deeper", "\tfoo", "                foo", true, "\t\tfoo"},
        {"indented deeper, TABs off", "\tfoo", "                foo", false, "\t        foo"},
        {"indented by part of a stop", "\tfoo", "            foo", true, "\t    foo"},
        {"indented less", "\t\tfoo", "        foo", true, "\tfoo"},
        {"the blanks loading dropped at the end stay after what was typed there", "a\tb   ", "a       bc", true,
         "a\tbc   "},
        {"the end cut off", "a\tbcdef  ", "a       bc", true, "a\tbc"},
        {"typed among a TAB's blanks: the TAB is gone", "a\tb", "a  x     b", true, "a  x     b"},
        {"a line indented with blanks keeps blanks", "        x\ty", "                x       y", true,
         "                x\ty"},
        {"put back as loaded", "\tx\ty", "        x       y", true, "\tx\ty"},
        {"emptied", "\tx", "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MergeWithOriginal(c.text, c.original, 8, c.tabIndent), c.written);
    }
}

TEST(LineBytes, NewIndentationBecomesTabsForEachWholeStop) {
    struct Case {
        std::string text;
        int tabSize;
        std::string written;
    };
    const Case cases[] = {
        {"        foo", 8, "\tfoo"},      {"            foo", 8, "\t    foo"}, {"   foo", 8, "   foo"},
        {"    foo  bar", 4, "\tfoo  bar"}, {std::string(16, ' '), 8, "\t\t"}, {"", 8, ""},
        {"foo        x", 8, "foo        x"},
    };
    for (const Case& c : cases) EXPECT_EQ(TabIndented(c.text, c.tabSize), c.written) << c.text;

    std::string out;
    AppendIndent(out, 3, 16, 8);
    EXPECT_EQ(out, "\t\t");
    out.clear();
    AppendIndent(out, 3, 7, 8);
    EXPECT_EQ(out, "    ");
}

}  // namespace
}  // namespace vrk
