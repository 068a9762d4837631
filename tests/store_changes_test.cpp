// Every command that changes lines goes through the store: afterwards each
// line has one mark per character, LongestLine is the longest line's
// length, and the undo slot is empty or names its own line with that
// line's own old text. Before each command "X" is typed at the end of line
// 3 ("c"), so the slot holds line 3 as "c"; a command that rewrites that
// line must empty it (Ctrl+Z would otherwise write "c" over what the
// command put there), one that moves lines above it must take it along.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/command_ids.h"
#include "app/dispatch.h"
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
        ASSERT_TRUE(app.undo.Filled);
    }
    // The block over every line, as Ctrl+A marks it.
    void MarkAll() { SetBlock(1, 1, app.text.LineCount(), TextStore::MaxLineWidth); }
    // A command as the dispatcher runs it: the run of edits ends first.
    void Command(const std::function<void()>& run) {
        EndEditRun(app);
        run();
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
        DispatchCommand(app, CmdReplace);
    }
    // The pixel in the middle of a text cell.
    Point Cell(int row, int col) const {
        return {app.view.LeftMargin + (col - 1) * app.view.CharWidth + 3,
                ToolbarHeight + (row - 1) * app.view.LineHeight + 5};
    }

    // "" for an empty slot, else "line:text".
    std::string Slot() const {
        const UndoState& u = app.undo;
        return u.Filled ? std::to_string(u.UndoLine) + ":" + u.UndoText : "";
    }

    struct ChangeCase {
        std::string what;
        std::function<void()> run;
        std::string slot;  // the slot afterwards, as Slot() gives it
    };
    std::vector<ChangeCase> Cases();

    ScratchDir dir;
};

