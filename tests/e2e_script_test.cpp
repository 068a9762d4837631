// The script format itself, on the real program offscreen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/virtual_clock.h"
#include "tests/scratch_dir.h"
#include "tests/script_runner.h"

namespace vrk::test {
namespace {

TEST(ScriptFormat, LineThatCannotBeCarriedOutStopsTheRunNamingIt) {
    struct Case {
        std::vector<std::string> lines;
        int badLine;
        std::string reason;
    };
    const Case cases[] = {
        {{"dump", "frobnicate 1", "dump"}, 2, "unknown action"},
        {{"# a comment", "", "click 1"}, 3, "no dialog is open"},
        {{"tick 99"}, 1, "no window or dialog has the timer 99"},
        {{"key Hyper+A"}, 1, "unknown modifier Hyper"},
        {{"key Shift+Nothing"}, 1, "unknown key Nothing"},
        {{"type x", "close", "click 12345"}, 3, "no control with the id 12345"},
        {{"type x", "close", "click \"&Vielleicht\""}, 3, "no control with the caption \"&Vielleicht\""},
        {{"type x", "close", "set edit:1 abc"}, 3, "no control edit:1"},
        {{"type x", "close", "mouse down 10 10"}, 3, "a dialog is open"},
        {{"mouse down ten 10"}, 1, "mouse needs an action, X and Y"},
        {{"mouse down 2147483647 2147483647"}, 1, "mouse coordinates lie from -32768 to 32767"},
        {{"dump", "mouse move 10 -32769"}, 2, "mouse coordinates lie from -32768 to 32767"},
        {{"mouse up 32768 10"}, 1, "mouse coordinates lie from -32768 to 32767"},
        {{"dump", "now 2026-02-30 10:00:00"}, 2, "now needs a moment YYYY-MM-DD HH:MM:SS that the calendar has"},
        {{"now 2026-01-01"}, 1, "now needs a moment YYYY-MM-DD HH:MM:SS that the calendar has"},
        {{"now 2026-01-01 25:00:00"}, 1, "now needs a moment YYYY-MM-DD HH:MM:SS that the calendar has"},
        {{"key 256"}, 1, "unknown key 256"},
        {{"key 00"}, 1, "unknown key 00"},
        {{"key 0255"}, 1, "unknown key 0255"},
        {{"key 25x"}, 1, "unknown key 25x"},
        {{"clip ok\xFF"}, 1, "the text is not valid UTF-8"},
        {{"clip \xED\xA0\x80"}, 1, "the text is not valid UTF-8"},  // a surrogate
        {{"type \xC3"}, 1, "the text is not valid UTF-8"},
        {{"resize 1025 700"}, 1, "the size is larger than the screen (1024 x 768)"},
        {{"resize 500 769"}, 1, "the size is larger than the screen (1024 x 768)"},
        {{"resize 2147483647 2147483647"}, 1, "the size is larger than the screen (1024 x 768)"},
    };
    for (const Case& c : cases) {
        const ScriptRun run = RunScript(c.lines);
        SCOPED_TRACE(c.lines.back());
        EXPECT_EQ(run.exitCode, 2);
        const std::string expected = "vrk: script line " + std::to_string(c.badLine) + ": " + c.reason + ": " +
                                     c.lines[static_cast<std::size_t>(c.badLine - 1)] + "\n";
        EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
        // The actions before the bad line ran, the ones after did not.
        EXPECT_EQ(run.dumps.size(), c.lines[0] == "dump" ? 1u : 0u);
    }
}

// The farthest coordinates a mouse message carries reach the program
// without a fault (the sanitizer build reports any).
TEST(ScriptFormat, MouseAtTheFarthestCoordinatesIsCarriedOut) {
    const ScriptRun run = RunScript({"type abc", "mouse down 32767 -32768", "mouse move -32768 32767",
                                     "mouse up -32768 -32768", "mouse dbl 32767 32767", "mouse up 32767 32767",
                                     "dump"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), std::vector<std::string>{"abc"});
}

TEST(ScriptFormat, EndOfScriptEndsTheRunLikeQuit) {
    const ScriptRun run = RunScript({"type abc", "dump"});
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.dumps.size(), 1u);
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), std::vector<std::string>{"abc"});
    // No quit question, and the settings file is not written.
    EXPECT_EQ(run.dumps[0]["dialog"].kind, JsonValue::Kind::Null);
    EXPECT_EQ(run.WindowsFile("VRK.INI"), "");
}

TEST(ScriptFormat, MissingScriptFileIsAnError) {
    ScriptOptions options;
    options.args = {"--script", "/nonexistent/vrk-script.txt"};
    const ScriptRun run = RunScript({}, options);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot read the script /nonexistent/vrk-script.txt"), std::string::npos) << run.err;
}

