// Marking lines: the passes against the plain reference on many random
// lines, the cases that show each pass, the corrections, the caret, and
// marking after a line with ParseOnTheFly off.
#include "syntax/line_marks.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/reference_marks.h"
#include "tests/syntax_fixture.h"

namespace vrk {
namespace {

using test::SyntaxTest;

// A template with every feature: punctuation, brackets (one pair whose
// ends are the same character, one whose closing character another pair
// opens with), quotes, keywords with and without forms and sharing
// prefixes, comments with and without an end marker.
const char* const EveryFeature =
    "INTERPUNKTION=+-;:=\n"
    "KLAMMERN=()[]<>||><\n"
    "ZEICHENKETTEN=\"'\n"
    "KSTART1=/*\nKENDE1=*/\n"
    "KSTART2=//\n"
    "KSTART3=rem\n"
    "IF;If\nIF;IF\nIFF;iFF\nELSE;Else\nEND\nENDIF;EndIf\nFOR;for\nX\nA1;a1\n'Q;'q\n=;=\n";

TEST(LineMarks, FastMarkingEqualsThePlainPassesOnRandomLines) {
    const std::string alphabet = "ifIFelsndorxaA1q_ ()[]<>|\"'/*+-;:=#remREM\xE4\xC4 ";
    std::mt19937 rng(12345);
    for (const bool wholeWords : {true, false}) {
        const TemplateDefinition d =
            ParseTemplate(std::string(EveryFeature) + (wholeWords ? "" : "GANZWORT=0\n"), "[MARK]");
        for (int round = 0; round < 20000; ++round) {
            std::string line;
            const int length = static_cast<int>(rng() % 40);
            for (int i = 0; i < length; ++i) line += alphabet[rng() % alphabet.size()];
            if (rng() % 10 == 0) line.insert(rng() % (line.size() + 1), "[mark]");
            std::string plain = line;
            const MarkedLine fast = MarkAndCorrect(d, "[MARK]", line);
            const std::string plainMarks = test::ReferenceMarks(d, "[MARK]", plain);
            ASSERT_EQ(fast.marks, plainMarks) << "line: " << line;
            ASSERT_EQ(fast.text, plain) << "line: " << line;
            ASSERT_EQ(ComputeMarks(d, "[MARK]", line), plainMarks) << "line: " << line;
        }
    }
}

struct MarkCase {
    const char* tpl;
    const char* line;
    const char* marks;
    const char* corrected;  // nullptr: unchanged
};

class MarkCases : public SyntaxTest {};

TEST_F(MarkCases, EachPass) {
    const MarkCase cases[] = {
        // the outer pair of a nest keeps "3", all between is "4"; a string
        // overwrites the brackets inside it
        {"KLAMMERN=1\nZEICHENKETTEN=1\n", "a := (b + (c)) 'x(y)'", "000003444444430433334", nullptr},
        // an opening bracket without a closing one ends the pair type
        {"KLAMMERN=1\n", "(a) (b", "000000", nullptr},
        {"KLAMMERN=1\n", "((a)", "0343", nullptr},
        {"KLAMMERN=||\n", "|a|b|", "00003", nullptr},
        // whole words
        {"IF\n", "ENDIF IF_X IF(", "00000000000110", nullptr},
        {"GANZWORT=\nIF\n", "ENDIF", "00011", nullptr},
        // corrections: outside strings and comments only
        {"IF;If\n", "if x", "1100", "If x"},
        {"IF;If\nKSTART1=REM\n", "REM if", "555555", "REM if"},
        {"IF;If\nZEICHENKETTEN=1\n", "'if' if", "4334011", "'if' If"},
        {"IF;If\nKSTART1=/*\nKENDE1=*/\n", "if /*if*/ if", "110555555011", "If /*if*/ If"},
        // with WholeWords off a keyword inside a word is coloured, never corrected
        {"GANZWORT=0\nIF;If\n", "different if", "011000000011", "different If"},
        // comments on one line, one after another; an empty end runs to the end
        {"KSTART1=/*\nKENDE1=*/\n", "x /* a *//* b */", "0055555555555555", nullptr},
        {"KSTART1=/*\nKENDE1=*/\n", "x /* a", "000000", nullptr},
        {"KSTART1=#\nZEICHENKETTEN=1\n", "a '#' # b", "004340555", nullptr},
        // punctuation, and the text mark in any letter case
        {"INTERPUNKTION=1\n", "a+b;", "0202", nullptr},
        {"", "x [vrkmarke] y", "00666666666600", nullptr},
        // a longer form writes only the keyword's length; a shorter one its own
        {"AB;abcd\nCD;c\n", "ab cd", "11011", "ab cd"},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(std::string(c.tpl) + " | " + c.line);
        UseTemplate(c.tpl);
        EXPECT_EQ(Marks(c.line), c.marks);
        EXPECT_EQ(app.text.TextLines(1), c.corrected ? c.corrected : c.line);
    }
}

TEST_F(MarkCases, ShortFormsReplaceTheirOwnLength) {
    UseTemplate("ABCD;x\n");
    Marks("abcd");
    EXPECT_EQ(app.text.TextLines(1), "xbcd");
}

TEST_F(MarkCases, WithoutHighlightingOrTemplatesEveryMarkIsZero) {
    UseTemplate("IF\nKSTART1=#\n");
    app.settings.SyntaxHighlightning = false;
    EXPECT_EQ(Marks("if # x"), "000000");
    app.settings.SyntaxHighlightning = true;
    app.flags.NoSyntax = true;
    EXPECT_EQ(Marks("if # x"), "000000");
}

TEST_F(MarkCases, HighlightingWithoutATemplateMarksTheTextMarkOnly) {
    app.settings.SyntaxHighlightning = true;
    WriteTemplate("T.TPL", "TITEL=T\n");
    ScanTemplates(app);
    EXPECT_EQ(Marks("if [VRKMARKE]"), "0006666666666");
}

TEST_F(MarkCases, MarkingNeverSetsTheModifiedState) {
    UseTemplate("IF;If\n");
    SetText({"if a"});
    app.text.TextModified = false;
    MarkAllLines(app);
    EXPECT_EQ(app.text.TextLines(1), "If a");
    EXPECT_FALSE(app.text.TextModified);
}

TEST_F(MarkCases, TypingDoesNotCorrectAKeywordBeforeTheNextKeyShowsTheWordEnded) {
    UseTemplate("IF;If\n");
    SetText({""});
    View(1, 1, 1, 1);
    for (const char c : std::string("iffy")) Send(MsgKind::Char, static_cast<unsigned char>(c));
    EXPECT_EQ(app.text.TextLines(1), "iffy");
    EXPECT_EQ(app.text.LineMarks(1), "0000");

    SetText({""});
    View(1, 1, 1, 1);
    for (const char c : std::string("if")) Send(MsgKind::Char, static_cast<unsigned char>(c));
    EXPECT_EQ(app.text.TextLines(1), "if");
    EXPECT_EQ(app.text.LineMarks(1), "11");
    Send(MsgKind::Char, ' ');
    EXPECT_EQ(app.text.TextLines(1), "If ");

    // Leaving the word without typing corrects it too.
    SetText({"", ""});
    View(1, 1, 1, 1);
    for (const char c : std::string("if")) Send(MsgKind::Char, static_cast<unsigned char>(c));
    KeyDown(vk::Down);
    EXPECT_EQ(app.text.TextLines(1), "If");
}

TEST_F(MarkCases, WithParseOnTheFlyOffAChangedLineIsMarkedWhenTheCaretLeavesIt) {
    UseTemplate("INT\n");
    app.settings.ParseOnTheFly = false;
    SetText({"", "x"});
    View(1, 1, 1, 1);
    for (const char c : std::string("int")) Send(MsgKind::Char, static_cast<unsigned char>(c));
    // Until the line is marked its new characters count as plain text.
    EXPECT_EQ(app.text.LineMarks(1), "000");
    KeyDown(vk::Down);
    EXPECT_EQ(app.text.LineMarks(1), "111");
}

}  // namespace
}  // namespace vrk
