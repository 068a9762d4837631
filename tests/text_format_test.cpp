// Converting the text between the Windows, MS-DOS, Atari ST, Macintosh
// and HTML conventions, and the pseudo line breaks.
#include "transform/text_format.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/message_dialog.h"
#include "tests/block_fixture.h"

namespace vrk {
namespace {

// Ä Ö Ü ä ö ü ß " ' in each format, as the formats write them.
const std::array<std::array<std::string, 9>, 5> Nine = {{
    {"\xC4", "\xD6", "\xDC", "\xE4", "\xF6", "\xFC", "\xDF", "\"", "'"},
    {"\x8E", "\x99", "\x9A", "\x84", "\x94", "\x81", "\xE1", "\"", "'"},
    {"\x8E", "\x99", "\x9A", "\x84", "\x94", "\x81", "\x9E", "\"", "'"},
    {"\x80", "\x85", "\x86", "\x8A", "\x9A", "\x9F", "\xA7", "\"", "'"},
    {"&Auml;", "&Ouml;", "&Uuml;", "&auml;", "&ouml;", "&uuml;", "&szlig;", "&quot;", "&#39;"},
}};

// The nine characters of a format, once with a separator between them and
// once packed together.
std::string NineIn(int format) {
    // Formats count from 1 and the rows of Nine from 0, so a format number past the last row would
    // read beyond the array. The "-" follows each character, the last one too; the packed copy
    // then shows that neighbours convert without a separator, which matters most for entities such
    // as "&Auml;&Ouml;".
    std::string s, packed;
    for (const std::string& t : Nine[format - 1]) {
        s += t + "-";
        packed += t;
    }
    return s + packed;
}

// Only the converted text comes back; a rest after a break and the counts in LineConversion are
// dropped, so tests of those call ConvertFormatLine themselves.
std::string Convert(const std::string& line, int from, int to, int mode = BreaksKept, bool room = true) {
    return ConvertFormatLine(line, MakeFormatTable(from, to), mode, room).text;
}

// A format added to TextFormatCount needs its row in Nine first, because NineIn indexes by every
// number these loops reach.
TEST(TextFormatLineTest, TheNineCharactersBetweenEveryPairOfFormats) {
    for (int from = 1; from <= TextFormatCount; ++from) {
        for (int to = 1; to <= TextFormatCount; ++to) {
            if (from == to) continue;
            // The plain letters at both ends show that text beside the converted characters comes
            // through untouched.
            EXPECT_EQ(Convert("x " + NineIn(from) + " y", from, to), "x " + NineIn(to) + " y")
                << FormatListName(from) << " -> " << FormatListName(to);
        }
    }
}

TEST(TextFormatLineTest, EveryCharacterIsConvertedOnce) {
    // Macintosh capital U umlaut is the MS-DOS o umlaut of the next one.
    EXPECT_EQ(Convert("\x86\x9A", FormatMacintosh, FormatMsDos), "\x9A\x94");
    // The literal is cut after \xDF because a hex escape swallows every hex digit that follows,
    // and "e" is one. In "\xC4rger" below, "r" is no hex digit, so no cut is needed.
    EXPECT_EQ(Convert("Gr\xF6\xDF" "e", FormatWindows, FormatHtml), "Gr&ouml;&szlig;e");
    EXPECT_EQ(Convert("\xC4rger", FormatWindows, FormatHtml), "&Auml;rger");
    // The inserted entity is not looked at again.
    EXPECT_EQ(Convert("&Auml;", FormatHtml, FormatWindows), "\xC4");
}

TEST(TextFormatLineTest, OtherEntitiesStay) {
    // Two near misses stay as they are: "&amp;" is not among the nine, and "&auml" lacks its
    // semicolon.
    EXPECT_EQ(Convert("&quot;x&quot; &amp; &#39;a&#39; &auml &Auml;", FormatHtml, FormatWindows),
              "\"x\" &amp; 'a' &auml \xC4");
}

TEST(TextFormatLineTest, CharactersAbove127OutsideTheTableAreCounted) {
    // Of the four high characters only \xE4 is in the Windows table and becomes \x84. Both \xE9
    // and the \x84 already there are left and counted, which makes 3, although the result then
    // holds two equal \x84 bytes.
    const LineConversion c =
        ConvertFormatLine("\xE9t\xE9 \xE4 \x84", MakeFormatTable(FormatWindows, FormatMsDos), BreaksKept, true);
    EXPECT_EQ(c.text, "\xE9t\xE9 \x84 \x84");
    EXPECT_EQ(c.unknownHigh, 3);
}

TEST(TextFormatLineTest, PseudoBreaks) {
    // With equal formats the table changes no letters, so what differs below comes from the break
    // mode alone.
    const FormatTable same = MakeFormatTable(FormatWindows, FormatWindows);
    // One call splits at the first break only: "a" is finished, and "b\nc" comes back with its own
    // break still inside, for the caller to convert as the next line.
    LineConversion c = ConvertFormatLine("a\rb\nc", same, BreaksToLines, true);
    EXPECT_TRUE(c.split);
    EXPECT_EQ(c.text, "a");
    EXPECT_EQ(c.rest, "b\nc");
    c = ConvertFormatLine("a\rb\nc", same, BreaksToBlanks, true);
    EXPECT_EQ(c.text, "a b c");
    EXPECT_FALSE(c.split);
    c = ConvertFormatLine("a\rb\nc", same, BreaksKept, true);
    EXPECT_EQ(c.text, "a\rb\nc");
    // Without room the breaks stay in the line, and both are counted as unresolved instead of
    // being split.
    c = ConvertFormatLine("a\rb\nc", same, BreaksToLines, false);
    EXPECT_EQ(c.text, "a\rb\nc");
    EXPECT_EQ(c.unresolved, 2);
    // The part before the break is converted, the rest waits for its pass.
    c = ConvertFormatLine("\xE4\r\xE4", MakeFormatTable(FormatWindows, FormatHtml), BreaksToLines, true);
    EXPECT_EQ(c.text, "&auml;");
    EXPECT_EQ(c.rest, "\xE4");
}

TEST(TextFormatLineTest, ThereAndBackGivesTheTextBack) {
    std::string ascii;
    for (int c = 0; c < 128; ++c) ascii += static_cast<char>(c);
    std::string plainAscii;  // without the three characters HTML writes as entities
    // A bare double quote in HTML text would go to Windows as itself and come back as "&quot;", so
    // such characters cannot take part in a round trip that starts from HTML.
    for (int c = 32; c < 127; ++c)
        if (c != '"' && c != '\'' && c != '&') plainAscii += static_cast<char>(c);
    for (int x = FormatWindows; x <= FormatMacintosh; ++x) {
        for (int y = FormatWindows; y <= FormatMacintosh; ++y) {
            // Above 127 the text holds nothing but the nine of format x. Another high character
            // need not survive: \x84 in Windows text stays \x84 on the way to MS-DOS, but is read
            // there as a umlaut and comes back as \xE4. The ASCII part includes \r and \n, which
            // pass because Convert keeps breaks by default.
            const std::string text = ascii + NineIn(x);
            EXPECT_EQ(Convert(Convert(text, x, y), y, x), text) << x << " " << y;
        }
    }
    for (int x : {FormatWindows, FormatHtml}) {
        const int y = x == FormatWindows ? FormatHtml : FormatWindows;
        std::string text = plainAscii;
        // The first seven columns are the letters; the two quote characters are left out, as in
        // plainAscii.
        for (int row = 0; row < 7; ++row) text += Nine[x - 1][row] + "z";
        EXPECT_EQ(Convert(Convert(text, x, y), y, x), text) << x;
    }
}

class TextFormatTest : public BlockFixture {
protected:
    // Gives one string per message shown, its lines joined with "|". The bar is set only once
    // something has been collected, so an empty first line would leave no trace.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const ShownMessage& m : app.dialogs.shown) {
            std::string t;
            for (const std::string& l : m.lines) t += (t.empty() ? "" : "|") + l;
            out.push_back(t);
        }
        return out;
    }
};

