/*
 * Checks how a changed text is kept when a signal ends the program, and how it is offered at the
 * next start. EndOnSignal deletes the scratch files and, if the text really differs from what was
 * loaded or saved, has it written to a new file in the rescue directory. At the start,
 * OfferRescuedText asks about the newest file there that has not been offered yet and then notes
 * it in a list beside the files. The two halves share nothing but that directory, so the tests
 * prepare it by hand and look at names, bytes and access rights on disk.
 */
#include "files/rescue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/load_text.h"
#include "files/save_text.h"
#include "platform/files.h"
#include "tests/load_fixture.h"
#include "text/text_store.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

// The fake host's clock stands at 2026-12-24 18:05:00.
constexpr const char* Stamp = "20261224-180500";

class RescueTest : public LoadFixture, public ::testing::Test {
protected:
    RescueTest() {
        app.env.RescueDir = RescueDir();
        // Kept apart from "state", which the tests delete or expect to be missing. The rescue
        // directory itself is not made here, because making it is part of what is tested.
        fs::create_directory(dir.Path("saved"));
        SetLines({"eins", "zw\xE4i"});
        app.text.TextModified = true;
    }
    std::string RescueDir() const { return dir.Path("state/vrk/rescue/"); }
    std::vector<std::string> RescueFiles() const {
        std::vector<std::string> names;
        std::error_code ec;
        // With an error code, a missing directory gives an empty list instead of an exception.
        // Every entry is listed, the list of offered files included.
        for (const auto& e : fs::directory_iterator(RescueDir(), ec)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The text's bytes as Save writes them (in the text's own form).
    std::string AsSaved() {
        // A save also renews the text that later changes are compared with, so a test calls this
        // only after the rescue it wants to check.
        EXPECT_TRUE(WriteTextFile(app, dir.Path("saved/as-saved.txt")));
        return dir.Read("saved/as-saved.txt");
    }
    void PutRescueFile(const std::string& name, const std::string& bytes) {
        fs::create_directories(RescueDir());
        dir.Write("state/vrk/rescue/" + name, bytes);
    }
};

TEST(RescueFileName, IsTheFileNameThenTheMomentThenTxt) {
    struct Case {
        std::string current;
        DateTime moment;
        int counter;
        std::string want;
    };
    // The name keeps its own extension in front of the moment, and a text without a name is called
    // unbenannt. Parts of the moment are padded with zeros, as in 3:04:05, which gives 030405. A
    // counter of 1 is left out, a counter of 3 adds "-3".
    const Case cases[] = {
        {"/home/anna/brief.txt", {2026, 12, 24, 18, 5, 0, 4}, 1, "brief.txt-20261224-180500.txt"},
        {"", {2026, 12, 24, 18, 5, 0, 4}, 1, "unbenannt-20261224-180500.txt"},
        {"/src/Makefile", {2027, 1, 2, 3, 4, 5, 6}, 1, "Makefile-20270102-030405.txt"},
        {"/src/demo.c", {2026, 12, 24, 18, 5, 0, 4}, 3, "demo.c-20261224-180500-3.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(RescueFileName(c.current, c.moment, c.counter), c.want);
    }
}

TEST_F(RescueTest, ModifiedTextIsKeptInThePrivateRescueDirectoryAndScratchFilesGo) {
    const std::string scratch = dir.Write("TMPscratch", "block");
    app.startup.TempFiles = {scratch};
    app.text.CurrentFileName = dir.Write("brief.txt", "alt\r\n");

    // The exit code is 128 plus the number of the signal: 143 for SIGTERM (15), 130 for SIGINT
    // (2), 129 for SIGHUP (1).
    EXPECT_EQ(EndOnSignal(app, SIGTERM), 143);

    EXPECT_EQ(RescueFiles(), std::vector<std::string>{std::string("brief.txt-") + Stamp + ".txt"});
    const std::string kept = dir.Read(std::string("state/vrk/rescue/brief.txt-") + Stamp + ".txt");
    EXPECT_EQ(kept.substr(0, 4), "eins");
    EXPECT_EQ(kept, AsSaved());
    EXPECT_EQ(dir.Read("brief.txt"), "alt\r\n");  // the original is left alone
    // None of the three directories existed, so each of them has to be created with access for the
    // user alone, not just the innermost.
    for (const char* made : {"state", "state/vrk", "state/vrk/rescue"}) {
        struct stat st {};
        ASSERT_EQ(::stat(dir.Path(made).c_str(), &st), 0) << made;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
    EXPECT_FALSE(PathExists(scratch));
    EXPECT_TRUE(app.startup.TempFiles.empty());
}

TEST_F(RescueTest, UnmodifiedTextWritesNothingButScratchFilesStillGo) {
    const std::string scratch = dir.Write("TMPscratch", "block");
    app.startup.TempFiles = {scratch};
    app.text.TextModified = false;

    EXPECT_EQ(EndOnSignal(app, SIGINT), 130);

    // Not even the directory is made when there is nothing to keep.
    EXPECT_FALSE(fs::exists(dir.Path("state")));
    EXPECT_FALSE(PathExists(scratch));
}

TEST_F(RescueTest, ATextPutBackAsItWasLoadedOrSavedWritesNothing) {
    struct Case {
        const char* what;
        void (*edit)(TextStore&);
        bool tickFirst;  // the second's timer came between the load and the edit
        bool kept;
    };
    const Case cases[] = {
        {"a character typed and deleted",
         [](TextStore& t) {
             SetLine(t, 1, "x" + t.TextLines(1));
             SetLine(t, 1, t.TextLines(1).substr(1));
         },
         true, false},
        // Edited before the text's fingerprint was taken: what it was is unknown.
        {"the same before a second went by",
         [](TextStore& t) {
             SetLine(t, 1, "x" + t.TextLines(1));
             SetLine(t, 1, t.TextLines(1).substr(1));
         },
         false, true},
        {"a character typed", [](TextStore& t) { SetLine(t, 1, "x" + t.TextLines(1)); }, true, true},
        {"a line joined to the one above",
         [](TextStore& t) {
             SetLine(t, 1, t.TextLines(1) + t.TextLines(2));
             DeleteLines(t, 2, t.LineCount() - 1);
         },
         true, true},
        {"the line ends moved",
         [](TextStore& t) {
             // Joined together, the characters are the same as those loaded and only the line ends
             // differ. The comparison must therefore take in where the lines end, not just the
             // characters.
             SetLine(t, 1, t.TextLines(1) + "drei");
             SetLine(t, 2, "");
         },
         true, true},
    };
    Message second;
    second.kind = MsgKind::Timer;
    second.wParam = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.Path("state"));
        // Tabs are expanded on loading: the text then differs from its file
        // but not from what was loaded.
        LoadTextFile(app, dir.Write("saved/brief.txt", "eins\tzwei\ndrei\n"));
        // The timer takes the fingerprint of the loaded text. Without this tick the first one
        // comes after the edit, and it must not take the edited text for the loaded one: the file
        // is then written although the text is the same again.
        if (c.tickFirst) host.Send(app.mainWnd, second);
        app.text.TextModified = true;
        c.edit(app.text);
        host.Send(app.mainWnd, second);
        EndOnSignal(app, SIGTERM);
        EXPECT_EQ(RescueFiles().size(), c.kept ? 1u : 0u);
    }
    // After a save, the saved text is the one to compare with.
    SetLine(app.text, 1, "neu");
    ASSERT_TRUE(WriteTextFile(app, dir.Path("saved/brief.txt")));
    host.Send(app.mainWnd, second);
    fs::remove_all(dir.Path("state"));
    // The text is the saved one but is marked as changed, so only the comparison can keep the
    // rescue file from being written.
    app.text.TextModified = true;
    EndOnSignal(app, SIGTERM);
    EXPECT_EQ(RescueFiles().size(), 0u);
}

TEST_F(RescueTest, ATakenNameGetsACounterAndIsNeverReplaced) {
    const std::string taken = std::string("unbenannt-") + Stamp + ".txt";
    PutRescueFile(taken, "earlier\r\n");
    // Even the text's own file, when it has the name the rescue would get.
    const std::string own = std::string("unbenannt-") + Stamp + "-2.txt";
    PutRescueFile(own, "own\r\n");

    // The plain name and the one with -2 are both taken, so the counter goes on to 3. Both files
    // must keep their bytes.
    const std::string kept = WriteRescueFile(app);

    EXPECT_EQ(kept, RescueDir() + "unbenannt-" + Stamp + "-3.txt");
    EXPECT_EQ(dir.Read("state/vrk/rescue/" + taken), "earlier\r\n");
    EXPECT_EQ(dir.Read("state/vrk/rescue/" + own), "own\r\n");
    EXPECT_EQ(dir.Read("state/vrk/rescue/unbenannt-" + std::string(Stamp) + "-3.txt"), AsSaved());
}

// The rescue directory holds the user's texts: it is used only when it is
// a real directory of the user's own, and is kept open to the user alone;
// the file is new, open to the user alone, and nothing already at its
// name (a dangling link, a directory) is followed or replaced.
TEST_F(RescueTest, TheRescueDirectoryAndFileAreTheUsersAlone) {
    const std::string first = std::string("unbenannt-") + Stamp + ".txt";
    const std::string second = std::string("unbenannt-") + Stamp + "-2.txt";
    auto makeDir = [this](const std::string& name, mode_t mode) {
        fs::create_directories(dir.Path(name));
        // The mode is set in a second step because the process mask would cut it on creation: with
        // 022, 0777 would become 0755. Parents made on the way keep that 0755.
        ASSERT_EQ(::chmod(dir.Path(name).c_str(), mode), 0);
    };
    auto link = [this](const std::string& target, const std::string& name) {
        ASSERT_EQ(::symlink(target.c_str(), dir.Path(name).c_str()), 0);
    };
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string kept;  // the rescue file's name; "" for none
        bool needsRoot = false;
    };
    const Case cases[] = {
        {"nothing there yet", [] {}, first},
        {"a rescue directory open to everyone", [&] { makeDir("state/vrk/rescue", 0777); }, first},
        {"a vrk directory open to everyone", [&] { makeDir("state/vrk", 0777); }, first},
        {"a symbolic link as the rescue directory",
         [&] {
             makeDir("elsewhere", 0755);
             makeDir("state/vrk", 0700);
             link(dir.Path("elsewhere"), "state/vrk/rescue");
         },
         ""},
        {"a symbolic link as the vrk directory",
         [&] {
             makeDir("elsewhere/rescue", 0755);
             makeDir("state", 0700);
             link(dir.Path("elsewhere"), "state/vrk");
         },
         ""},
        {"a dangling symbolic link at the name",
         [&] {
             makeDir("state/vrk/rescue", 0700);
             link(dir.Path("ziel.txt"), "state/vrk/rescue/" + first);
         },
         second},
        {"a directory at the name", [&] { makeDir("state/vrk/rescue/" + first, 0700); }, second},
        {"a rescue directory of another user",
         [&] {
             makeDir("state/vrk/rescue", 0755);
             ASSERT_EQ(::chown(dir.Path("state/vrk/rescue").c_str(), 1234, 1234), 0);
         },
         "", true},
    };
    // A fixed mask of 022 makes sure that modes of 0600 and 0700 come from the program and not
    // from a strict mask of the caller. It also gives "elsewhere" the 0755 checked below when it
    // is made only as a parent. The mask belongs to the whole process, so it is put back at the
    // end.
    const mode_t oldMask = ::umask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // File owners can be given away only by the superuser.
        if (c.needsRoot && ::geteuid() != 0) continue;
        // Deleting "state" removes a link in it but not the directory the link leads to, so
        // "elsewhere" has to be deleted on its own.
        fs::remove_all(dir.Path("state"));
        fs::remove_all(dir.Path("elsewhere"));
        fs::remove(dir.Path("ziel.txt"));
        c.prepare();
        const std::string kept = WriteRescueFile(app);
        EXPECT_EQ(kept, c.kept.empty() ? "" : RescueDir() + c.kept);
        // The dangling link points to ziel.txt, so that file would appear if the rescue file were
        // created through the link.
        EXPECT_FALSE(fs::exists(dir.Path("ziel.txt"))) << "a link was followed";
        if (fs::exists(dir.Path("elsewhere"))) {
            std::error_code ec;
            // Counts everything below "elsewhere": one entry if the case made the subdirectory
            // "rescue" there, otherwise none. One more would be a file written through the link.
            // The mode must also still be 0755, so the target was not closed to others either.
            EXPECT_EQ(std::distance(fs::recursive_directory_iterator(dir.Path("elsewhere"), ec),
                                    fs::recursive_directory_iterator()),
                      fs::exists(dir.Path("elsewhere/rescue")) ? 1 : 0);
            EXPECT_EQ(fs::status(dir.Path("elsewhere")).permissions(), fs::perms(0755));
        }
        if (c.kept.empty()) continue;
        EXPECT_EQ(dir.Read("state/vrk/rescue/" + c.kept), AsSaved());
        for (const std::string& name : {std::string("state/vrk"), std::string("state/vrk/rescue"),
                                        "state/vrk/rescue/" + c.kept}) {
            SCOPED_TRACE(name);
            // lstat looks at the entry itself, so a link is not taken for what it leads to.
            // Directories that were open to everyone must have been brought down to 0700 by the
            // rescue.
            struct stat st {};
            ASSERT_EQ(::lstat(dir.Path(name).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, name.ends_with(".txt") ? 0600u : 0700u);
        }
    }
    ::umask(oldMask);
}