std::vector<StoreChangesTest::ChangeCase> StoreChangesTest::Cases() {
    std::vector<ChangeCase> cases;
    // The block conversions over every line: those that rewrite line 3
    // empty the slot, the others leave it with line 3.
    const char* const kept = "3:c";
    const std::string slotAfter[20] = {
        "", "", "", "",        // A-D change the case of "cX"
        kept, kept,            // E, F: no character of another set
        "", "",                // G, H sort: another line comes to stand in line 3
        "", kept,              // I indents it; J finds nothing to take out
        kept,                  // K: the blank line 4 goes, below it
        kept, kept, kept,      // L-N: no blanks at its ends
        kept,                  // O: no repeated lines
        kept,                  // P joins lines 1 and 2 only
        "",                    // Q comments every line
        kept, kept, kept,      // R-T: nothing to convert in "cX"
    };
    for (int i = 0; i < 20; ++i) {
        const int id = CmdBlockA + i;
        cases.push_back({std::string("block conversion ") + static_cast<char>('A' + i),
                         [this, id] {
                             app.syntax.Template = ParseTemplate("KSTART1=REM\n", "");
                             MarkAll();
                             Command([&] { DispatchCommand(app, id); });
                         },
                         slotAfter[i]});
    }
    for (const int id : {CmdRot18Encode, CmdSevenBitEncode, CmdXorEncrypt, CmdDesEncrypt}) {
        cases.push_back({"encryption " + std::to_string(id),
                         [this, id] {
                             MarkAll();
                             if (id == CmdXorEncrypt || id == CmdDesEncrypt) {
                                 Password("Sesam");
                                 Password("Sesam");
                             }
                             DispatchCommand(app, id);
                         },
                         ""});
    }
    cases.push_back({"decoding 7-bit",
                     [this] {
                         MarkAll();
                         DispatchCommand(app, CmdSevenBitEncode);
                         MarkAll();
                         DispatchCommand(app, CmdSevenBitDecode);
                     },
                     ""});
    cases.push_back({"format conversion with nothing to convert in line 3",
                     [this] { Command([&] { RunTextFormatConversion(app, FormatWindows, FormatHtml, BreaksKept); }); },
                     kept});
    cases.push_back({"replace in line 3", [this] { ReplaceAll("cX", "k"); }, ""});
    cases.push_back({"replace elsewhere", [this] { ReplaceAll("ab", "AB"); }, kept});
    cases.push_back({"paste of a piece into line 1",
                     [this] {
                         app.settings.ClipFormat = 2;
                         host.SetClipboardText("Stueck");
                         PlaceCursor(1, 1);
                         DispatchCommand(app, CmdPaste);
                     },
                     "1:Trenn-"});
    cases.push_back({"paste of lines above",
                     [this] {
                         app.settings.ClipFormat = 2;
                         host.SetClipboardText("eins\r\nzwei\r\n");
                         PlaceCursor(1, 1);
                         DispatchCommand(app, CmdPaste);
                     },
                     "6:c"});  // three lines: the last break ends an empty one
    cases.push_back({"drop-move of line 1 to the end",
                     [this] {
                         SetBlock(1, 1, 1, TextStore::MaxLineWidth);
                         const Point to = Cell(5, 1);
                         Command([&] { MoveBlockTo(app, to.x, to.y); });
                     },
                     ""});
    cases.push_back({"insert a file above",
                     [this] {
                         const std::string file = dir.Write("block.txt", "eins\r\nzwei\r\n");
                         PlaceCursor(2, 1);
                         Command([&] { InsertFileAsBlock(app, file, false); });
                     },
                     "5:c"});
    // The entry is typed into line 5 and its line break splits it.
    cases.push_back({"clipbook entry into line 5",
                     [this] {
                         dir.Write("CLIPBOOK/Briefe.cbk", ":Gruss:\r\nViele Gruesse\r\n");
                         ScanClipbooks(app);
                         PlaceCursor(5, 3);
                         Command([&] { InsertClipbookEntry(app, ":Gruss:"); });
                     },
                     ""});
    cases.push_back({"phrase into line 1",
                     [this] {
                         app.settings.Phrases[0] = "Gruss";
                         PlaceCursor(1, 1);
                         Press("F5");
                     },
                     "1:Trenn-"});
    // "#cmd" typed into a new line 6; Enter after it leaves the line as it
    // is and the output comes in below it.
    cases.push_back({"command line below",
                     [this] {
                         PlaceCursor(5, 9);
                         Press("Enter");
                         Type("#cmd");
                         Press("Enter");
                     },
                     "6:  "});
    // The wrap puts "d" in front of line 3; typing goes on there.
    cases.push_back({"typing that wraps in line 2",
                     [this] {
                         app.text.LineWidth = 20;
                         PlaceCursor(2, 8);
                         Type(" eins zwei drei vier");
                     },
                     "3:dre cX"});
    // The key commands.
    cases.push_back({"Ctrl+O in line 1", [this] { PlaceCursor(1, 3); Press("C+O"); }, "1:Trenn-"});
    cases.push_back({"Ctrl+P in line 1", [this] { PlaceCursor(1, 3); Press("C+P"); }, "1:Trenn-"});
    cases.push_back({"Ctrl+I in line 1",
                     [this] {
                         app.keys.LineCutBuffer = "neu";
                         PlaceCursor(1, 1);
                         Press("C+I");
                     },
                     "1:Trenn-"});
    cases.push_back({"Ctrl+Y on line 1", [this] { PlaceCursor(1, 1); Press("C+Y"); }, "2:c"});
    cases.push_back({"Ctrl+Y on line 3", [this] { Press("C+Y"); }, ""});
    cases.push_back({"Ctrl+U above", [this] { PlaceCursor(1, 1); Press("C+U"); }, "4:c"});
    cases.push_back({"Ctrl+B joins lines 1 and 2", [this] { PlaceCursor(1, 1); Press("C+B"); }, kept});
    cases.push_back({"Enter splits line 1", [this] { PlaceCursor(1, 3); Press("Enter"); }, "4:c"});
    cases.push_back({"Enter splits line 3", [this] { PlaceCursor(3, 2); Press("Enter"); }, ""});
    cases.push_back({"Delete joins lines 1 and 2", [this] { PlaceCursor(1, 7); Press("Del"); }, "2:c"});
    cases.push_back({"Delete joins line 4 to line 3", [this] { Press("Del"); }, ""});
    cases.push_back({"Delete of the empty line 4", [this] { PlaceCursor(4, 1); Press("Del"); }, kept});
    cases.push_back({"Backspace on in the run", [this] { Press("Back"); }, kept});
    cases.push_back({"Tab in line 5", [this] { PlaceCursor(5, 3); Press("Tab"); }, "5:  Ende  "});
    cases.push_back({"Shift+Delete cuts lines 1 and 2",
                     [this] {
                         SetBlock(1, 1, 2, TextStore::MaxLineWidth);
                         Press("S+Del");
                     },
                     "1:c"});
    cases.push_back({"the text mark into line 1", [this] { PlaceCursor(1, 1); Press("F12"); }, "1:Trenn-"});
    return cases;
}

TEST_F(StoreChangesTest, EveryCommandKeepsMarksLongestLineAndTheUndoSlotRight) {
    for (const ChangeCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        Prepare();
        c.run();
        const TextStore& t = app.text;
        int longest = 0;
        for (int i = 1; i <= t.LineCount(); ++i) {
            EXPECT_EQ(t.LineMarks(i).size(), t.TextLines(i).size()) << "line " << i;
            longest = std::max(longest, LineLength(t, i));
        }
        EXPECT_EQ(t.LongestLine(), longest);
        EXPECT_EQ(Slot(), c.slot) << Describe();
        host.steps.clear();
    }
}

}  // namespace
}  // namespace vrk::test
