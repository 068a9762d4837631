// Reading a compiler's protocol for the own window: its lines in cp1252,
// and the place a line names (and where in the line it does).
#include "tools/protocol_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrk {
namespace {

TEST(ProtocolLines, UtfEightBecomesCp1252AndEitherLineEndCounts) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        // gcc's quotes in a UTF-8 locale; a character cp1252 lacks as '?'
        {"\xE2\x80\x98x\xE2\x80\x99 \xE2\x86\x92 y\n", {"\x91x\x92 ? y"}},
        // bytes that are no UTF-8 stay as they are
        {"\xE4rger\n", {"\xE4rger"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ProtocolLines(c.bytes), c.lines) << c.bytes;
}

TEST(ProtocolPlace, TheFormsCompilersWrite) {
    struct Case {
        const char* line;
        bool found;
        const char* file;
        int line_, col;
        const char* named;  // the characters that name the place
    };
    const Case cases[] = {
        {"/src/demo.c:12:5: error: x", true, "/src/demo.c", 12, 5, "/src/demo.c:12:5"},
        {"demo.c:3: warning: y", true, "demo.c", 3, 0, "demo.c:3"},
        {"demo.c:3:", true, "demo.c", 3, 0, "demo.c:3"},
        {"a b/c d.c:7:2: note", true, "a b/c d.c", 7, 2, "a b/c d.c:7:2"},
        {"  File \"/src/t.py\", line 2", true, "/src/t.py", 2, 0, "File \"/src/t.py\", line 2"},
        {"  File \"/src/t.py\", line 2, in <module>", true, "/src/t.py", 2, 0, "File \"/src/t.py\", line 2"},
        {"/src/demo.c: In function 'main':", false, "", 0, 0, ""},
        {"    5 |     return x;", false, "", 0, 0, ""},
        {"demo.c:12 error", false, "", 0, 0, ""},
        {":12: no name", false, "", 0, 0, ""},
        {"SyntaxError: invalid syntax", false, "", 0, 0, ""},
        {"File \"\", line 3", false, "", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ProtocolPlace place;
        ASSERT_EQ(PlaceOfProtocolLine(c.line, place), c.found);
        if (!c.found) continue;
        EXPECT_EQ(place.file, c.file);
        EXPECT_EQ(place.line, c.line_);
        EXPECT_EQ(place.col, c.col);
        EXPECT_EQ(std::string(c.line).substr(static_cast<std::size_t>(place.start), static_cast<std::size_t>(place.length)),
                  c.named);
    }
}

}  // namespace
}  // namespace vrk