TEST_F(RescueTest, ADirectoryThatCannotBeMadeKeepsNothingAndStillEnds) {
    // A plain file has the name of the outermost directory, so nothing can be created below it.
    // The exit code must be the usual one all the same.
    dir.Write("state", "a file where the directory should be");
    EXPECT_EQ(WriteRescueFile(app), "");
    EXPECT_EQ(EndOnSignal(app, SIGHUP), 129);
    EXPECT_EQ(dir.Read("state"), "a file where the directory should be");
}

TEST_F(RescueTest, NewestNotYetOfferedFileByTheMomentInItsName) {
    PutRescueFile("brief.txt-20250101-120000.txt", "a");
    PutRescueFile("demo.c-20250301-080000.txt", "b");
    // Same second as the file before, but written later: the higher counter makes it the newer
    // one.
    PutRescueFile("demo.c-20250301-080000-2.txt", "c");
    PutRescueFile("zzz-notes.txt", "not a rescue file");
    PutRescueFile("a-20991231-235959.bak", "not a rescue file either");
    // Rescue names that hold no file the program wrote.
    fs::create_symlink(dir.Path("ziel.txt"), RescueDir() + "link-20991231-235959.txt");
    fs::create_directory(RescueDir() + "dir-20991231-235958.txt");

    std::vector<std::string> offered;
    // Marking a file is what makes the next call return an older one. The limit of three ends the
    // loop if a file were offered again and again.
    for (std::string file; !(file = NewestUnofferedRescueFile(RescueDir())).empty();) {
        offered.push_back(FileNameOf(file));
        MarkRescueFileOffered(RescueDir(), file);
        ASSERT_LE(offered.size(), 3u);
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"demo.c-20250301-080000-2.txt", "demo.c-20250301-080000.txt",
                                                 "brief.txt-20250101-120000.txt"}));
    // Five files, the link, the directory and the list of offered files make eight.
    EXPECT_EQ(RescueFiles().size(), 8u);  // every file stays, with the list of offered ones
}

