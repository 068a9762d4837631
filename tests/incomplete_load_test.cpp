// A load that could not keep the whole file: it says what was lost, the
// autosave keeps a copy in the rescue directory instead of writing over
// the file, Save asks first, Save as onto another file does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/load_text.h"
#include "files/save_text.h"
#include "tests/load_fixture.h"
#include "text/text_store.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// Runs load, autosave and save on the fake host. The autosave timer advances only when Minutes
// ticks it, and a dialog gets its answer from a click queued before the call that opens it.
class IncompleteLoadTest : public LoadFixture, public ::testing::Test {
protected:
    IncompleteLoadTest() {
        host.SetTimer(app.mainWnd, 6, 60000);
        app.env.ProgramDir = dir.Dir();
        // The trailing slash is needed: the path of a copy is built further down as RescueDir plus
        // the bare file name.
        app.env.RescueDir = dir.Path("state/vrk/rescue/");
        app.settings.AutoSave = true;
        app.settings.AutoSaveMinuten = 2;
    }
    // Timer 6 was set to 60000 ms, so one tick stands for one minute. With AutoSaveMinuten at 2,
    // Minutes(2) reaches exactly one autosave.
    void Minutes(int n) {
        for (int i = 0; i < n; ++i) host.Tick(6);
    }
    // Writes to the same name on each call, so a second Load replaces the first file on disk and
    // makes it the current file again. The returned full path is the one the messages quote.
    std::string Load(const std::string& bytes) {
        const std::string name = dir.Write("datei.txt", bytes);
        app.text.CurrentFileName = name;
        LoadTextFile(app, name);
        return name;
    }
    // The error_code overload makes a missing directory an empty list instead of an exception, and
    // the checks for "no rescue files" count on that. Directory order is unspecified, hence the
    // sort: '.' comes before 'd', which puts .offered at index 0 and the copy at index 1.
    std::vector<std::string> RescueFiles() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(app.env.RescueDir, ec)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The bytes a save would write at this moment. The result follows later edits, so a file has
    // to be compared before the next SetLine.
    std::string Saved() { return TextFileBytes(app.text, app.file.Form, app.originals); }
    // The messages of that kind and title since the last call.
    std::vector<ShownMessage> Shown(int kind, const std::string& title) {
        std::vector<ShownMessage> found;
        for (const ShownMessage& m : app.dialogs.shown)
            if (m.kind == kind && m.title == "VRK 0.9724: " + title) found.push_back(m);
        // Empties the whole list, including messages of another kind or title. A later check for
        // an empty list therefore covers only what was shown after this call.
        app.dialogs.shown.clear();
        return found;
    }
};

// Counts from 1 and starts each line with a TAB, so Numbered(2) is "\tZeile 1\n\tZeile 2\n".
std::string Numbered(int n) {
    std::string bytes;
    for (int i = 1; i <= n; ++i) bytes += "\tZeile " + std::to_string(i) + "\n";
    return bytes;
}