TEST_F(TextFormatTest, TwoBreaksMakeThreeLinesAndEveryLineIsMarked) {
    // Equal formats leave \xE4 as it is, yet its mark "5" must still become "0": the conversion
    // sets the marks of every line anew, not only of those it split.
    SetLines({"a\rb\rc", "\xE4"}, {"55555", "5"});
    RunTextFormatConversion(app, FormatWindows, FormatWindows, BreaksToLines);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "b", "c", "\xE4"}));
    EXPECT_EQ(Marks(), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_TRUE(app.dialogs.shown.empty());

    SetLines({"a\rb\rc"});
    RunTextFormatConversion(app, FormatWindows, FormatWindows, BreaksToBlanks);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a b c"}));
}

TEST_F(TextFormatTest, SameFormatsWithNothingToDoAreRefused) {
    SetLines({"a\rb"});
    // Equal formats together with BreaksKept leave nothing to convert; either a different format
    // or another break mode would be accepted.
    RunTextFormatConversion(app, FormatMsDos, FormatMsDos, BreaksKept);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    const ShownMessage& m = app.dialogs.shown[0];
    EXPECT_EQ(m.kind, 4);
    EXPECT_EQ(m.title, "VRK 0.9724: Fehler");
    EXPECT_EQ(Texts()[0],
              "Die Konvertierung wird nicht durchgef\xFChrt.|Quell- und Zielformat d\xFC"
              "rfen nicht gleich sein, wenn nicht|wenigstens eine zus\xE4tzliche M\xF6glichkeit gew\xE4hlt wurde,|"
              "die zu einer Textver\xE4nderung f\xFChrt!");
    EXPECT_EQ(m.helpCaption, "&Hilfe");
    EXPECT_EQ(m.buttons, (std::vector<std::string>{"&Abbruch"}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a\rb"}));
    // The refusal comes before the text is touched. Compare the test further down, where an
    // accepted conversion that alters no character still sets TextModified.
    EXPECT_FALSE(app.text.TextModified);
}

TEST_F(TextFormatTest, AFullTextKeepsItsBreaksAndSaysHowMany) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    std::vector<std::string> lines(TextStore::LeastMaxLines, "x");
    lines[0] = "a\rb\nc";
    lines[5] = "\r";
    SetLines(lines);
    RunTextFormatConversion(app, FormatWindows, FormatWindows, BreaksToLines);
    EXPECT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
    EXPECT_EQ(app.text.TextLines(1), "a\rb\nc");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_TRUE(app.dialogs.shown[0].alert);
    EXPECT_EQ(app.dialogs.shown[0].kind, 4);
    EXPECT_EQ(Texts()[0], "3 Pseudo-Umbr\xFC" "che konnten nicht gel\xF6st werden,|weil der Speicherplatz nicht "
                          "ausreicht|(zuviele Zeilen)!");
}

TEST_F(TextFormatTest, BreaksBecomeLinesUntilTheStoreIsFull) {
    // Room for two more lines: the first two breaks become lines, wherever
    // they stand, and the rest stay in their lines.
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    std::vector<std::string> lines(TextStore::LeastMaxLines - 2, "x");
    lines[0] = "\x84" "a\rb";
    lines[2] = "c\nd\re";
    // This line stands after the break that fills the store and is still converted to \xF6:
    // running out of room stops the splitting, not the conversion of characters.
    lines[3] = "\x94";
    lines.back() = "f\ng";
    SetLines(lines);
    RunTextFormatConversion(app, FormatMsDos, FormatWindows, BreaksToLines);
    const TextStore& t = app.text;
    ASSERT_EQ(t.LineCount(), TextStore::LeastMaxLines);
    EXPECT_EQ(t.TextLines(1), "\xE4" "a");
    EXPECT_EQ(t.TextLines(2), "b");
    EXPECT_EQ(t.TextLines(3), "x");
    EXPECT_EQ(t.TextLines(4), "c");
    EXPECT_EQ(t.TextLines(5), "d\re");
    EXPECT_EQ(t.TextLines(6), "\xF6");
    // The two new lines push the former last line down by two, to the very end of the full store.
    EXPECT_EQ(t.TextLines(TextStore::LeastMaxLines), "f\ng");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(Texts()[0], "2 Pseudo-Umbr\xFC" "che konnten nicht gel\xF6st werden,|weil der Speicherplatz nicht "
                          "ausreicht|(zuviele Zeilen)!");
}

TEST_F(TextFormatTest, TheTextIsModifiedEvenWhenNothingChanged) {
    SetLines({"abc"});
    // None of the nine characters occurs in "abc", so the text stays equal, but the run counts as
    // an edit.
    RunTextFormatConversion(app, FormatWindows, FormatMacintosh, BreaksKept);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abc"}));
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(TextFormatTest, CharactersOutsideTheTableAreReported) {
    app.settings.GermanUi = false;
    // One unknown character in each line, \xE9 and \x84, so the reported 2 is a sum over lines.
    SetLines({"caf\xE9 \xE4", "\x84"});
    RunTextFormatConversion(app, FormatWindows, FormatMsDos, BreaksKept);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"caf\xE9 \x84", "\x84"}));
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_TRUE(app.dialogs.shown[0].alert);
    EXPECT_EQ(app.dialogs.shown[0].kind, 4);
    EXPECT_EQ(Texts()[0], "2 characters above 127 are not in the table and were left unchanged.");

    // Between equal formats nothing changes meaning: no report.
    app.dialogs.shown.clear();
    // Both unknown characters are still in the text, so the silence comes from the equal formats
    // and not from an absence of such characters.
    RunTextFormatConversion(app, FormatMsDos, FormatMsDos, BreaksToBlanks);
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(TextFormatTest, TheProgressWindowNamesTheDestination) {
    SetLines({"abc"});
    RunTextFormatConversion(app, FormatWindows, FormatMsDos, BreaksKept);
    // The fake host keeps a window's record after it has closed, so title and text can be read
    // here although ProgressOpen is already false.
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_FALSE(host.dialogs[0].modal);
    EXPECT_EQ(host.dialogs[0].dialog->tpl.title, "Text nach MS-DOS (OEM) umwandeln");
    EXPECT_EQ(host.dialogs[0].dialog->Find(IdProgressTitle)->text, "Text wird umgewandelt");
    EXPECT_FALSE(app.dialogs.ProgressOpen);
}