TEST(ScriptFormat, TypedTextWithEscapesAndUmlautsReachesTheText) {
    const ScriptRun run = RunScript({
        "type ab\\\\c\\rde",
        "dump",
        "type \xC3\xA4\xC3\xB6\xC3\x9F \\n",  // UTF-8 "äöß"
        "dump",
        "chars 13 65 228",
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.dumpError;
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), (std::vector<std::string>{"ab\\c", "de"}));
    EXPECT_EQ(run.dumps[1]["lines"][1].Str(), "de\xC3\xA4\xC3\xB6\xC3\x9F ");
    EXPECT_EQ(run.dumps[2]["lines"][2].Str(), "A\xC3\xA4");
    EXPECT_EQ(run.dumps[2]["CursorLine"].Int(), 3);
    EXPECT_EQ(run.dumps[2]["CursorCol"].Int(), 3);
}

TEST(ScriptFormat, TextTheProgramCannotHoldIsRefused) {
    const ScriptRun run = RunScript({"type \xE2\x82\xAC\xE2\x98\x83"});  // the euro sign is cp1252, the snowman not
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("script line 1: the text holds a character"), std::string::npos) << run.err;
}

TEST(ScriptFormat, KeysReachTheProgramAsAKeyboardSendsThem) {
    const ScriptRun run = RunScript({
        "type abc",
        "key Left",
        "key Left",
        "key X",        // a letter key types its small letter
        "key Shift+Y",  // and with Shift the capital
        "key Ctrl+J",   // with Ctrl nothing is typed
        "key Alt+W",    // nor with Alt (Alt+Q types the at sign as AltGr+Q does)
        "dump",
        "key Home",
        "key 13",  // Enter by its virtual-key code
        "dump",
        "key Shift+1",  // the symbols of a US keyboard
        "key 190",      // the full stop key by its code
        "key 97",       // the 1 of the numeric pad
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.dumpError;
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), std::vector<std::string>{"axYbc"});
    EXPECT_EQ(run.dumps[0]["CursorCol"].Int(), 4);
    EXPECT_EQ(run.dumps[1]["lines"].Strings(), (std::vector<std::string>{"", "axYbc"}));
    EXPECT_EQ(run.dumps[1]["CursorLine"].Int(), 2);
    EXPECT_EQ(run.dumps[2]["lines"].Strings(), (std::vector<std::string>{"", "!.1axYbc"}));
}

TEST(ScriptFormat, DialogIsWorkedByCaptionAndById) {
    const ScriptRun run = RunScript({
        "type x",
        "close",  // the close box asks the quit question
        "dump",
        "click \"&Nein\"",
        "dump",
        "close",
        "click 30092",  // "&Ja" by its id: the program ends
        "dump",
    });
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u) << run.dumpError;

    const JsonValue& dialog = run.dumps[0]["dialog"];
    ASSERT_FALSE(dialog.IsNull());
    EXPECT_EQ(dialog["title"].Str(), "VRK 0.9724: Warnung");
    std::vector<std::string> buttons;
    for (const JsonValue& c : dialog["controls"].items)
        if (c["class"].Str() == "button" && c["visible"].Bool()) buttons.push_back(c["text"].Str());
    EXPECT_EQ(buttons, (std::vector<std::string>{"&Hilfe", "&Nein", "&Ja", "&Sichern"}));

    EXPECT_TRUE(run.dumps[1]["dialog"].IsNull());
    ASSERT_EQ(run.dumps[1]["messages"].size(), 1u);
    EXPECT_EQ(run.dumps[1]["messages"][0]["answer"].Int(), 1);
    EXPECT_EQ(run.dumps[1]["lines"].Strings(), std::vector<std::string>{"x"});
}

TEST(ScriptFormat, DialogKeysGoToTheDialog) {
    // Escape and the dialog's close box cancel the quit question; the
    // letter of "&Nein", with Alt or alone, presses that button.
    const ScriptRun run = RunScript({"close", "key Escape", "dump", "close", "close", "dump", "close", "key N",
                                     "dump", "close", "key Alt+N", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 4u) << run.dumpError;
    for (const JsonValue& dump : run.dumps) {
        EXPECT_TRUE(dump["dialog"].IsNull());
        EXPECT_EQ(dump["lines"].Strings(), std::vector<std::string>{""});
    }
    EXPECT_LT(run.dumps[0]["messages"][0]["answer"].Int(), 0);
    EXPECT_LT(run.dumps[1]["messages"][0]["answer"].Int(), 0);
    EXPECT_EQ(run.dumps[2]["messages"][0]["answer"].Int(), 1);
    EXPECT_EQ(run.dumps[3]["messages"][0]["answer"].Int(), 1);
}

// The width and height in a PNG file's header; {0, 0} when it is no PNG.
std::pair<int, int> PngSize(const std::string& png) {
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0) return {0, 0};
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    return {be32(16), be32(20)};
}