TEST_F(IncompleteLoadTest, EachKindOfLossIsToldOnceAndTheFileIsNeverWrittenUnasked) {
    // With the store at this limit, LeastMaxLines + 2 lines are too many by exactly two, the
    // number the first case expects in the message.
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    struct Case {
        const char* what;
        std::string bytes;
        // policy goes into ZeilenUmbruchImmer; in these cases 2 splits a long line, 3 cuts it and
        // 4 asks.
        int policy, lineWidth;
        Lines answers;
        std::string lost;  // the message's line of what was lost
    };
    // The counts cover singular and plural wording. At width 20 the lines of 30 and 25 characters
    // are both too long, which gives "2 Zeilen"; the line of 40000 characters counts once, however
    // many pieces it becomes.
    const Case cases[] = {
        {"lines left out", Numbered(TextStore::LeastMaxLines + 2), 2, TextStore::MaxLineWidth, {"&Laden"},
         "2 Zeilen am Ende wurden nicht geladen."},
        {"a line split", "kurz\n" + std::string(40000, 'x') + "\nende\n", 2, TextStore::MaxLineWidth, {},
         "1 Zeile war zu lang und wurde geteilt oder abgeschnitten."},
        {"lines cut", "\tkurz\n" + std::string(30, 'a') + "\n" + std::string(25, 'b') + "\n", 3, 20, {},
         "2 Zeilen waren zu lang und wurden geteilt oder abgeschnitten."},
        {"a line cut as the question was answered", "kurz\n" + std::string(30, 'a') + "\n", 4, 20, {"Ab&schneiden"},
         "1 Zeile war zu lang und wurde geteilt oder abgeschnitten."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies from the previous case would otherwise break the check that an unchanged text
        // leaves the rescue directory empty.
        fs::remove_all(dir.Path("state"));
        app.settings.ZeilenUmbruchImmer = c.policy;
        app.text.LineWidth = c.lineWidth;
        // The question is asked and answered inside the load call, so the click has to be waiting
        // before Load runs.
        for (const std::string& a : c.answers) host.QueueClickCaption(a);
        const std::string name = Load(c.bytes);

        const std::vector<ShownMessage> told = Shown(4, "Meldung");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].kind, 4);
        EXPECT_EQ(told[0].lines, (Lines{"Die Datei", name, "wurde nicht vollst\xE4ndig geladen:", c.lost,
                                        "AUTOSAVE sichert den Text nur als Kopie, Sichern fragt vorher."}));
        EXPECT_EQ(told[0].buttons, Lines{"&OK"});
        EXPECT_FALSE(app.file.Form.complete);

        // Unchanged: the autosave writes nothing at all.
        Minutes(2);
        EXPECT_TRUE(RescueFiles().empty());
        EXPECT_EQ(app.status.MessageText, "AUTOSAVE OK");

        // Changed: a copy in the rescue directory, offered already, and
        // replaced by the next autosave of a changed text; the file stays.
        SetLine(app.text, 1, "neu");
        Minutes(2);
        Lines files = RescueFiles();
        // Besides the copy there is .offered, which holds the name of that copy and a line break.
        ASSERT_EQ(files, (Lines{".offered", "datei.txt-20261224-180500.txt"}));
        const std::string copy = app.env.RescueDir + files[1];
        EXPECT_EQ(dir.Read("state/vrk/rescue/" + files[1]), Saved());
        EXPECT_EQ(app.status.MessageText, "AUTOSAVE: unvollst\xE4ndig geladen, Kopie in " + copy);
        EXPECT_EQ(dir.Read("state/vrk/rescue/.offered"), files[1] + "\n");
        SetLine(app.text, 1, "neuer");
        Minutes(2);
        files = RescueFiles();
        // Still two entries, so the first copy is gone. The time stamp did not move with the
        // ticks; the suffix -2 tells the new name from the old one.
        ASSERT_EQ(files, (Lines{".offered", "datei.txt-20261224-180500-2.txt"}));
        EXPECT_EQ(dir.Read("state/vrk/rescue/" + files[1]), Saved());
        EXPECT_EQ(dir.Read("state/vrk/rescue/.offered"), files[1] + "\n");
        EXPECT_EQ(dir.Read("datei.txt"), c.bytes);
        // A rescue copy does not count as a save: the text stays modified, which leaves the Save
        // below something to write.
        EXPECT_TRUE(app.text.TextModified);

        // Save asks; "&Nein" writes nothing, "&Ja" writes the text, which
        // from then on is all its file holds.
        host.QueueClickCaption("&Nein");
        // Reset first, so that the true found after "&Nein" comes from this SaveCommand.
        app.save.SaveAbandoned = false;
        SaveCommand(app);
        const std::vector<ShownMessage> asked = Shown(2, "Warnung");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].kind, 2);
        EXPECT_EQ(asked[0].lines, (Lines{"Die Datei", name, "wurde nicht vollst\xE4ndig geladen.",
                                         "Beim Sichern geht verloren, was nicht geladen wurde.", "Trotzdem sichern?"}));
        EXPECT_EQ(asked[0].buttons, (Lines{"&Nein", "&Ja"}));
        EXPECT_EQ(dir.Read("datei.txt"), c.bytes);
        EXPECT_TRUE(app.text.TextModified);
        EXPECT_TRUE(app.save.SaveAbandoned);
        host.QueueClickCaption("&Ja");
        SaveCommand(app);
        EXPECT_EQ(Shown(2, "Warnung").size(), 1u);
        EXPECT_EQ(dir.Read("datei.txt"), Saved());
        EXPECT_FALSE(app.text.TextModified);
        EXPECT_TRUE(app.file.Form.complete);
        // Another edit gives Save something to write again. No click is queued, since the text is
        // now complete and no question may come.
        SetLine(app.text, 1, "danach");
        SaveCommand(app);
        EXPECT_TRUE(Shown(2, "Warnung").empty());
        EXPECT_EQ(dir.Read("datei.txt"), Saved());
    }
}

