/*
 * Checks how the fixed list of system files is filled from the disk and how its menu entries
 * behave. FillSystemFiles replaces a bare name by a full path when it finds a file, and the menu
 * captions, the enabled state and SystemFileCommand then work from that list. The places to search
 * are redirected into a scratch directory, so the files of the real machine play no part.
 */
#include "files/system_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "app/menu_state.h"
#include "app/menus.h"
#include "platform/files.h"
#include "tests/load_fixture.h"

namespace vrk {
namespace {

class SystemFilesTest : public LoadFixture, public ::testing::Test {
protected:
    SystemFilesTest() {
        // mkdir creates one level at a time, so a parent has to stand before its children in this
        // list.
        for (const char* sub : {"win", "home", "root", "root/etc", "root/var", "root/var/log", "root/var/log/apt"})
            ::mkdir(dir.Path(sub).c_str(), 0700);
        // The paths end in a slash, so that a file name can be appended directly.
        places.windowsDir = dir.Path("win/");
        places.homeDir = dir.Path("home/");
        places.hostRoot = dir.Path("root/");
    }
    std::vector<std::string> Entries() const {
        // Compares the first SystemFileCount entries of the array and no more.
        return {app.systemFiles.SystemFiles.begin(), app.systemFiles.SystemFiles.begin() + SystemFileCount};
    }
    SystemFilePlaces places;
};

TEST_F(SystemFilesTest, OnlyFilesThatExistGetTheirFullPath) {
    // Windows files found ignoring case keep their name on disk.
    dir.Write("win/win.ini", "[windows]\r\n");
    dir.Write("win/System.Ini", "");
    dir.Write("win/BOOTLOG.TXT", "");
    // This machine's files stand in for the absent Windows files.
    dir.Write("home/.profile", "");
    dir.Write("home/.bashrc", "");  // not taken: SYSTEM.INI exists
    dir.Write("root/etc/fstab", "");
    dir.Write("root/var/log/boot.log", "");  // not taken: BOOTLOG.TXT exists
    dir.Write("root/var/log/apt/history.log", "");
    dir.Write("root/var/log/syslog", "");
    ::chmod(dir.Path("root/var/log/syslog").c_str(), 0);  // not readable (unless we are root)
    dir.Write("root/var/log/kern.log", "");
    ::mkdir(dir.Path("root/var/log/Xorg.0.log").c_str(), 0700);  // a directory is no file
    ::mkdir(dir.Path("win/WPLOG.TXT").c_str(), 0700);

    FillSystemFiles(app.systemFiles, places);

    // Root can read a file whatever its mode, so chmod 0 hides syslog from other users only. The
    // effective id is the one that file access goes by.
    const bool root = ::geteuid() == 0;
    // Every entry keeps its place in the list: one that was not found holds its bare name, as
    // WPLOG.TXT does here because only a directory has that name.
    EXPECT_EQ(Entries(), (std::vector<std::string>{
                             dir.Path("home/.profile"),
                             dir.Path("root/etc/fstab"),
                             dir.Path("win/win.ini"),
                             dir.Path("win/System.Ini"),
                             "WINSTART.BAT",
                             dir.Path("win/BOOTLOG.TXT"),
                             "SETUPLOG.TXT",
                             dir.Path("root/var/log/apt/history.log"),
                             dir.Path("root/var/log/kern.log"),
                             "MODEMDET.TXT",
                             root ? dir.Path("root/var/log/syslog") : "NDISLOG.TXT",
                             "FAULTLOG.TXT",
                             "WPLOG.TXT",
                         }));
}

TEST_F(SystemFilesTest, WithOnlyWinIniAndSystemIniTheOthersStayBare) {
    dir.Write("win/WIN.INI", "");
    dir.Write("win/SYSTEM.INI", "");
    FillSystemFiles(app.systemFiles, places);
    // A fresh state holds the bare names, so the list need not be repeated here. Positions 2 and
    // 3, counted from 0, are WIN.INI and SYSTEM.INI.
    const SystemFileState bare;
    for (int i = 0; i < SystemFileCount; ++i)
        EXPECT_EQ(app.systemFiles.SystemFiles[i],
                  i == 2 || i == 3 ? dir.Path("win/" + bare.SystemFiles[i]) : bare.SystemFiles[i])
            << i;
}

TEST_F(SystemFilesTest, TheMenuEnablesFoundFilesAndLoadsThemWithoutRememberingThem) {
    dir.Write("win/Win.ini", "[windows]\r\nload=\r\n");
    FillSystemFiles(app.systemFiles, places);
    // The order matters: captions are taken from the filled list and need the menu items to exist.
    BuildMenus(app);
    SetSystemFileCaptions(app);
    RefreshMenuState(app);
    EXPECT_EQ(FindMenuItem(app, 152)->caption, dir.Path("win/Win.ini"));
    EXPECT_TRUE(FindMenuItem(app, 152)->enabled);
    EXPECT_FALSE(FindMenuItem(app, 153)->enabled);
    EXPECT_EQ(FindMenuItem(app, 167)->caption, "WPLOG.TXT");
    EXPECT_FALSE(FindMenuItem(app, 167)->enabled);

    // Entry numbers count from 1, so menu id 152 leads to entry 3, which is position 2 in the
    // list.
    SystemFileCommand(app, SystemFileEntryFor(152));
    EXPECT_EQ(Text(), (std::vector<std::string>{"[windows]", "load="}));
    EXPECT_EQ(app.text.CurrentFileName, dir.Path("win/Win.ini"));
    EXPECT_TRUE(app.settings.RecentFiles[0].empty());
    EXPECT_TRUE(app.settings.TopFiles[0].empty());
}

TEST_F(SystemFilesTest, AFileGoneSinceTheStartOrNeverFoundIsReported) {
    dir.Write("win/WIN.INI", "");
    FillSystemFiles(app.systemFiles, places);
    // Removed after the list was filled, so entry 3 still holds a full path and the command itself
    // has to notice the loss. Entry 13 holds just a bare name and gives the same message.
    RemoveFile(dir.Path("win/WIN.INI"));
    SetLines({"bleibt"});
    for (int entry : {3, 13}) {
        SystemFileCommand(app, entry);
        ASSERT_EQ(app.dialogs.shown.size(), 1u);
        const ShownMessage& m = app.dialogs.shown[0];
        EXPECT_TRUE(m.system);
        EXPECT_EQ(m.title, "VRK: Meldung");
        EXPECT_EQ(m.lines, (std::vector<std::string>{"Die gew\xE4hlte Datei", app.systemFiles.SystemFiles[entry - 1],
                                                     "existiert nicht mehr!"}));
        // Emptied so that the next round again finds exactly one message.
        app.dialogs.shown.clear();
    }
    EXPECT_EQ(Text(), std::vector<std::string>{"bleibt"});
}

}  // namespace
}  // namespace vrk
