// Every command that changes lines goes through the store and is one undo
// step: afterwards each line has one mark per character and LongestLine is
// the longest line's length; Ctrl+Z gives back the text, the cursor, the
// block and the modified state from before the command, Ctrl+R those from
// after it, and the captions name the first line the step changes, in
// both languages. Before each command "X" is typed at the end of line 3
// ("c"): a step of its own, which a command never takes along.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/command_ids.h"
#include "app/dispatch.h"
#include "app/menus.h"
#include "clip/clipboard.h"
#include "clip/clipbooks.h"
#include "clip/move_block.h"
#include "files/insert_block.h"
#include "search/search_dialog.h"
#include "syntax/templates.h"
#include "tests/key_fixture.h"
#include "tests/scratch_dir.h"
#include "text/undo.h"
#include "transform/block_conversions.h"
#include "transform/crypt_commands.h"
#include "transform/password_dialog.h"
#include "transform/text_format.h"

namespace vrk::test {
namespace {

const std::vector<std::string> Text = {"Trenn-", "ung  ab", "c", "", "  Ende  "};

class StoreChangesTest : public KeyFixture {
protected:
    StoreChangesTest() {
        app.env.ProgramDir = dir.Dir();
        std::filesystem::create_directory(dir.Path("CLIPBOOK"));
        app.startup.ClipboardFile = dir.Write("TMPclip.TMP", "");
        app.startup.BlockTempFile = dir.Path("TMPblock.TMP");
        app.startup.CommandTempFile = dir.Path("TMPcmd.TMP");
        app.crypt.DesAvailable = true;
    }

    // What the user does before every case: "X" typed after "c".
    void Prepare() {
        ResetText(app, true);
        SetLines(Text);
        app.text.LineWidth = TextStore::MaxLineWidth;
        PlaceCursor(3, 2);
        Type("X");
        ASSERT_EQ(app.undo.Steps(), 1);
    }
    // The block over every line, as Ctrl+A marks it.
    void MarkAll() { SetBlock(1, 1, app.text.LineCount(), TextStore::MaxLineWidth); }
    // What the user does, one action at a time; each notes the state it
    // begins in (starts).
    bool Press(const std::string& key) {
        starts.push_back(Now());
        return KeyFixture::Press(key);
    }
    void Type(const std::string& text) {
        for (const char c : text) {
            starts.push_back(Now());
            KeyFixture::Type(std::string(1, c));
        }
    }
    // A menu item chosen.
    void Menu(int id) {
        starts.push_back(Now());
        Send(MsgKind::Command, id);
    }
    // A command as one message of the main window runs it: the run of
    // edits ends first, and its changes are one action.
    void Command(const std::function<void()>& run) {
        starts.push_back(Now());
        BeginUndoAction(app);
        EndEditRun(app);
        run();
        EndEditRunIfCursorLeft(app);
        EndUndoAction(app);
    }
    void Password(const std::string& pw) {
        host.QueueStep([pw](FakeDialog& d, const FakeDialog::Deliver& deliver) {
            d.SetText(IdPasswordField, pw);
            d.UserClick(IdOk, deliver);
        });
    }
    void ReplaceAll(const std::string& term, const std::string& with) {
        app.settings.SofortErsetzen = false;
        app.settings.GanzWort = false;
        app.settings.Bereich = false;
        host.QueueStep([term, with](FakeDialog& d, const FakeDialog::Deliver& deliver) {
            d.SetText(IdSearchTerm, term);
            d.SetText(IdReplacement, with);
            d.UserClick(IdOk, deliver);
        });
        host.QueueClickCaption("&OK");  // the summary
        Menu(CmdReplace);
    }
    // The pixel in the middle of a text cell.
    Point Cell(int row, int col) const {
        return {app.view.LeftMargin + (col - 1) * app.view.CharWidth + 3,
                ToolbarHeight + (row - 1) * app.view.LineHeight + 5};
    }

