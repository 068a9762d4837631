// The lists of files in the real program: recent files and the Top-100
// dialog across a restart, the system and log files of the File menu,
// and files dropped on the window, in script mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scratch_dir.h"
#include "tests/script_runner.h"

namespace vrk::test {
namespace {

using Strings = std::vector<std::string>;

// Changes A to Z alone and leaves other bytes as they are, so the UTF-8 bytes of an umlaut stay
// whole. It builds the names as the Top-100 entries store them.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Gives the three script lines that open a file: the command, the name in the dialog's field 1152
// and its button 1. A modified text would bring up a question first, so use this on an unmodified
// one.
std::vector<std::string> Open(const std::string& name) { return {"cmd 102", "set 1152 " + name, "click 1"}; }

TEST(Lists, OpenedFilesAreRememberedAcrossARestartAndOpenFromTheMenu) {
    ScriptOptions options;
    options.workFiles["Brief.TXT"] = "Liebe Anna\r\n";
    options.workFiles["notiz.txt"] = "Notiz\r\n";
    Strings script;
    // The third name differs from the first in case alone, so it opens the same file a second
    // time.
    for (const char* name : {"Brief.TXT", "notiz.txt", "brief.txt"})
        for (const std::string& line : Open(name)) script.push_back(line);
    // The confirmed close ends the program in the regular way; the ini it leaves is what the
    // second run starts from.
    for (const char* line : {"dump", "close", "click \"&Ja\""}) script.push_back(line);
    ScriptRun first = RunScript(script, options);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(first.dumps.size(), 1u) << first.out;
    const std::string dir = first.workDir + "/";
    const JsonValue& s = first.dumps[0]["settings"];
    // "brief.txt" opened the file "Brief.TXT": one entry each, the recent
    // one as typed.
    EXPECT_EQ(s["FILE01"].Str(), dir + "brief.txt");
    EXPECT_EQ(s["FILE02"].Str(), dir + "notiz.txt");
    EXPECT_EQ(s["FILE03"].Str(), "");
    // The Top-100 entry is in lower case including its directory, while FILE01 keeps the case of
    // the directory.
    EXPECT_EQ(s["TOP_001"].Str(), Lower(dir) + "brief.txt");
    EXPECT_EQ(s["TOP_002"].Str(), Lower(dir) + "notiz.txt");
    EXPECT_EQ(s["TOP_003"].Str(), "");

    // The second run gets the ini but no work files. The entries are full paths into
    // first.workDir, so that directory must still exist.
    ScriptOptions again;
    again.windowsFiles["VRK.INI"] = first.WindowsFile("VRK.INI");
    // Command 124 belongs to the first recent file, so 125 opens the second, notiz.txt. Command
    // 135 shows the Top-100 dialog; #1 is its second entry, since the count starts at 0, and 1420
    // opens it.
    ScriptRun second = RunScript({"dump", "cmd 125", "dump", "cmd 135", "dump", "select 1401 #1", "click 1420", "dump"},
                                 again);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    ASSERT_EQ(second.dumps.size(), 4u) << second.out;
    const JsonValue* item = MenuItemOf(second.dumps[0], 124);
    ASSERT_TRUE(item);
    EXPECT_EQ((*item)["caption"].Str().substr(0, 3), "&1 ");
    EXPECT_EQ(second.dumps[1]["lines"].Strings(), Strings{"Notiz"});
    // Opening an entry from the menu moves it to the front of the recent files.
    EXPECT_EQ(second.dumps[1]["settings"]["FILE01"].Str(), dir + "notiz.txt");
    // The Top-100 list shows the names as they are on disk.
    const JsonValue* list = DialogControl(second.dumps[2]["dialog"], 1401);
    ASSERT_TRUE(list);
    // notiz.txt now stands ahead of Brief.TXT, since the menu has just opened it. That makes
    // Brief.TXT the entry #1 that the script selects.
    EXPECT_EQ((*list)["items"].Strings(), (Strings{dir + "notiz.txt", dir + "Brief.TXT"}));
    EXPECT_EQ(second.dumps[3]["lines"].Strings(), Strings{"Liebe Anna"});
    EXPECT_EQ(second.dumps[3]["CurrentFileName"].Str(), dir + "Brief.TXT");
    // Opened from the list, the file enters under its name on disk, not as the "brief.txt" typed
    // in the first run.
    EXPECT_EQ(second.dumps[3]["settings"]["FILE01"].Str(), dir + "Brief.TXT");
}

TEST(Lists, TheTopHundredDialogSortsCleansUpAndOpensARun) {
    ScratchDir files;
    files.Write("Brief.TXT", "Brief\r\n");
    files.Write("notiz.txt", "Notiz\r\n");
    files.Write("zettel.txt", std::string(1233, 'z') + "\r\n");
    std::string ini = "[DateiZugriff]\r\n";
    // Fills ten recent files with numbers of two digits, FILE01=/r1 to FILE10=/r10, so that it
    // shows later which slots the opened run has replaced.
    for (int i = 1; i <= 10; ++i) ini += "FILE" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "=/r" +
                                         std::to_string(i) + "\r\n";
    // weg.txt is never created, which gives the cleanup something to remove. TopSort=0 starts the
    // list in the order of the ini.
    ini += "[Top-100]\r\nTOP_001=" + files.Path("zettel.txt") + "\r\nTOP_002=" + files.Path("weg.txt") +
           "\r\nTOP_003=" + files.Path("Brief.TXT") + "\r\nTOP_004=" + files.Path("notiz.txt") + "\r\nTopSort=0\r\n";
    ScriptOptions options;
    options.windowsFiles["VRK.INI"] = ini;
    // Button 1400 turns sorting on, 6 cleans up, and 1421 opens the selected file together with
    // those after it. The dumps between them show the list after each step.
    ScriptRun run = RunScript({"cmd 135", "dump", "screenshot top100.png", "click 1400", "dump", "click 6", "dump",
                               "select 1401 #0", "dump", "screenshot top100-selected.png", "click 1421", "dump"},
                              options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 5u) << run.out;
    const std::string dir = files.Dir();
    const std::string lower = Lower(dir);

    const JsonValue& shown = run.dumps[0]["dialog"];
    EXPECT_EQ(shown["title"].Str(), "VRK: TOP-100-Dateien");
    // A file that exists is shown with its name on disk. For weg.txt there is none, so the stored
    // name in lower case remains, directory included.
    EXPECT_EQ((*DialogControl(shown, 1401))["items"].Strings(),
              (Strings{dir + "zettel.txt", lower + "weg.txt", dir + "Brief.TXT", dir + "notiz.txt"}));
    EXPECT_EQ((*DialogControl(shown, 1421))["text"].Str(), "\xC3\x96" "ff&nen + 9");
    // Both open buttons are hidden until an entry is selected; the fourth dump shows them.
    EXPECT_FALSE((*DialogControl(shown, 1420))["visible"].Bool());
    EXPECT_FALSE((*DialogControl(shown, 1421))["visible"].Bool());
    EXPECT_FALSE((*DialogControl(shown, 1400))["checked"].Bool());
    EXPECT_FALSE(run.WorkFile("top100.png").empty());

    const JsonValue& sorted = run.dumps[1]["dialog"];
    EXPECT_TRUE((*DialogControl(sorted, 1400))["checked"].Bool());
    // The same four entries, now ordered by name.
    EXPECT_EQ((*DialogControl(sorted, 1401))["items"].Strings(),
              (Strings{dir + "Brief.TXT", dir + "notiz.txt", lower + "weg.txt", dir + "zettel.txt"}));

    // The cleanup takes out weg.txt, which is not on disk, and keeps the sorted order of the
    // others.
    EXPECT_EQ((*DialogControl(run.dumps[2]["dialog"], 1401))["items"].Strings(),
              (Strings{dir + "Brief.TXT", dir + "notiz.txt", dir + "zettel.txt"}));

    const JsonValue& picked = run.dumps[3]["dialog"];
    EXPECT_TRUE((*DialogControl(picked, 1420))["visible"].Bool());
    EXPECT_TRUE((*DialogControl(picked, 1421))["visible"].Bool());
    // The size in bytes: five letters of "Brief" plus CR LF make 7.
    EXPECT_EQ((*DialogControl(picked, 1409))["text"].Str(), "7");
    const std::string time = (*DialogControl(picked, 1405))["text"].Str();
    // The time depends on when the file was written, so just its form is checked: eight characters
    // and then " Uhr", twelve in all.
    EXPECT_EQ(time.size(), 12u) << time;
    EXPECT_EQ(time.substr(8), " Uhr");

    const JsonValue& opened = run.dumps[4];
    EXPECT_TRUE(opened["dialog"].IsNull());
    // The window shows the selected file, while all three files of the run enter the recent files.
    EXPECT_EQ(opened["lines"].Strings(), Strings{"Brief"});
    const JsonValue& s = opened["settings"];
    EXPECT_EQ(s["FILE01"].Str(), dir + "Brief.TXT");
    EXPECT_EQ(s["FILE02"].Str(), dir + "notiz.txt");
    EXPECT_EQ(s["FILE03"].Str(), dir + "zettel.txt");
    // The run replaces the first three slots and doesn't push the older entries down: /r1 to /r3
    // are gone, and /r4 and /r10 still stand in their own places.
    EXPECT_EQ(s["FILE04"].Str(), "/r4");
    EXPECT_EQ(s["FILE10"].Str(), "/r10");
    // Brief.TXT moved from the third place to the first and zettel.txt down to the second. The
    // slot behind them, where weg.txt would now stand, is marked as free after the cleanup.
    EXPECT_EQ(s["TOP_001"].Str(), lower + "brief.txt");
    EXPECT_EQ(s["TOP_002"].Str(), lower + "zettel.txt");
    EXPECT_EQ(s["TOP_003"].Str(), "- frei -");
    // The sorting turned on in the dialog is kept in the settings, which started with 0.
    EXPECT_TRUE(s["TopSort"].Bool());
}

TEST(Lists, DroppedFilesLoadAsTextOrAsBlockAndBinariesAreRefused) {
    ScriptOptions options;
    options.workFiles["README.TXT"] = "Lies mich\r\n";
    options.workFiles["teil.txt"] = "Teil\r\n";
    options.workFiles["PROGRAM.EXE"] = "MZ";
    // Three drops: the first loads README.TXT as the text with button 1, the second inserts
    // teil.txt as a block with button 6, and the third holds nothing but a binary and ends in
    // messages.
    ScriptRun run = RunScript({"drop 100 100 PROGRAM.EXE README.TXT", "dump", "screenshot drop.png",
                               "select 103 #0", "dump", "screenshot drop-selected.png", "click 1", "dump",
                               "drop 100 100 teil.txt", "select 103 #0", "click 6", "dump",
                               "drop 100 100 PROGRAM.EXE", "click \"&Weiter\"", "click \"&Abbruch\"", "dump"},
                              options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 5u) << run.out;
    const std::string dir = run.workDir + "/";

    const JsonValue& shown = run.dumps[0]["dialog"];
    EXPECT_EQ(shown["title"].Str(), "Drag'n'Drop-Aktion");
    // PROGRAM.EXE was dropped too, but neither the list nor the count of pieces below includes it.
    EXPECT_EQ((*DialogControl(shown, 103))["items"].Strings(), Strings{dir + "README.TXT"});
    EXPECT_EQ((*DialogControl(shown, 101))["text"].Str(), "1 St\xC3\xBC" "ck");
    // The buttons appear once a file is selected, as the second dump shows, so the script has to
    // select before it clicks.
    for (int id : {106, 6, 1}) EXPECT_FALSE((*DialogControl(shown, id))["visible"].Bool()) << id;
    for (int id : {106, 6, 1}) EXPECT_TRUE((*DialogControl(run.dumps[1]["dialog"], id))["visible"].Bool()) << id;
    EXPECT_FALSE(run.WorkFile("drop.png").empty());

    EXPECT_EQ(run.dumps[2]["lines"].Strings(), Strings{"Lies mich"});
    EXPECT_EQ(run.dumps[2]["CurrentFileName"].Str(), dir + "README.TXT");
    EXPECT_EQ(run.dumps[2]["settings"]["FILE01"].Str(), dir + "README.TXT");

    // The block goes in above the loaded line, and the text keeps the name README.TXT.
    EXPECT_EQ(run.dumps[3]["lines"].Strings(), (Strings{"Teil", "Lies mich"}));
    EXPECT_EQ(run.dumps[3]["CurrentFileName"].Str(), dir + "README.TXT");
    // A file inserted as a block enters the recent files as well, although it doesn't become the
    // current file.
    EXPECT_EQ(run.dumps[3]["settings"]["FILE01"].Str(), dir + "teil.txt");

    // With no usable file in the drop, no dialog is left open; the two messages are what the
    // script's last two clicks answered.
    EXPECT_TRUE(run.dumps[4]["dialog"].IsNull());
    const auto& messages = run.dumps[4]["messages"].items;
    // The inserted block left the text modified: first the question.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["kind"].Int(), 2);
    EXPECT_EQ(messages[0]["lines"][0].Str(), "Sie haben eine/mehrere Dateien auf dem Fenster");
    EXPECT_EQ(messages[1]["kind"].Int(), 4);
    EXPECT_EQ(messages[1]["lines"][0].Str(), "Drag and Drop-Aktion fehlgeschlagen!");
}

TEST(Lists, SystemFilesAreFoundInTheWindowsDirectoryOrOnThisMachine) {
    ScratchDir home;
    home.Write(".bashrc", "alias ll='ls -l'\n");
    home.Write(".profile", "umask 022\n");
    ScriptOptions options;
    options.windowsFiles["win.ini"] = "[windows]\r\n";
    options.env["HOME"] = home.Path("");
    // Takes off the last character, the slash, so that the program's paths compare equal to
    // home.Path(".profile") without a doubled slash.
    options.env["HOME"].pop_back();
    ScriptRun run = RunScript({"dump", "cmd 152", "dump", "cmd 153", "dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 3u) << run.out;
    // Thirteen entries stand in a fixed order. An entry that is found becomes a full path, and one
    // that is not keeps a plain name.
    const Strings entries = run.dumps[0]["SystemFiles"].Strings();
    ASSERT_EQ(entries.size(), 13u);
    EXPECT_EQ(entries[0], home.Path(".profile"));
    EXPECT_EQ(entries[2], run.windowsDir + "/win.ini");
    EXPECT_EQ(entries[3], home.Path(".bashrc"));
    EXPECT_EQ(entries[4], "WINSTART.BAT");  // no ~/.xsessionrc
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The ids have a gap: entries 0 to 4 are commands 150 to 154, and entries 5 to 12 are 160
        // to 167.
        const JsonValue* item = MenuItemOf(run.dumps[0], i < 5 ? 150 + static_cast<int>(i) : 155 + static_cast<int>(i));
        ASSERT_TRUE(item) << i;
        EXPECT_EQ((*item)["caption"].Str(), entries[i]);
        // A full path starts with a slash and can be opened; a plain name such as WINSTART.BAT
        // leaves its item disabled.
        EXPECT_EQ((*item)["enabled"].Bool(), entries[i][0] == '/') << entries[i];
    }
    // Command 152 is entry 2, from the Windows directory, and 153 is entry 3, from the home
    // directory.
    EXPECT_EQ(run.dumps[1]["lines"].Strings(), Strings{"[windows]"});
    EXPECT_EQ(run.dumps[1]["CurrentFileName"].Str(), run.windowsDir + "/win.ini");
    EXPECT_EQ(run.dumps[2]["lines"].Strings(), Strings{"alias ll='ls -l'"});
    // System files do not enter the recent files.
    EXPECT_EQ(run.dumps[2]["settings"]["FILE01"].Str(), "");
}

}  // namespace
}  // namespace vrk::test