TEST_F(RescueTest, OfferedListForgetsFilesThatAreGone) {
    PutRescueFile("a-20250101-120000.txt", "a");
    PutRescueFile("b-20250101-130000.txt", "b");
    MarkRescueFileOffered(RescueDir(), RescueDir() + "a-20250101-120000.txt");
    fs::remove(RescueDir() + "a-20250101-120000.txt");
    // Marking b writes the list anew, and a is dropped because its file no longer exists.
    MarkRescueFileOffered(RescueDir(), RescueDir() + "b-20250101-130000.txt");
    EXPECT_EQ(dir.Read("state/vrk/rescue/.offered"), "b-20250101-130000.txt\n");
}

TEST_F(RescueTest, QuestionOffersTheNewestFileOnceAndYesOpensIt) {
    struct Case {
        bool german;
        const char* answer;  // nullptr: Escape
        bool opened;
    };
    const Case cases[] = {
        {true, "&Ja", true},
        {false, "&Yes", true},  // the message dialog gives the English captions
        {true, "&Nein", false},
        {true, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.german ? "de " : "en ") + (c.answer ? c.answer : "Escape"));
        fs::remove_all(dir.Path("state"));
        PutRescueFile("brief.txt-20250101-120000.txt", "gerettet\r\n");
        const std::string file = RescueDir() + "brief.txt-20250101-120000.txt";
        app.settings.GermanUi = c.german;
        SetLines({""});
        app.text.TextModified = false;
        app.text.CurrentFileName.clear();
        app.dialogs.shown.clear();
        if (c.answer) host.QueueClickCaption(c.answer);

        OfferRescuedText(app);

        ASSERT_EQ(app.dialogs.shown.size(), 1u);
        const ShownMessage& m = app.dialogs.shown[0];
        EXPECT_EQ(m.kind, 4);
        EXPECT_EQ(m.title, c.german ? "VRK 0.9724: Meldung" : "VRK 0.9724: Message");
        EXPECT_EQ(m.lines, c.german ? (std::vector<std::string>{"VRK wurde beendet, ohne den Text zu sichern.",
                                                                "Er liegt in", file, "Jetzt \xF6" "ffnen?"})
                                    : (std::vector<std::string>{"VRK was ended without saving the text.",
                                                                "It is kept in", file, "Open it now?"}));
        EXPECT_EQ(m.buttons, c.german ? (std::vector<std::string>{"&Ja", "&Nein"})
                                      : (std::vector<std::string>{"&Yes", "&No"}));
        EXPECT_EQ(Text(), c.opened ? std::vector<std::string>{"gerettet"} : std::vector<std::string>{""});
        // The opened text takes the rescue file as its own file and counts as unmodified, just as
        // after any other loading.
        EXPECT_EQ(app.text.CurrentFileName, c.opened ? file : "");
        EXPECT_FALSE(app.text.TextModified);

        // Whatever the answer, the next start passes the file over.
        app.dialogs.shown.clear();
        // The file was noted as offered whatever the answer was, so this second call must return
        // without a dialog, and the file must still be there unchanged.
        OfferRescuedText(app);
        EXPECT_TRUE(app.dialogs.shown.empty());
        EXPECT_EQ(dir.Read("state/vrk/rescue/brief.txt-20250101-120000.txt"), "gerettet\r\n");
    }
}

TEST_F(RescueTest, NoRescueDirectoryAsksNothing) {
    OfferRescuedText(app);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_FALSE(fs::exists(dir.Path("state")));

    // Nor does a link in its place: what it leads to is not the user's
    // own rescue directory.
    fs::create_directories(dir.Path("elsewhere"));
    dir.Write(std::string("elsewhere/brief.txt-") + Stamp + ".txt", "untergeschoben\r\n");
    fs::create_directories(dir.Path("state/vrk"));
    // The directory behind the link holds a file with a proper rescue name, which would be offered
    // if the link were followed. The list of offered files must not be written there either.
    fs::create_directory_symlink(dir.Path("elsewhere"), dir.Path("state/vrk/rescue"));
    OfferRescuedText(app);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_FALSE(fs::exists(dir.Path("elsewhere/.offered")));
}

}  // namespace
}  // namespace vrk
