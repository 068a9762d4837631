// How a file's form is told from its bytes, and that a file loaded and
// saved again gives back its bytes in every form.
#include "files/file_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/load_text.h"
#include "files/open_commands.h"
#include "files/save_text.h"
#include "platform/charset.h"
#include "tests/load_fixture.h"

namespace vrk {
namespace {

using Lines = std::vector<std::string>;

// Filled by position, both in the case tables and in Tell's return, and five bools convert into
// one another without complaint. A field added or moved here has to move in each row and in Tell
// as well.
struct Told {
    bool utf8, bom, foreign, crlf, finalBreak;
};

// Feeds the bytes to one scanner in pieces of `chunk` bytes, so the scanner has to carry a cut
// sequence or a CR LF pair over to the next call. With a chunk of 2, "abc\xC3" arrives as "ab" and
// "c\xC3". `chunk` must not be 0, or the loop never ends; substr shortens the last piece by
// itself. Empty bytes mean no Feed call at all. The default FileForm supplies the line ends where
// the text has none, hence crlf true for "empty".
Told Tell(const std::string& bytes, std::size_t chunk) {
    FormScanner scan;
    for (std::size_t at = 0; at < bytes.size(); at += chunk) scan.Feed(std::string_view(bytes).substr(at, chunk));
    const FileForm f = scan.Form(FileForm{});
    return {f.utf8, f.bom, scan.HasForeignCharacters(), f.crlf, f.finalBreak};
}

TEST(FileFormDetection, EncodingLineEndsAndFinalBreakHoweverTheChunksFall) {
    struct Case {
        const char* what;
        std::string bytes;
        Told told;
    };
    // Some literals are split, as in "\x9F" "e", because a hex escape swallows each hex digit that
    // follows it, and e and b are such digits. Rows with broken UTF-8 expect plain cp1252 without
    // the foreign mark; that mark is for valid sequences whose character cp1252 lacks, and then
    // utf8 and bom are both expected false, even after a leading byte-order mark.
    const Case cases[] = {
        {"ASCII only is cp1252", "plain text\n", {false, false, false, false, true}},
        {"valid UTF-8 with umlauts", "Gr\xC3\xBC\xC3\x9F" "e\r\n", {true, false, false, true, true}},
        {"three- and four-byte sequences cp1252 has", "\xE2\x82\xAC \xE2\x80\x9E\n", {true, false, false, false, true}},
        {"invalid UTF-8 is cp1252", "K\xE4se\nund Gr\xFC\xDF" "e\n", {false, false, false, false, true}},
        {"valid but a stray byte later", "\xC3\xA4 ok\n\xE4 nicht\n", {false, false, false, false, true}},
        {"a byte-order mark before ASCII", "\xEF\xBB\xBFtext\n", {true, true, false, false, true}},
        {"a byte-order mark alone", "\xEF\xBB\xBF", {true, true, false, true, false}},
        {"overlong slash", "a\xC0\xAF" "b\n", {false, false, false, false, true}},
        {"overlong three-byte form", "\xE0\x80\xAF\n", {false, false, false, false, true}},
        {"overlong four-byte form", "\xF0\x80\x80\xAF\n", {false, false, false, false, true}},
        {"a surrogate", "\xED\xA0\x80\n", {false, false, false, false, true}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80\n", {false, false, false, false, true}},
        {"a sequence cut off at the end", "abc\xC3", {false, false, false, true, false}},
        // Foreign characters: the form is cp1252, the bytes as they are.
        {"Greek is foreign to cp1252", "\xCE\xB1\xCE\xB2\n", {false, false, true, false, true}},
        {"U+0080 is foreign, U+0081 is not", "\xC2\x80\n", {false, false, true, false, true}},
        {"the five undefined bytes as C1 controls", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\n", {true, false, false, false, true}},
        {"a byte-order mark later in the text is foreign", "a\xEF\xBB\xBF\n", {false, false, true, false, true}},
        {"a byte-order mark and Greek", "\xEF\xBB\xBF\xCE\xB1\n", {false, false, true, false, true}},
        {"mixed line ends count as CR LF", "a\nb\r\nc\n", {false, false, false, true, true}},
        {"a CR alone is no line end", "a\rb\n", {false, false, false, false, true}},
        {"no final break", "a\nb", {false, false, false, false, false}},
        {"empty", "", {false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        // Chunks of one byte cut every multi-byte sequence and every CR LF apart, chunks of two
        // cut them or not depending on their offset, and 1 << 20 hands over each of these short
        // texts whole. The answers must be the same for all three.
        for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{1} << 20}) {
            SCOPED_TRACE(std::string(c.what) + ", chunks of " + std::to_string(chunk));
            const Told t = Tell(c.bytes, chunk);
            EXPECT_EQ(t.utf8, c.told.utf8);
            EXPECT_EQ(t.bom, c.told.bom);
            EXPECT_EQ(t.foreign, c.told.foreign);
            EXPECT_EQ(t.crlf, c.told.crlf);
            EXPECT_EQ(t.finalBreak, c.told.finalBreak);
        }
    }
}

// The text kept while scanning, whichever way the decoder took (sixteen
// bytes at a time or character by character), is the one the plain
// converter gives: mixes of ASCII, umlauts, U+00A0, the undefined bytes'
// characters, three-byte characters and lead bytes at every position of a
// block.
TEST(FileFormDetection, KeptTextIsThePlainConversionWhereverTheSequencesFall) {
    // The pieces are 1, 2, 3 and 8 bytes long, so a random mix shifts the sequences to varying
    // offsets. Each piece must have a cp1252 character, since the test stops where Utf8ToAnsi
    // fails.
    const std::vector<std::string> pieces = {"a",          " ",        "\n",       "\xC3\xA4", "\xC3\x9F",
                                             "\xC3\x84",   "\xC2\xA0", "\xC2\xBF", "\xC2\x81", "\xE2\x82\xAC",
                                             "\xC3\xBF",   "xyz12345"};
    // A fixed seed gives the same texts on each run, so the round number in a failure message is
    // enough to find the text again.
    unsigned seed = 12345;
    // A linear congruential generator: unsigned arithmetic wraps without error, and the result is
    // taken from the upper bits, 0 to 32767, because the low bits of such a generator repeat after
    // short periods.
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string utf8 = "\xC3\xA4";  // at least one sequence: a UTF-8 text
        const int count = static_cast<int>(next() % 80);
        for (int k = 0; k < count; ++k) utf8 += pieces[next() % pieces.size()];
        std::string plain;
        ASSERT_TRUE(Utf8ToAnsi(utf8, plain));
        // The text starts with two bytes, so its size is never 0 as a chunk. Pieces of 7 are too
        // short for a sixteen-byte block and cut sequences apart, while a full piece of 64 has
        // room for four blocks.
        for (std::size_t chunk : {utf8.size(), std::size_t{7}, std::size_t{64}}) {
            FormScanner scan;
            // Asked for before the first Feed, so that the text is kept from its first byte. The
            // longest text here has 2 + 79 * 8 = 634 bytes, far below the number given.
            scan.KeepText(1 << 20);
            for (std::size_t at = 0; at < utf8.size(); at += chunk)
                scan.Feed(std::string_view(utf8).substr(at, chunk));
            std::string kept;
            ASSERT_TRUE(scan.TakeText(kept)) << round;
            ASSERT_EQ(kept, plain) << "round " << round << ", chunks of " << chunk;
        }
    }
}

TEST(FileFormDetection, AFileWithoutLineBreaksTakesTheGivenLineEnds) {
    FormScanner scan;
    scan.Feed("eine Zeile");
    FileForm lf;
    // The default form has crlf true, as the last check shows, so the flag is cleared to get a
    // form that differs. The same scanner is then asked twice, and only the form handed in decides
    // the answer.
    lf.crlf = false;
    EXPECT_FALSE(scan.Form(lf).crlf);
    EXPECT_TRUE(scan.Form(FileForm{}).crlf);
}

TEST(FileFormDetection, NewTextFormsFromTheSetting) {
    struct Case {
        const char* value;
        const char* name;
        bool utf8, crlf;
    };
    // Blanks around the value and its case do not matter, so " ansi crlf " is ANSI CRLF. Anything
    // else unknown falls back to UTF-8 LF as a whole: "ANSI CR LF" does not keep its ANSI half.
    const Case cases[] = {
        {"UTF-8 LF", "UTF-8 LF", true, false},   {"UTF-8 CRLF", "UTF-8 CRLF", true, true},
        {"ANSI CRLF", "ANSI CRLF", false, true}, {"ANSI LF", "ANSI LF", false, false},
        {" ansi crlf ", "ANSI CRLF", false, true}, {"UTF-16", "UTF-8 LF", true, false},
        {"", "UTF-8 LF", true, false},           {"ANSI CR LF", "UTF-8 LF", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NewTextFormName(c.value), c.name);
        const FileForm f = NewTextForm(c.value);
        EXPECT_EQ(f.utf8, c.utf8);
        EXPECT_EQ(f.crlf, c.crlf);
        EXPECT_FALSE(f.bom);
        EXPECT_TRUE(f.finalBreak);
    }
}

// Each TEST_F gets a new object of this class, so settings, text and queued clicks of one test do
// not reach the next. Within a test they last, which matters to the loops over cases.
class FileFormRoundTrip : public LoadFixture, public ::testing::Test {};

// 65 535 bytes of lines, then an umlaut whose two bytes the first read of
// 64 KiB cuts apart.
std::string UmlautAcrossTheFirstRead() {
    std::string bytes;
    // 655 lines of 100 bytes make 65 500, and 35 more letters 65 535. The byte \xC3 is thus the
    // last of the first 65 536 and \xA4 the first of the next read. Changing any of these counts
    // moves the umlaut off the boundary.
    for (int i = 0; i < 655; ++i) bytes += std::string(99, 'a') + "\n";
    return bytes + std::string(35, 'a') + "\xC3\xA4\n" + "ende \xE2\x82\xAC\n";
}

TEST_F(FileFormRoundTrip, ALoadedFileSavedAgainGivesBackItsBytes) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string answer;  // the caption clicked in a question, "" for none
        Lines lines;         // the text in memory (cp1252); empty: not checked
        bool utf8, bom, crlf, finalBreak;
        std::string saved = "";  // what the save writes, when not the bytes themselves
    };
    // The line has MaxLineWidth characters but twice as many bytes. It must load unshortened and
    // without a question, so the width has to be measured in characters of the converted text, not
    // in bytes of the file.
    const std::string longUtf8 = [] {
        std::string s;
        for (int i = 0; i < TextStore::MaxLineWidth; ++i) s += "\xC3\xA4";
        return s + "\n";
    }();
    // Texts with a NUL are built with an explicit length, since a plain literal would end at the
    // NUL. The empty file and the lone byte-order mark expect LF here but CR LF in the scanner's
    // table above: a load takes missing line ends from the setting for new texts, not from a
    // default FileForm.
    const Case cases[] = {
        {"UTF-8 LF", "Gr\xC3\xBC\xC3\x9F" "e\nzweite Zeile\n", "", {"Gr\xFC\xDF" "e", "zweite Zeile"}, true, false, false, true},
        {"UTF-8 CR LF", "K\xC3\xA4se\r\n\xE2\x82\xAC 5\r\n", "", {"K\xE4se", "\x80 5"}, true, false, true, true},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF\xC3\xB6l\r\n", "", {"\xF6l"}, true, true, true, true},
        {"a byte-order mark alone", "\xEF\xBB\xBF", "", {""}, true, true, false, false},
        {"cp1252 CR LF", "K\xE4se\r\n\x80\x81\r\n", "", {"K\xE4se", "\x80\x81"}, false, false, true, true},
        {"cp1252 LF", "K\xE4se\nzwei\n", "", {"K\xE4se", "zwei"}, false, false, false, true},
        {"a NUL byte", std::string("a\0b\n", 4), "", {std::string("a\0b", 3)}, false, false, false, true},
        {"a NUL byte in UTF-8", std::string("\xC3\xA4\0\n", 4), "", {std::string("\xE4\0", 2)}, true, false, false, true},
        {"no final line break", "eins\nzwei", "&OK", {"eins", "zwei"}, false, false, false, false},
        {"UTF-8 without a final line break", "eins\r\nzw\xC3\xA4i", "&OK", {"eins", "zw\xE4i"}, true, false, true, false},
        {"a CR before the last byte", "eins\nzwei\rx", "", {"eins", "zwei\rx"}, false, false, false, false},
        {"characters cp1252 lacks, loaded as bytes", "\xCE\xB1\xCE\xB2 \xC3\xA4\n", "&Laden",
         {"\xCE\xB1\xCE\xB2 \xC3\xA4"}, false, false, false, true},
        {"the five undefined bytes in UTF-8", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\n", "",
         {"\x81\x8D\x8F\x90\x9D"}, true, false, false, true},
        {"an empty file", "", "", {""}, false, false, false, false},
        {"only a line break", "\n", "", {""}, false, false, false, true},
        {"an umlaut cut apart by the first read", UmlautAcrossTheFirstRead(), "", {}, true, false, false, true},
        {"a line of the widest width in umlauts", longUtf8, "", {std::string(TextStore::MaxLineWidth, '\xE4')},
         true, false, false, true},
        {"mixed line ends", "a\nb\r\n", "", {"a", "b"}, false, false, true, true, "a\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = dir.Write("in.txt", c.bytes);
        // The click has to be waiting before the load starts, because the question comes up while
        // LoadTextFile runs.
        if (!c.answer.empty()) host.QueueClickCaption(c.answer);
        LoadTextFile(app, name);
        if (!c.lines.empty()) {
            EXPECT_EQ(Text(), c.lines);
        }
        const FileForm& f = app.file.Form;
        EXPECT_EQ(f.utf8, c.utf8);
        EXPECT_EQ(f.bom, c.bom);
        EXPECT_EQ(f.crlf, c.crlf);
        EXPECT_EQ(f.finalBreak, c.finalBreak);
        EXPECT_EQ(Shown().size(), c.answer.empty() ? 0u : 1u);
        ASSERT_TRUE(WriteTextFile(app, dir.Path("out.txt")));
        // An empty `saved` stands for "the same bytes". Only the mixed file differs: one CR LF
        // makes the whole form CR LF, so "a\nb\r\n" is written as "a\r\nb\r\n".
        EXPECT_EQ(dir.Read("out.txt"), c.saved.empty() ? c.bytes : c.saved);
    }
}

// A file with more lines than the store holds is told by the part a
// partial load reads. What lies beyond may say otherwise (a cp1252 byte in
// a UTF-8 text, a CR LF among LF lines): the kept lines are still the
// file's own, and saved they give back the bytes they came from.
TEST_F(FileFormRoundTrip, APartialLoadTellsTheFormFromWhatItReadsAndSavesTheKeptBytes) {
    // The smallest limit the store allows keeps the generated files as short as a partial load
    // permits.
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    struct Case {
        const char* what;
        std::string line, beyond, last;  // a line of what is read, the line far beyond it, the file's end
        bool utf8, crlf, finalBreak;
        int questions;
    };
    const Case cases[] = {
        {"UTF-8, a cp1252 byte beyond", "Gr\xC3\xBC\xC3\x9F" "e\n", "K\xE4se\n", "x\n", true, false, true, 1},
        {"cp1252, UTF-8 beyond", "Gr\xFC\xDF" "e\n", "K\xC3\xA4se\n", "x\n", false, false, true, 1},
        {"ASCII, umlauts beyond", "Gruesse\n", "K\xC3\xA4se\n", "x\n", false, false, true, 1},
        {"UTF-8, Greek beyond", "Gr\xC3\xBC\xC3\x9F" "e\n", "\xCE\xB1\xCE\xB2\n", "x\n", true, false, true, 1},
        {"LF, a CR LF beyond", "Gr\xC3\xBC\xC3\x9F" "e\n", "K\xC3\xA4se\r\n", "x\n", true, false, true, 1},
        {"CR LF, an LF beyond", "Gr\xC3\xBC\xC3\x9F" "e\r\n", "K\xC3\xA4se\n", "x\r\n", true, true, true, 1},
        // Whether the last line has a break, the file's last byte tells.
        {"no final break", "Gr\xC3\xBC\xC3\x9F" "e\n", "K\xC3\xA4se\n", "x", true, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string kept;
        for (int i = 0; i < TextStore::LeastMaxLines; ++i) kept += c.line;
        // Filled up with the same line until it is 1 MiB past the kept lines and the look-ahead,
        // so that `beyond` lies outside the part that tells the form. A larger
        // PartialLoadLookAhead moves it along.
        std::string bytes = kept;
        while (bytes.size() < kept.size() + PartialLoadLookAhead + (1 << 20)) bytes += c.line;
        bytes += c.beyond + c.line + c.last;
        const std::string name = dir.Write("gross.txt", bytes);
        // Clicks are used up in the order queued, and the question about the missing final break
        // comes before the one about the partial load. The closing message about what was lost
        // gets no click.
        if (c.questions == 2) host.QueueClickCaption("&OK");
        host.QueueClickCaption("&Laden");
        LoadTextFile(app, name);
        EXPECT_EQ(Shown().size(), static_cast<std::size_t>(c.questions) + 1);  // and what was lost
        ASSERT_EQ(app.text.LineCount(), TextStore::LeastMaxLines);
        const std::string bare = c.line.substr(0, c.line.find_first_of("\r\n"));
        std::string first = bare;
        if (c.utf8) {
            ASSERT_TRUE(Utf8ToAnsi(bare, first));
        }
        EXPECT_EQ(app.text.TextLines(1), first);
        EXPECT_EQ(app.text.TextLines(TextStore::LeastMaxLines), first);
        const FileForm& f = app.file.Form;
        EXPECT_EQ(f.utf8, c.utf8);
        EXPECT_EQ(f.crlf, c.crlf);
        EXPECT_EQ(f.finalBreak, c.finalBreak);
        // `kept` ends with a line break, but a text whose form has no final break is saved without
        // one, so the two cannot be compared in that case.
        if (!c.finalBreak) continue;
        ASSERT_TRUE(WriteTextFile(app, dir.Path("out.txt")));
        EXPECT_EQ(dir.Read("out.txt"), kept);
    }
}

TEST_F(FileFormRoundTrip, ForeignCharactersAskFirstAndCancelLeavesTheTextAsItWas) {
    SetLines({"bleibt", "wie es ist"});
    app.text.CurrentFileName = "/alt/brief.txt";
    app.text.TextModified = true;
    app.text.EditCount = 3;
    app.text.CursorLine = 2;
    app.file.Form = NewTextForm("ANSI LF");
    app.file.LoadedAt = "gestern";
    const std::string name = dir.Write("griechisch.txt", "\xCE\xB1\xCE\xB2\n");
    host.QueueClickCaption("&Abbruch");
    LoadTextFile(app, name);
    // An ASSERT, not an EXPECT, because the next line takes element 0, which must exist.
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    const ShownMessage& m = app.dialogs.shown[0];
    EXPECT_EQ(m.kind, 2);
    EXPECT_NE(m.title.find("Warnung"), std::string::npos);
    EXPECT_EQ(m.lines, (Lines{"Die Datei enth\xE4lt Zeichen, die VRK nicht darstellen kann.",
                              "Als Bytes laden? Beim Sichern bleibt jedes Byte erhalten."}));
    EXPECT_EQ(m.buttons, (Lines{"&Laden", "&Abbruch"}));
    EXPECT_EQ(Text(), (Lines{"bleibt", "wie es ist"}));
    EXPECT_EQ(app.text.CurrentFileName, "/alt/brief.txt");
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_EQ(app.text.EditCount, 3);
    EXPECT_EQ(app.text.CursorLine, 2);
    EXPECT_EQ(app.file.Form, NewTextForm("ANSI LF"));
    EXPECT_EQ(app.file.LoadedAt, "gestern");
    // The list of shown messages grows with each load. Without this the English run would find
    // two, and element 0 would still be the German one.
    app.dialogs.shown.clear();

    // The same in English.
    app.settings.GermanUi = false;
    host.QueueClickCaption("&Cancel");
    LoadTextFile(app, name);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].lines,
              (Lines{"The file holds characters VRK cannot show.", "Load it as bytes? Saving keeps every byte."}));
    EXPECT_EQ(app.dialogs.shown[0].buttons, (Lines{"&Load", "&Cancel"}));
    EXPECT_EQ(Text(), (Lines{"bleibt", "wie es ist"}));
}

// Opened by name, the text keeps its own file's name, title and facts
// too, so that a save cannot go into the file that was not loaded.
TEST_F(FileFormRoundTrip, CancellingTheQuestionOfAnOpenKeepsTheTextsFile) {
    const std::string own = dir.Write("brief.txt", "bleibt\n");
    LoadNamedFile(app, own, false);
    // Title and stamp are noted after the first load, when they belong to the text's own file.
    // Both passes below compare with them, so the second also shows that the first left nothing
    // behind.
    const std::string title = host.WindowTitle(app.mainWnd);
    const DiskStamp stamp = app.file.diskStamp;
    const std::string greek = dir.Write("griechisch.txt", "\xCE\xB1\xCE\xB2\n");
    for (bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "the open command" : "a name given");
        host.QueueClickCaption("&Abbruch");
        if (dialog) {
            // OpenCommand takes no file name as an argument; the pending name is how it learns
            // which file is meant.
            app.file.PendingFileName = greek;
            OpenCommand(app, false, true);
        } else {
            LoadNamedFile(app, greek, false);
        }
        EXPECT_EQ(Text(), (Lines{"bleibt"}));
        EXPECT_EQ(app.text.CurrentFileName, own);
        EXPECT_EQ(app.file.ShortFileName, own);
        EXPECT_EQ(host.WindowTitle(app.mainWnd), title);
        EXPECT_TRUE(app.file.diskStamp == stamp);
    }
    // Saved now, the text goes into its own file; the other stays.
    ASSERT_TRUE(WriteTextFile(app, app.text.CurrentFileName));
    EXPECT_EQ(dir.Read("griechisch.txt"), "\xCE\xB1\xCE\xB2\n");
}