    // What the history does with the case's command.
    enum class Kept {
        Step,     // one step
        OneLine,  // one step that edits one line in place: its undo puts the cursor onto the line
        Steps,    // several steps (several keys)
        JoinsRun, // typing that goes on with the run of "X"
        Nothing,  // an encryption: the history is emptied
    };
    struct ChangeCase {
        std::string what;
        std::function<void()> run;
        Kept kept = Kept::Step;
        std::function<void()> before = {};  // what the user did before, not part of the case's step
    };
    std::vector<ChangeCase> Cases();

    // The text, the cursor, the block and the modified state, as
    // "lines|joined @line:col top=T block[...] modified".
    std::string Now() const { return Describe() + (app.text.TextModified ? " modified" : " unmodified"); }
    void ExpectMarksAndLongestLine() const {
        const TextStore& t = app.text;
        int longest = 0;
        for (int i = 1; i <= t.LineCount(); ++i) {
            EXPECT_EQ(t.LineMarks(i).size(), t.TextLines(i).size()) << "line " << i;
            longest = std::max(longest, LineLength(t, i));
        }
        EXPECT_EQ(t.LongestLine(), longest);
    }
    std::vector<std::string> starts;
    std::string Caption(int id) const {
        const MenuItem* m = FindMenuItem(app, id);
        return m ? m->caption : "missing";
    }