TEST(ScriptFormat, ScreenshotWritesAPngOfTheMainWindowOrTheDialog) {
    const ScriptRun run = RunScript({"type Hallo", "screenshot main.png", "close", "screenshot dialog.png"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The main window is 60 pixels smaller than the 1024 x 768 screen; the
    // quit question's client area is 505 x 218.
    EXPECT_EQ(PngSize(run.WorkFile("main.png")), std::make_pair(964, 708));
    EXPECT_EQ(PngSize(run.WorkFile("dialog.png")), std::make_pair(505, 218));
}

TEST(ScriptFormat, ScreenshotThatCannotBeWrittenFailsTheLine) {
    std::vector<std::string> places = {
        "missing/shot.png",    // a directory that does not exist
        ".",                   // a directory itself
        "/proc/vrk-shot.png",  // places nobody may write to
        "/sys/vrk-shot.png",
        "/dev/full",           // opens, but the writing fails
    };
    // Read-only rights stop everyone but the superuser.
    ScratchDir readOnly;
    std::filesystem::permissions(readOnly.Dir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (geteuid() != 0) places.push_back(readOnly.Path("shot.png"));
    for (const std::string& place : places) {
        SCOPED_TRACE(place);
        const ScriptRun run = RunScript({"dump", "screenshot " + place, "dump"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("vrk: script line 2: cannot write the picture"), std::string::npos) << run.err;
        EXPECT_EQ(run.dumps.size(), 1u);
    }
    std::filesystem::permissions(readOnly.Dir(), std::filesystem::perms::owner_all);
}

TEST(ScriptFormat, KeyByAnyVirtualKeyCode) {
    // Codes without a key of their own reach the program and type nothing;
    // a single digit is the digit's key, "07" the code 7.
    const ScriptRun run = RunScript({"key 255", "key 07", "key 108", "key 233", "key 7", "key 055", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u) << run.dumpError;
    EXPECT_EQ(run.dumps[0]["lines"].Strings(), std::vector<std::string>{"77"});
}

TEST(ScriptFormat, ResizeGivesTheClientAreaItsSize) {
    const ScriptRun run = RunScript({"resize 500 300", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 1u);
    const JsonValue& d = run.dumps[0];
    // The text area lies between the 26-pixel toolbar and the 21-pixel status line.
    EXPECT_EQ(d["VisibleLines"].Int(), (300 - 26 - 21) / d["LineHeight"].Int());
}

TEST(ScriptFormat, TickDeliversTheTimerUnderTheVirtualClock) {
    // Timer 6 counts the minutes down to the autosave (on, every 10 minutes).
    const ScriptRun run = RunScript({"tick 6", "dump", "tick 6 2", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dumps[0]["status"]["message"].Str(), "Noch 9 Minuten bis AUTOSAVE");
    EXPECT_EQ(run.dumps[1]["status"]["message"].Str(), "Noch 7 Minuten bis AUTOSAVE");
}

TEST(ScriptFormat, NowSetsTheClockAndTicksMoveItOn) {
    const ScriptRun run = RunScript({
        "now 2026-02-28 23:55:30",
        "dump",
        "tick 6 10",  // ten of the minute timer
        "dump",
        "tick 3 30",  // thirty of the one-second timer
        "close",      // the quit question
        "click 30001",  // its picture rests for three seconds on a timer of its own
        "tick 5",
        "dump",
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.dumpError;
    EXPECT_EQ(run.dumps[0]["now"]["time"].Str(), "2026-02-28 23:55:30");
    EXPECT_EQ(run.dumps[0]["now"]["weekday"].Int(), 6);
    EXPECT_EQ(run.dumps[1]["now"]["time"].Str(), "2026-03-01 00:05:30");
    EXPECT_EQ(run.dumps[1]["now"]["weekday"].Int(), 0);
    EXPECT_FALSE(run.dumps[2]["dialog"].IsNull());
    EXPECT_EQ(run.dumps[2]["now"]["time"].Str(), "2026-03-01 00:06:03");
}

TEST(ScriptFormat, WithoutNowTheClockIsTheRealOne) {
    const ScriptRun run = RunScript({"dump", "tick 6 10", "dump"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u) << run.dumpError;
    DateTime before, after;
    ASSERT_TRUE(ParseDateTime(run.dumps[0]["now"]["time"].Str(), before));
    ASSERT_TRUE(ParseDateTime(run.dumps[1]["now"]["time"].Str(), after));
    EXPECT_GE(before.year, 2024);
    // Ten ticks of the minute timer do not move the real clock by ten minutes.
    VirtualClock clock;
    clock.Set(before);
    clock.Advance(5 * 60000);
    EXPECT_LT(FormatDateTime(after), FormatDateTime(clock.Now()));
}

}  // namespace
}  // namespace vrk::test
