// The primary selection: a marked block is offered to other programs, and
// a middle click pastes what was marked last, here or elsewhere.
#include "clip/primary_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor_fixture.h"
#include "tests/scratch_dir.h"

namespace vrk {
namespace {

const std::vector<std::string> Text = {"Hallo Welt, hier bin ich", "ab", "eine l\xE4ngere Zeile",
                                       "", "ab   cd", "letzte Zeile"};

class PrimarySelectionTest : public test::EditorTest {
protected:
    PrimarySelectionTest() {
        app.startup.ClipboardFile = dir.Write("TMPclip.TMP", "");
        app.startup.BlockTempFile = dir.Path("TMPblock.TMP");
        app.startup.MoveTempFile = dir.Path("TMPmove.TMP");
        SetText(Text);
    }
    void ShiftKey(int key) {
        host.keysHeld = {{vk::Shift, true}};
        Send(MsgKind::KeyDown, key);
        host.keysHeld.clear();
    }
    void MiddleClick(Point p) { Send(MsgKind::MButtonDown, 0, p.x, p.y, MkMButton); }

    ScratchDir dir;
};

TEST_F(PrimarySelectionTest, ABlockMarkedWithTheKeysOrTheMouseIsOffered) {
    View(1, 1, 1, 1);
    // A run of keys offers its block once the keys rest, not once a key.
    for (int i = 0; i < 5; ++i) ShiftKey(vk::Right);
    EXPECT_EQ(host.primaryOffers, 0);
    EXPECT_EQ(host.timers.at({app.mainWnd, PrimaryOfferTimerId}), PrimaryOfferWaitMs);
    ASSERT_TRUE(host.Tick(PrimaryOfferTimerId));
    EXPECT_EQ(host.primary, "Hallo");
    EXPECT_EQ(host.primaryOffers, 1);
    EXPECT_TRUE(host.PrimarySelectionHoldsOwnText());
    EXPECT_FALSE(host.timers.contains({app.mainWnd, PrimaryOfferTimerId}));
    ShiftKey(vk::Down);  // the block becomes whole lines, down to line 2
    EXPECT_EQ(BlockText(), "lines 1-2");
    host.Tick(PrimaryOfferTimerId);
    EXPECT_EQ(host.primary, "Hallo Welt, hier bin ich\r\nab\r\n");
    // Unmarked before the keys rested: nothing is offered.
    ShiftKey(vk::Down);
    Send(MsgKind::LButtonDown, 0, Cell(6, 1).x, Cell(6, 1).y, MkLButton);
    Release(Cell(6, 1));
    ASSERT_EQ(BlockText(), "none");
    EXPECT_FALSE(host.Tick(PrimaryOfferTimerId));
    EXPECT_EQ(host.primary, "Hallo Welt, hier bin ich\r\nab\r\n");

    // A drag offers its block when the button comes up, not on the way.
    const int offers = host.primaryOffers;
    Press(Cell(3, 6));
    MoveTo(Cell(3, 6), true);
    MoveTo(Cell(3, 6), true);
    MoveTo(Cell(3, 8), true);
    MoveTo(Cell(3, 12), true);
    EXPECT_EQ(host.primaryOffers, offers);
    Release(Cell(3, 12));
    EXPECT_EQ(host.primary, "l\xE4ngere");
    EXPECT_EQ(host.primaryOffers, offers + 1);

    // Unmarked and marked again as before: offered again, another program
    // may have taken the selection meanwhile.
    host.OtherProgramSelects("fremd");
    Send(MsgKind::LButtonDown, 0, Cell(6, 1).x, Cell(6, 1).y, MkLButton);
    Release(Cell(6, 1));
    EXPECT_EQ(BlockText(), "none");
    Drag(Cell(3, 6), {Cell(3, 8), Cell(3, 12)});
    EXPECT_EQ(host.primary, "l\xE4ngere");
    EXPECT_TRUE(host.PrimarySelectionHoldsOwnText());
}

TEST_F(PrimarySelectionTest, NothingIsOfferedUnderSlashC) {
    app.flags.NoClipboard = true;
    View(1, 1, 1, 1);
    ShiftKey(vk::Right);
    Drag(Cell(3, 6), {Cell(3, 12)});
    EXPECT_EQ(host.primaryOffers, 0);
    host.OtherProgramSelects("fremd");
    MiddleClick(Cell(5, 2));
    EXPECT_EQ(Lines(), Text);
}

TEST_F(PrimarySelectionTest, AMiddleClickPastesAtThePoint) {
    struct Case {
        const char* what;
        std::string marked;  // "drag": a drag from (1, 1) to (2, 2); "line": from (1, 1) to (1, 5);
                             // "keys": Shift+Right five times from (1, 1); "": nothing
        std::string other;   // then another program's selection (UTF-8), "-": none
        int row, col;        // the middle click's cell (row 0: on the toolbar)
        std::vector<std::string> lines;
        std::string where;
    };
    const std::vector<std::string> T = Text;
    const Case cases[] = {
        {"another program's piece of a line is typed", "", "neu ", 3, 6,
         {T[0], T[1], "eine neu l\xE4ngere Zeile", T[3], T[4], T[5]}, "line 3 col 10 top 1 first 1"},
        {"another program's lines go in before the clicked line", "", "eins\nzwei", 3, 6,
         {T[0], T[1], "eins", "zwei", T[2], T[3], T[4], T[5]}, "line 3 col 6 top 1 first 1"},
        {"the own column block keeps its shape and stays where it was", "drag", "-", 5, 3,
         {T[0], T[1], T[2], T[3], "Ha", "ab", T[4], T[5]}, "line 5 col 3 top 1 first 1"},
        {"the own piece of a line is typed", "line", "-", 6, 1,
         {T[0], T[1], T[2], T[3], T[4], "Halloletzte Zeile"}, "line 6 col 6 top 1 first 1"},
        {"the own block a click takes before it was offered", "keys", "-", 6, 1,
         {T[0], T[1], T[2], T[3], T[4], "Halloletzte Zeile"}, "line 6 col 6 top 1 first 1"},
        {"another program marked text after the own block", "line", "fremd", 6, 1,
         {T[0], T[1], T[2], T[3], T[4], "fremdletzte Zeile"}, "line 6 col 6 top 1 first 1"},
        {"nothing marked anywhere: the cursor goes there", "", "-", 5, 4, T, "line 5 col 4 top 1 first 1"},
        {"on the toolbar: nothing", "", "neu", 0, 4, T, "line 1 col 1 top 1 first 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetText(Text);
        View(1, 1, 1, 1);
        app.text.BlockStartLine = app.text.BlockEndLine = app.text.BlockStartCol = app.text.BlockEndCol = -1;
        app.text.BlockActive = false;
        host.hasPrimary = false;
        if (c.marked == "drag") Drag(Cell(1, 1), {Cell(2, 2)});
        if (c.marked == "line") Drag(Cell(1, 1), {Cell(1, 5)});
        if (c.marked == "keys") {
            for (int i = 0; i < 5; ++i) ShiftKey(vk::Right);
        }
        if (c.other != "-") host.OtherProgramSelects(c.other);
        View(1, 1, 1, 1);
        MiddleClick(c.row == 0 ? Point{Cell(1, c.col).x, 10} : Cell(c.row, c.col));
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(Where(), c.where);
        if (c.row) {
            EXPECT_EQ(BlockText(), "none");
        }
        // The own clipboard keeps what the last Cut or Copy put there.
        EXPECT_EQ(dir.Read("TMPclip.TMP"), "");
    }
}

}  // namespace
}  // namespace vrk
