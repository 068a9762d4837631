// Highlighting through the real program in script mode with the shipped
// templates: a C file chosen by its extension (the defaults, without a
// settings file), typing, F4, Save as under another language's extension,
// and the syntax dialog's pick and cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/script_runner.h"

namespace vrk::test {
namespace {

ScriptOptions WithCFile() {
    ScriptOptions options;
    options.withResources = true;
    options.workFiles = {{"prog.c", "int main;\n"}};
    options.args = {"prog.c"};
    return options;
}

TEST(SyntaxScript, ACFileOpensColouredAndTypingSaveAsAndTheDialogChangeTheTemplate) {
    const ScriptRun run = RunScript(
        {"dump", "key End", "type  if", "dump", "key F4", "dump", "cmd 106", "set 1152 prog.py", "click 1", "dump",
         "cmd 350", "select 803 Shell", "click 2", "dump"},
        WithCFile());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 5u);
    const JsonValue& opened = run.dumps[0];
    EXPECT_EQ(opened["template"]["active"].Str(), "C/C++");
    EXPECT_EQ(opened["marks"][0].Str(), "111000002");
    EXPECT_FALSE(opened["template"]["disabled"].Bool());
    EXPECT_TRUE(opened["settings"]["SyntaxHighlightning"].Bool());
    EXPECT_EQ(opened["template"]["comments"][0][0].Str(), "/*");
    EXPECT_EQ(opened["template"]["viewer"].Str(), "vrk");
    EXPECT_EQ(opened["template"]["protocol"].Str(), "%.err");
    EXPECT_TRUE(opened["hints"].IsNull());

    EXPECT_EQ(run.dumps[1]["lines"][0].Str(), "int main; if");
    EXPECT_EQ(run.dumps[1]["marks"][0].Str(), "111000002011");
    EXPECT_EQ(run.dumps[2]["marks"][0].Str(), "111000002011");

    const JsonValue& saved = run.dumps[3];
    EXPECT_EQ(saved["template"]["active"].Str(), "Python");
    EXPECT_EQ(saved["marks"][0].Str(), "000000000011");
    // No marks file beside the text unless the settings ask for one.
    EXPECT_FALSE(std::filesystem::exists(run.workDir + "/prog.VRK"));

    const JsonValue& cancelled = run.dumps[4];
    EXPECT_EQ(cancelled["template"]["active"].Str(), "Shell");  // a pick stays loaded after cancel
    EXPECT_EQ(cancelled["marks"][0].Str(), "000000000011");
}

// The keys the settings file holds win over the defaults: highlighting
// off with the template kept leaves the C file plain; the marks file
// switched on is written beside the text; and a start without a settings
// file writes the defaults when it quits.
TEST(SyntaxScript, TheSettingsFilesKeysWinOverTheDefaults) {
    ScriptOptions off = WithCFile();
    off.windowsFiles = {{"VRK.INI", "[Benutzer]\r\nSyntaxHighlightning=0\r\nSyntaxBeiDateiNeu=1\r\n"}};
    const ScriptRun plain = RunScript({"dump"}, off);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.dumps[0]["template"]["active"].Str(), "");
    EXPECT_FALSE(plain.dumps[0]["settings"]["SyntaxHighlightning"].Bool());

    ScriptOptions marks = WithCFile();
    marks.windowsFiles = {{"VRK.INI", "[Benutzer]\r\nSyntaxMitSpeichern=-1\r\n"}};
    const ScriptRun saved = RunScript({"type x", "key F2"}, marks);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.WorkFile("prog.VRK"), "0000000002\r\n");  // "xint" is no keyword

    const ScriptRun fresh = RunScript({"close", "click \"&Ja\""}, WithCFile());
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    const std::string ini = fresh.WindowsFile("VRK.INI");
    for (const char* line : {"\r\nSyntaxHighlightning=-1\r\n", "\r\nSyntaxBeiDateiNeu=2\r\n",
                             "\r\nSyntaxMitSpeichern=0\r\n", "\r\nStartbild=1\r\n"})
        EXPECT_NE(ini.find(line), std::string::npos) << line;
}