    ScratchDir dir;
};

std::vector<StoreChangesTest::ChangeCase> StoreChangesTest::Cases() {
    std::vector<ChangeCase> cases;
    // The block conversions over every line.
    for (int i = 0; i < 20; ++i) {
        const int id = CmdBlockA + i;
        cases.push_back({std::string("block conversion ") + static_cast<char>('A' + i),
                         [this, id] {
                             app.syntax.Template = ParseTemplate("KSTART1=REM\n", "");
                             MarkAll();
                             Menu(id);
                         }});
    }
    for (const int id : {CmdRot18Encode, CmdSevenBitEncode, CmdXorEncrypt, CmdDesEncrypt}) {
        cases.push_back({"encryption " + std::to_string(id),
                         [this, id] {
                             MarkAll();
                             if (id == CmdXorEncrypt || id == CmdDesEncrypt) {
                                 Password("Sesam");
                                 Password("Sesam");
                             }
                             Menu(id);
                         },
                         Kept::Nothing});
    }
    cases.push_back({"decoding 7-bit",
                     [this] {
                         MarkAll();
                         Menu(CmdSevenBitDecode);
                     },
                     Kept::Step,
                     [this] {
                         MarkAll();
                         Menu(CmdSevenBitEncode);
                     }});
    cases.push_back({"format conversion with nothing to convert in line 3",
                     [this] { Command([&] { RunTextFormatConversion(app, FormatWindows, FormatHtml, BreaksKept); }); }});
    cases.push_back({"replace in line 3", [this] { ReplaceAll("cX", "k"); }});
    cases.push_back({"replace elsewhere", [this] { ReplaceAll("ab", "AB"); }});
    // Every occurrence asked for and answered: one step for the whole run.
    cases.push_back({"an answered replace run",
                     [this] {
                         app.settings.SofortErsetzen = true;
                         app.settings.GanzWort = false;
                         app.settings.Bereich = false;
                         host.QueueStep([](FakeDialog& d, const FakeDialog::Deliver& deliver) {
                             d.SetText(IdSearchTerm, "n");
                             d.SetText(IdReplacement, "N");
                             d.UserClick(IdOk, deliver);
                         });
                         for (const char* answer : {"&Ja", "&Nein", "&Ja", "&Ja"}) host.QueueClickCaption(answer);
                         host.QueueClickCaption("&OK");  // the summary
                         Menu(CmdReplace);
                     }});
    cases.push_back({"a cut inside line 2",
                     [this] {
                         SetBlock(2, 2, 2, 4);
                         Press("C+X");
                     },
                     Kept::OneLine});
    cases.push_back({"Delete on a block over lines 2 to 4",
                     [this] {
                         SetBlock(2, 1, 4, TextStore::MaxLineWidth);
                         Press("Del");
                     }});
    cases.push_back({"paste of a piece into line 1",
                     [this] {
                         app.settings.ClipFormat = 2;
                         host.OtherProgramCopies("Stueck");
                         PlaceCursor(1, 1);
                         Menu(CmdPaste);
                     },
                     Kept::OneLine});
    cases.push_back({"paste of lines above",
                     [this] {
                         app.settings.ClipFormat = 2;
                         host.OtherProgramCopies("eins\nzwei\n");
                         PlaceCursor(1, 1);
                         Menu(CmdPaste);
                     }});
    cases.push_back({"drop-move of line 1 to the end",
                     [this] {
                         SetBlock(1, 1, 1, TextStore::MaxLineWidth);
                         const Point to = Cell(5, 1);
                         Command([&] { MoveBlockTo(app, to.x, to.y); });
                     }});
    cases.push_back({"insert a file above",
                     [this] {
                         const std::string file = dir.Write("block.txt", "eins\r\nzwei\r\n");
                         PlaceCursor(2, 1);
                         Command([&] { InsertFileAsBlock(app, file, false); });
                     }});
    // The entry is typed into line 5 and its line break splits it.
    cases.push_back({"clipbook entry into line 5",
                     [this] {
                         dir.Write("CLIPBOOK/Briefe.cbk", ":Gruss:\r\nViele Gruesse\r\n");
                         ScanClipbooks(app);
                         PlaceCursor(5, 3);
                         Command([&] { InsertClipbookEntry(app, ":Gruss:"); });
                     }});
    cases.push_back({"phrase into line 1",
                     [this] {
                         app.settings.Phrases[0] = "Gruss";
                         PlaceCursor(1, 1);
                         Press("F5");
                     },
                     Kept::OneLine});
    // "#cmd" typed into a new line 6; Enter after it leaves the line as it
    // is and the output comes in below it.
    cases.push_back({"command line below",
                     [this] {
                         PlaceCursor(5, 9);
                         Press("Enter");
                         Type("#cmd");
                         Press("Enter");
                     },
                     Kept::Steps});
    // The wrap puts "d" in front of line 3; typing goes on there.
    cases.push_back({"typing that wraps in line 2",
                     [this] {
                         app.text.LineWidth = 20;
                         PlaceCursor(2, 8);
                         Type(" eins zwei drei vier");
                     },
                     Kept::Steps});
    // The key commands.
    cases.push_back({"Ctrl+O in line 1", [this] { PlaceCursor(1, 3); Press("C+O"); }, Kept::OneLine});
    cases.push_back({"Ctrl+P in line 1", [this] { PlaceCursor(1, 3); Press("C+P"); }, Kept::OneLine});
    cases.push_back({"Ctrl+I in line 1",
                     [this] {
                         app.keys.LineCutBuffer = "neu";
                         PlaceCursor(1, 1);
                         Press("C+I");
                     },
                     Kept::OneLine});
    cases.push_back({"Ctrl+Y on line 1", [this] { PlaceCursor(1, 1); Press("C+Y"); }});
    cases.push_back({"Ctrl+Y on line 3", [this] { Press("C+Y"); }});
    cases.push_back({"Ctrl+U above", [this] { PlaceCursor(1, 1); Press("C+U"); }});
    cases.push_back({"Ctrl+B joins lines 1 and 2", [this] { PlaceCursor(1, 1); Press("C+B"); }});
    cases.push_back({"Enter splits line 1", [this] { PlaceCursor(1, 3); Press("Enter"); }});
    cases.push_back({"Enter splits line 3", [this] { PlaceCursor(3, 2); Press("Enter"); }});
    cases.push_back({"Delete joins lines 1 and 2", [this] { PlaceCursor(1, 7); Press("Del"); }});
    cases.push_back({"Delete joins line 4 to line 3", [this] { Press("Del"); }});
    cases.push_back({"Delete of the empty line 4", [this] { PlaceCursor(4, 1); Press("Del"); }});
    cases.push_back({"Backspace on in the run", [this] { Press("Back"); }, Kept::JoinsRun});
    cases.push_back({"Tab in line 5", [this] { PlaceCursor(5, 3); Press("Tab"); }, Kept::OneLine});
    cases.push_back({"Shift+Delete cuts lines 1 and 2",
                     [this] {
                         SetBlock(1, 1, 2, TextStore::MaxLineWidth);
                         Press("S+Del");
                     }});
    cases.push_back({"the text mark into line 1", [this] { PlaceCursor(1, 1); Press("F12"); }, Kept::OneLine});
    return cases;
}

// The first line whose text differs: the line the caption names.
int FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return static_cast<int>(i) + 1;
}

TEST_F(StoreChangesTest, EveryCommandIsOneStepThatUndoTakesBackAndRedoGivesAgain) {
    for (const ChangeCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        Prepare();
        if (c.before) c.before();
        const std::vector<std::string> linesBefore = AllLines(app.text);
        const int steps = app.undo.Steps();
        starts.clear();
        c.run();
        // The text, cursor and block as the case's first action found them.
        ASSERT_FALSE(starts.empty());
        const std::string before = starts.front();
        const std::string after = Now();
        const std::vector<std::string> linesAfter = AllLines(app.text);
        ExpectMarksAndLongestLine();
        host.steps.clear();
        if (c.kept == Kept::Nothing) {
            EXPECT_EQ(app.undo.Steps(), 0);
            EXPECT_EQ(app.undo.RedoSteps(), 0);
            Press("C+Z");
            EXPECT_EQ(Now(), after);
            continue;
        }
        const int made = app.undo.Steps() - steps;
        if (c.kept == Kept::JoinsRun || linesAfter == linesBefore) {
            // Nothing changed, or the change went into the typing's step.
            EXPECT_EQ(made, 0);
            continue;
        }
        if (c.kept == Kept::Steps) {
            EXPECT_GT(made, 1);
        } else {
            ASSERT_EQ(made, 1);
            const std::string n = std::to_string(FirstDifference(linesBefore, linesAfter));
            EXPECT_EQ(Caption(CmdUndo), "R\xFC""ckg\xE4ngig: Zeile " + n + "\tStrg-Z");
            EXPECT_EQ(Caption(CmdRedo), "Wie&derholen\tStrg-R");
            ToggleLanguage(app);
            EXPECT_EQ(Caption(CmdUndo), "Undo: Line " + n + "\tCtrl-Z");
            EXPECT_EQ(Caption(CmdRedo), "Re&do\tCtrl-R");
            ToggleLanguage(app);
        }
        for (int i = 0; i < made; ++i) Press("C+Z");
        EXPECT_EQ(app.undo.RedoSteps(), made);
        if (c.kept == Kept::OneLine) {
            // The cursor onto the line; the block as before.
            EXPECT_EQ(AllLines(app.text), linesBefore);
            EXPECT_EQ(app.text.CursorLine, FirstDifference(linesBefore, linesAfter));
            EXPECT_EQ(Now().substr(Now().find(" block")), before.substr(before.find(" block")));
        } else {
            EXPECT_EQ(Now(), before);
        }
        ExpectMarksAndLongestLine();
        if (c.kept != Kept::Steps) {
            const std::string n = std::to_string(FirstDifference(linesBefore, linesAfter));
            EXPECT_EQ(Caption(CmdRedo), "Wie&derholen: Zeile " + n + "\tStrg-R");
            ToggleLanguage(app);
            EXPECT_EQ(Caption(CmdRedo), "Re&do: Line " + n + "\tCtrl-R");
            ToggleLanguage(app);
        }
        for (int i = 0; i < made; ++i) Press("C+R");
        EXPECT_EQ(Now(), after);
        EXPECT_EQ(app.undo.RedoSteps(), 0);
        ExpectMarksAndLongestLine();
        host.steps.clear();
    }
}

}  // namespace
}  // namespace vrk::test