TEST_F(TextFormatTest, TheDialogStartsTheConversionItWasGiven) {
    SetLines({"\x86\x9A\r"});
    // The input is queued before the call because ConvertTextFormat runs the dialog to its end
    // before it returns. List entries count from 0 and formats from 1, hence the minus one.
    host.QueueSelect(511, FormatMacintosh - 1);
    host.QueueSelect(514, FormatMsDos - 1);
    host.QueueClick(522);
    host.QueueClick(IdOk);
    ConvertTextFormat(app);
    // The letters show that both lists were read, Macintosh to MS-DOS; the blank in place of \r
    // shows that button 522 chose BreaksToBlanks.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\x9A\x94 "}));
    // Entry 0 is the options dialog, for it opens before any progress window.
    const FakeDialog& d = *host.dialogs.at(0).dialog;
    EXPECT_EQ(d.tpl.number, 6);
    EXPECT_EQ(d.tpl.title, "Textumwandlung");
    EXPECT_EQ(d.tpl.rect.Width(), 450);
    EXPECT_EQ(d.tpl.rect.Height(), 400);
    EXPECT_EQ(d.Find(511)->items,
              (std::vector<std::string>{"Windows", "MS-DOS", "ATARI ST", "Macintosh", "HTML"}));
    EXPECT_EQ(d.Find(1)->desc.caption, "&Starten");
    EXPECT_NE(d.Find(504), nullptr);
    EXPECT_NE(d.Find(IdHelpButton), nullptr);
}