TEST(SyntaxScript, AFileNamedAtStartIsColouredByTheTemplateLoadedLaterAndItsMarksFileIsTakenLineByLine) {
    ScriptOptions options;
    options.withResources = true;
    options.workFiles = {{"prog.c", "int main;\nint x;\n"}, {"prog.VRK", "11\r\n000000\r\n"}};
    // The template stays as it is when a file is loaded: the one the
    // settings name comes after the command line's file.
    options.windowsFiles = {{"VRK.INI", "[Benutzer]\r\nSyntaxBeiDateiNeu=1\r\nSyntaxMitSpeichern=-1\r\n"
                                        "SyntaxHighlightning=-1\r\nSyntaxVorlage=C/C++\r\n"}};
    options.args = {"prog.c"};
    const ScriptRun run = RunScript({"dump", "cmd 102", "set 1152 prog.c", "click 1", "dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dumps[0]["template"]["active"].Str(), "C/C++");
    EXPECT_EQ(run.dumps[0]["marks"].Strings(), (std::vector<std::string>{"111000002", "111002"}));
    // Opened again, with the template there: the marks file's line of the
    // wrong length is marked anew, the fitting one is taken as it is.
    EXPECT_EQ(run.dumps[1]["marks"].Strings(), (std::vector<std::string>{"111000002", "000000"}));
    EXPECT_TRUE(run.dumps[1]["messages"].items.empty());
}

TEST(SyntaxScript, CtrlTabShowsTheHintsAndTheNoSyntaxSwitchLoadsNothing) {
    ScriptOptions options = WithCFile();
    const ScriptRun hints = RunScript({"key End", "type \\nwh", "key Ctrl+Tab", "dump", "key Left", "dump"}, options);
    ASSERT_EQ(hints.exitCode, 0) << hints.err;
    ASSERT_EQ(hints.dumps.size(), 2u);
    EXPECT_EQ(hints.dumps[0]["hints"]["items"].size(), 1u);
    // The lower-case "wh" is completed from the keyword list in upper case, and moving the cursor
    // closes the list again.
    EXPECT_EQ(hints.dumps[0]["hints"]["items"][0].Str(), "WHILE");
    EXPECT_TRUE(hints.dumps[1]["hints"].IsNull());

    // The settings still ask for a template, so the empty name and the nine zeros show that /Y
    // overrides them.
    options.args = {"prog.c", "/Y"};
    const ScriptRun off = RunScript({"dump"}, options);
    ASSERT_EQ(off.exitCode, 0) << off.err;
    EXPECT_EQ(off.LastDump()["template"]["active"].Str(), "");
    EXPECT_TRUE(off.LastDump()["template"]["disabled"].Bool());
    EXPECT_EQ(off.LastDump()["marks"][0].Str(), "000000000");
}

}  // namespace
}  // namespace vrk::test

namespace vrk::test {
namespace {

// The template's compiler entry runs the named program with the saved
// file as its last argument, without a shell.
TEST(CompilerScript, CompileRunsTheTemplatesProgramOnTheSavedFile) {
    ScriptOptions options;
    // This test brings its own template, matched to prog.txt by TYP. In RUNFORM the "%" becomes
    // the file's path without its extension, so touch creates prog.done, which proves that the
    // program really ran.
    options.programFiles = {{"template/T.TPL", "TITEL=Test\r\nTYP=TXT\r\nRUNFORM=touch %.done\r\n"}};
    options.workFiles = {{"prog.txt", "Text\n"}};
    options.windowsFiles = {{"VRK.INI", "[Benutzer]\r\nSyntaxBeiDateiNeu=2\r\n"}};
    options.args = {"prog.txt"};
    // The wait gives the separate process time to finish before the dump and the check for its
    // file.
    const ScriptRun run = RunScript({"dump", "cmd 300", "wait 2000", "dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dumps[0]["template"]["active"].Str(), "Test");
    const JsonValue& started = run.dumps[1]["started"];
    ASSERT_EQ(started.size(), 1u) << run.out;
    const std::vector<std::string> argv = started[0]["argv"].Strings();
    // The three arguments are the program, the expanded "%.done" and the text file appended at the
    // end; the count must hold before argv[2] is read.
    ASSERT_EQ(argv.size(), 3u);
    EXPECT_EQ(argv[0], "touch");
    EXPECT_EQ(argv[2], run.workDir + "/prog.txt");
    EXPECT_NE(started[0]["pid"].Int(), 0);
    EXPECT_TRUE(std::filesystem::exists(run.workDir + "/prog.done")) << argv[1];
}

// Save as gives the compiler the new name, for a loaded text and for a new
// one.
TEST(CompilerScript, CompileAfterSaveAsRunsOnTheNewFile) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case cases[] = {{"a loaded text", {"prog.txt"}}, {"a new text", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptOptions options;
        options.programFiles = {{"template/T.TPL", "TITEL=Test\r\nTYP=TXT\r\nRUNFORM=touch %.done\r\n"}};
        options.workFiles = {{"prog.txt", "Text\n"}};
        options.windowsFiles = {{"VRK.INI", "[Benutzer]\r\nSyntaxHighlightning=-1\r\nSyntaxBeiDateiNeu=2\r\n"}};
        options.args = c.args;
        const ScriptRun run = RunScript(
            {"type X", "cmd 106", "set 1152 neu.txt", "click 1", "dump", "cmd 300", "wait 2000", "dump"}, options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 2u) << run.out;
        EXPECT_EQ(run.dumps[0]["template"]["active"].Str(), "Test");
        const JsonValue& started = run.dumps[1]["started"];
        ASSERT_EQ(started.size(), 1u) << run.out;
        const std::vector<std::string> argv = started[0]["argv"].Strings();
        ASSERT_EQ(argv.size(), 3u);
        EXPECT_EQ(argv[2], run.workDir + "/neu.txt");
        EXPECT_TRUE(std::filesystem::exists(run.workDir + "/neu.done")) << argv[1];
        EXPECT_FALSE(std::filesystem::exists(run.workDir + "/prog.done"));
    }
}

}  // namespace
}  // namespace vrk::test