TEST_F(FileFormRoundTrip, NewTextsTakeTheFormOfTheSetting) {
    // The setting must be in place before NewText, which takes the form from it at that moment.
    // The second half changes the setting and calls NewText again for the same reason.
    app.settings.NeueTexte = "ANSI CRLF";
    NewText(app);
    EXPECT_EQ(app.file.Form, NewTextForm("ANSI CRLF"));
    SetLines({"K\xE4se", ""});
    ASSERT_TRUE(WriteTextFile(app, dir.Path("a.txt")));
    // Two lines give two breaks: the empty second line is written as a CR LF of its own, because
    // the form of a new text has a final break.
    EXPECT_EQ(dir.Read("a.txt"), "K\xE4se\r\n\r\n");

    app.settings.NeueTexte = "UTF-8 LF";
    NewText(app);
    SetLines({"K\xE4se", ""});
    ASSERT_TRUE(WriteTextFile(app, dir.Path("b.txt")));
    EXPECT_EQ(dir.Read("b.txt"), "K\xC3\xA4se\n\n");
}

TEST_F(FileFormRoundTrip, AFileWithoutLineBreaksTakesTheLineEndsOfNewTexts) {
    app.settings.NeueTexte = "UTF-8 CRLF";
    const std::string name = dir.Write("eine.txt", "eine\rZeile");
    host.QueueClickCaption("&OK");
    LoadTextFile(app, name);
    // A lone CR is no line end, so the file has no line break and takes CR LF from the setting.
    // The encoding is not taken from there: ASCII bytes are told as cp1252 even though new texts
    // would be UTF-8.
    EXPECT_FALSE(app.file.Form.utf8);
    EXPECT_TRUE(app.file.Form.crlf);
    EXPECT_FALSE(app.file.Form.finalBreak);
}

TEST_F(FileFormRoundTrip, SaveBlockAsWritesTheTextsEncodingAndLineEnds) {
    const std::string name = dir.Write("in.txt", "K\xC3\xA4se\nBrot\n");
    LoadTextFile(app, name);
    TextStore& t = app.text;
    // Lines and columns count from 1 and the ends are included, and the block is a rectangle:
    // columns 2 to 3 of "K\xE4se" and "Brot" are "\xE4s" and "ro". The umlaut is one column in
    // memory and becomes two bytes again in the file.
    t.BlockStartLine = 1;
    t.BlockEndLine = 2;
    t.BlockStartCol = 2;
    t.BlockEndCol = 3;
    t.BlockActive = true;
    WriteBlockFile(app, dir.Path("block.txt"));
    EXPECT_EQ(dir.Read("block.txt"), "\xC3\xA4s\nro\n");
}

}  // namespace
}  // namespace vrk