TEST_F(TextFormatTest, TheDialogStartsOnWindowsAndKeepAndCancelChangesNothing) {
    SetLines({"\xE4"});
    // The step runs while the dialog is open, so it sees the starting choices before any input;
    // its last act is the Cancel that lets ConvertTextFormat return.
    host.QueueStep([](FakeDialog& d, const FakeDialog::Deliver& deliver) {
        EXPECT_EQ(d.GetSelection(511), 0);
        EXPECT_EQ(d.GetSelection(514), 0);
        EXPECT_TRUE(d.GetCheck(523));
        EXPECT_FALSE(d.GetCheck(521));
        d.UserClick(IdCancel, deliver);
    });
    ConvertTextFormat(app);
    // A single dialog means that no progress window was opened, so the conversion did not start.
    EXPECT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\xE4"}));
    EXPECT_FALSE(app.text.TextModified);
}

TEST_F(TextFormatTest, TheEnglishDialogHasOneLineLessAndNoHelpWhenSwitchedOff) {
    app.settings.GermanUi = false;
    app.flags.NoHelp = true;
    host.QueueCancel();
    ConvertTextFormat(app);
    const FakeDialog& d = *host.dialogs.at(0).dialog;
    EXPECT_EQ(d.tpl.title, "Convert text");
    EXPECT_EQ(d.Find(504), nullptr);
    EXPECT_EQ(d.Find(IdHelpButton), nullptr);
    EXPECT_EQ(d.Find(1)->desc.caption, "&Start");
}

}  // namespace
}  // namespace vrk
