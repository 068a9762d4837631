/*
 * Plays a user's part in the file dialog against a fake host. A test first queues steps, then
 * calls the code that shows the dialog, and the steps run in queue order during that call, so
 * anything queued too late is missed. The fixture fills a directory with mixed-case names and one
 * subdirectory and makes it the dialog's starting point. What a step copies out of the lists is
 * checked after the call has returned.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/file_dialog.h"
#include "files/open_commands.h"
#include "tests/load_fixture.h"

namespace vrk {
namespace {

class FileDialogTest : public LoadFixture, public ::testing::Test {
protected:
    FileDialogTest() {
        dir.Write("brief.txt", "Hallo\r\n");
        dir.Write("Notiz.TXT", "n\r\n");
        dir.Write("abfrage.sql", "select\r\n");
        ::mkdir(dir.Path("unter").c_str(), 0700);
        dir.Write("unter/tief.txt", "tief\r\n");
        // Labels and masks alternate, so entry 1 of the type list is the pair at elements 2 and 3.
        // The upper-case masks still have to match names such as brief.txt.
        app.env.FileFilters = {"Textdateien", "*.TXT;*.ASC", "SQL-Skripte", "*.SQL;*.ORA",
                               "Alle Dateien", "*.*"};
        app.settings.LastDirectory = dir.Dir();
    }
    // Types a name into the edit and presses OK.
    void QueueName(const std::string& name) {
        host.QueueStep([name](FakeDialog& d, const FakeDialog::Deliver& deliver) {
            d.SetText(IdFileNameEdit, name);
            d.UserClick(IdOk, deliver);
        });
    }
    std::vector<std::string> Items(FakeDialog& d, int id) { return d.Find(id)->items; }
};

using Names = std::vector<std::string>;

TEST_F(FileDialogTest, ListsTheMatchingFilesAndTheDirectories) {
    Names files, dirs, sqlFiles;
    host.QueueStep([&](FakeDialog& d, const FakeDialog::Deliver& deliver) {
        // Copied before the type changes, because the selection refills the same list.
        files = Items(d, IdFileList);
        dirs = Items(d, IdDirectoryList);
        d.UserSelect(IdFileTypeList, 1, deliver);
        sqlFiles = Items(d, IdFileList);
    });
    host.QueueClick(IdCancel);
    EXPECT_EQ(ChooseFileToOpen(app, "Datei laden...", true), "");
    EXPECT_EQ(files, (Names{"brief.txt", "Notiz.TXT"}));
    EXPECT_EQ(dirs, (Names{"[..]", "[unter]"}));
    EXPECT_EQ(sqlFiles, (Names{"abfrage.sql"}));
    const FakeDialog& d = *host.dialogs.back().dialog;
    EXPECT_EQ(d.tpl.title, "Datei laden...");
    EXPECT_EQ(d.Find(IdDirectoryText)->text, dir.Dir());
}

TEST_F(FileDialogTest, TypedNamesChangeDirectoryNarrowTheListOrChooseAFile) {
    Names afterMask, inSub;
    QueueName("*.sql");
    host.QueueStep([&](FakeDialog& d, const FakeDialog::Deliver&) { afterMask = Items(d, IdFileList); });
    QueueName("unter");
    host.QueueStep([&](FakeDialog& d, const FakeDialog::Deliver&) { inSub = Items(d, IdFileList); });
    // A name that finds no file is refused with a box; the dialog stays.
    QueueName("gibtsnicht.txt");
    host.QueueClickCaption("OK");
    // The dialog stands in unter by now, so this name climbs out and back in; the expected path
    // has no detour left in it. The name is also accepted although the typed mask is still *.sql.
    QueueName("../unter/tief.txt");
    EXPECT_EQ(ChooseFileToOpen(app, "Datei laden...", true), dir.Path("unter/tief.txt"));
    EXPECT_EQ(afterMask, (Names{"abfrage.sql"}));
    EXPECT_TRUE(inSub.empty());  // the typed mask still holds there
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].lines[1], "Die Datei wurde nicht gefunden.");
}

TEST_F(FileDialogTest, OpenLoadsTheChosenFileAndAddAsBlockInsertsIt) {
    host.QueueStep([](FakeDialog& d, const FakeDialog::Deliver& deliver) {
        d.UserSelect(IdFileTypeList, 1, deliver);
        d.UserSelect(IdFileList, 0, deliver);
        d.UserClick(IdOk, deliver);
    });
    OpenCommand(app, true, true);
    EXPECT_EQ(app.text.CurrentFileName, dir.Path("abfrage.sql"));
    EXPECT_EQ(Text(), (std::vector<std::string>{"select"}));
    EXPECT_EQ(app.settings.LastFilterExtension, ".SQL");
    // Choosing by the second type moves its pair to the front of the filters.
    EXPECT_EQ(app.env.FileFilters[0], "SQL-Skripte");
    EXPECT_EQ(host.WindowTitle(app.mainWnd), "-A- VRK [" + dir.Path("abfrage.sql") + "]");

    // Finds brief.txt, so case is ignored for typed names too. The block goes in before the
    // existing line and leaves the text's own file name alone.
    QueueName("BRIEF.TXT");
    OpenCommand(app, true, false);
    EXPECT_EQ(Text(), (std::vector<std::string>{"Hallo", "select"}));
    EXPECT_EQ(app.text.CurrentFileName, dir.Path("abfrage.sql"));
    EXPECT_EQ(host.dialogs[host.dialogs.size() - 1].dialog->tpl.title,
              "Datei als Block hinzuf\xFCgen...");
}

}  // namespace
}  // namespace vrk
