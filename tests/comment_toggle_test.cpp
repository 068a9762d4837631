// Commenting block lines out and in, and joining a hyphenated word from
// the keyboard.
#include "transform/comment_toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/block_fixture.h"
#include "transform/block_conversions.h"
#include "transform/hyphen_join.h"

namespace vrk {
namespace {

class CommentToggleTest : public BlockFixture {};

// An empty end marker means that only the start of a line changes.
const CommentMarkers LineComment{1, "//", ""};
const CommentMarkers BlockComment{2, "/*", "*/"};

TEST_F(CommentToggleTest, WithoutATemplateNothingChanges) {
    SetLines({"int a;", "int b;"});
    MarkBlock({1, 2, 1, WholeLine});
    // Both ways in are tried, the conversion by its letter and the direct call; without markers
    // each has to leave the lines and the modified flag alone.
    ConvertBlock(app, 'Q');
    ToggleComments(app);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"int a;", "int b;"}));
    EXPECT_FALSE(app.text.TextModified);
    EXPECT_EQ(host.pointer, PointerShape::Arrow);
    EXPECT_GT(host.Find(app.mainWnd)->invalidations, 0);
}

TEST_F(CommentToggleTest, CommentsAtColumnOneAndBackOnlyWhereTheMarkerIs) {
    SetLines({"  a;", "//b;", "c;"});
    MarkBlock({1, 3, 1, WholeLine});
    ToggleCommentsWith(app, LineComment);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"//  a;", "//b;", "//c;"}));
    EXPECT_TRUE(app.text.TextModified);

    SetLines({"//a;", "b;", "// c;", "////d", "//e"});
    MarkBlock({1, 4, 1, WholeLine});
    ToggleCommentsWith(app, LineComment);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a;", "b;", " c;", "//d", "//e"}));
}

TEST_F(CommentToggleTest, EndMarkersGoOnAndOffAtTheLineEnd) {
    SetLines({"a;", "b; */", "/*c;"});
    MarkBlock({1, 3, 1, WholeLine});
    ToggleCommentsWith(app, BlockComment);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"/*a;*/", "/*b; */", "/*c;*/"}));
    ToggleCommentsWith(app, BlockComment);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a;", "b; ", "c;"}));
}

TEST_F(CommentToggleTest, MarkersWithLettersAreKnownOnlyInUpperCase) {
    // The template holds its markers in upper case.
    const CommentMarkers rem{1, "REM ", ""};
    // The lower-case "rem " is not taken for the marker, so the line gets "REM " in front, and the
    // second call removes just those four characters.
    SetLines({"rem old", "echo"});
    MarkBlock({1, 2, 1, WholeLine});
    ToggleCommentsWith(app, rem);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"REM rem old", "REM echo"}));
    ToggleCommentsWith(app, rem);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"rem old", "echo"}));
}

TEST_F(CommentToggleTest, TheCursorReturnsToTheBlockStart) {
    SetLines({"x", "a", "b"});
    MarkBlock({3, 2, WholeLine, 1});
    app.text.CursorRow = 1;
    SyncCursor(app.text);
    ToggleCommentsWith(app, LineComment);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"x", "//a", "//b"}));
    EXPECT_EQ(app.text.CursorLine, 2);
    EXPECT_EQ(app.text.CursorCol, 1);
    EXPECT_TRUE(app.text.BlockActive);
}

class JoinKeyTest : public BlockFixture {};

TEST_F(JoinKeyTest, JoinsTheCursorLineAndMarksBothLines) {
    SetLines({"Silben-", "  trennung bleibt", "x"}, {"5555555", "11111111111111111", "1"});
    app.text.CursorRow = 1;
    app.text.CursorScreenCol = 3;
    SyncCursor(app.text);
    JoinHyphenatedLineAtCursor(app);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Silbentrennung", "  bleibt", "x"}));
    EXPECT_EQ(Marks(), (std::vector<std::string>{"00000000000000", "00000000", "1"}));
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_GT(host.Find(app.mainWnd)->invalidations, 0);
    EXPECT_FALSE(app.text.BlockActive);
}

TEST_F(JoinKeyTest, TheLastLineOfAFullStoreReadsNothingBeyond) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    // The store is filled to its limit, so the hyphenated last line has no line after it to take a
    // word from; only the hyphen goes.
    std::vector<std::string> lines(TextStore::LeastMaxLines, "x");
    lines.back() = "Ende-";
    SetLines(lines);
    JoinHyphenatedLineAt(app, TextStore::LeastMaxLines, true);
    EXPECT_EQ(app.text.TextLines(TextStore::LeastMaxLines), "Ende");
    EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
}

TEST_F(JoinKeyTest, ALineWithoutHyphenOnlyLosesItsTrailingBlanks) {
    SetLines({"Wort  ", "weiter"});
    JoinHyphenatedLine(app, true);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Wort", "weiter"}));
}

}  // namespace
}  // namespace vrk