TEST_F(IncompleteLoadTest, SaveAsOntoAnotherFileDoesNotAskAndMakesTheTextComplete) {
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    // Switched before the load, because the language also changes the button captions: the click
    // is now "&Load" instead of "&Laden".
    app.settings.GermanUi = false;
    host.QueueClickCaption("&Load");
    const std::string name = Load(Numbered(TextStore::LeastMaxLines + 1));
    const std::vector<ShownMessage> told = Shown(4, "Message");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].lines, (Lines{"The file", name, "was not loaded completely:", "1 line at the end was not loaded.",
                                    "AUTOSAVE keeps only a copy of the text, Save asks first."}));
    SetLine(app.text, 1, "neu");
    SaveAsChosen(app, dir.Path("teil.txt"), true);
    // Shown emptied the list after the load, so an empty list here means that saving under the new
    // name opened no dialog.
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(dir.Read("teil.txt"), "neu\n" + Numbered(TextStore::LeastMaxLines).substr(std::string("\tZeile 1\n").size()));
    EXPECT_EQ(dir.Read("datei.txt"), Numbered(TextStore::LeastMaxLines + 1));
    EXPECT_TRUE(app.file.Form.complete);
    // The autosave now writes the text's own new file.
    SetLine(app.text, 1, "neuer");
    Minutes(2);
    EXPECT_EQ(dir.Read("teil.txt").substr(0, 6), "neuer\n");
    // With Form.complete set, the autosave goes to teil.txt itself and needs no copy.
    EXPECT_TRUE(RescueFiles().empty());

    // Save as onto the file the text was loaded from asks, in English too.
    host.QueueClickCaption("&Load");
    Load(Numbered(TextStore::LeastMaxLines + 1));
    // Drops the messages of the second load, so that the count below covers the save alone.
    app.dialogs.shown.clear();
    // Clicks are taken in the order of the questions: with IsWin95 the one about the existing file
    // comes first, then the one about the loss.
    if (app.env.IsWin95) host.QueueClickCaption("&Yes");  // the question for an existing file
    host.QueueClickCaption("&No");
    SaveAsChosen(app, name, true);
    const std::vector<ShownMessage> asked = Shown(2, "Warning");
    ASSERT_EQ(asked.size(), app.env.IsWin95 ? 2u : 1u);
    // back() is the question about the loss in both cases, whether one or two were asked.
    EXPECT_EQ(asked.back().lines, (Lines{"The file", name, "was not loaded completely.", "Saving loses what was not loaded.",
                                     "Save anyway?"}));
    EXPECT_EQ(asked.back().buttons, (Lines{"&No", "&Yes"}));
    EXPECT_EQ(dir.Read("datei.txt"), Numbered(TextStore::LeastMaxLines + 1));
}

}  // namespace
}  // namespace vrk
