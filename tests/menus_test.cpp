/*
 * Checks what the menus, toolbar and title bar show for a given state of the program, in German
 * and English, and what the timer refresh passes to the host. Most tests build a fresh
 * MenuProgram, change its App, and read the result back from the fake host. Where fields are
 * written directly, RefreshMenuState carries them to the host; edits, undo, redo, the language
 * switch and a typed character are expected to show without that extra call. The shortened
 * captions are checked on their own, with no program built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "app/menu_state.h"
#include "app/menu_table.h"
#include "app/menus.h"
#include "app/toolbar.h"
#include "platform/files.h"
#include "tests/fake_host.h"
#include "tests/scratch_dir.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/undo.h"

namespace vrk {
namespace {

// A program with its main window and menus on the fake host.
struct MenuProgram {
    // The window comes first, since its handle in app.mainWnd is what the lookups below go by. The
    // font is chosen last, when the items that carry its tick exist.
    MenuProgram() {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 30, 640, 480);
        // The window keeps a callback that holds this, so a MenuProgram must stay where it was
        // built; the callback of a copy would still point at the first one.
        app.mainWnd = host.CreateWindow(win, [this](const Message& m) { return MainWindowProc(app, m); });
        CreateToolbar(app);
        BuildMenus(app);
        SelectEditorFont(app, 1);
    }
    // A missing id fails the test here but still yields a default item, so the caller can go on
    // with its other checks.
    ShownMenuItem Item(int id) const {
        auto item = host.ShownItem(app.mainWnd, id);
        EXPECT_TRUE(item) << "no menu item " << id;
        return item.value_or(ShownMenuItem{});
    }
    // Enabled and not inside a greyed pop-up.
    bool Usable(int id) const {
        // Since a missing id already fails in Item, a list of greyed items cannot pass by naming
        // one that does not exist.
        ShownMenuItem i = Item(id);
        return i.enabled && i.reachable;
    }
    // Must stay before app, which is built on it and has to be gone before the host is destroyed.
    FakeHost host;
    App app{host};
};

void LineBlock(App& a) {
    TextStore& t = a.text;
    t.BlockActive = true;
    t.BlockStartLine = 1;
    t.BlockEndLine = 2;
    t.BlockStartCol = 1;
    t.BlockEndCol = TextStore::MaxLineWidth;
}

// Keeps the active flag and the lines of LineBlock and narrows the columns to 2 to 5. In the table
// below this greys 260 to 266, while 250, 259 and 267 stay usable.
void ColumnBlock(App& a) {
    LineBlock(a);
    a.text.BlockStartCol = 2;
    a.text.BlockEndCol = 5;
}

// Gives the text a name without loading or creating a file, so it counts as named and unchanged.
void Named(App& a) { a.text.CurrentFileName = "/tmp/a.txt"; }

// How the program stands, then which items are usable or greyed and which
// toolbar buttons shown or hidden.
struct StateCase {
    const char* name;
    // Runs on a fresh program before the refresh, so it may write plain fields and need not tell
    // the menus.
    std::function<void(App&)> setup;
    std::vector<int> on;
    std::vector<int> off;
    // The button lists default to empty, so a case may leave them out. Ids that a case does not
    // list are not checked.
    std::vector<int> shown = {};
    std::vector<int> hidden = {};
};

TEST(MenuState, EnabledStatesFollowTheTextTheSwitchesAndTheSettings) {
    const std::vector<StateCase> cases = {
        {"fresh text", [](App&) {},
         {101, 102, 108, 114, 115, 124, 135, 205, 350, 351, 352, 354, 355, 356, 359, 400, 412, 414},
         {103, 105, 106, 112, 206, 201, 202, 250, 269, 270, 271, 274, 275, 276, 278, 280, 300, 301,
          302, 304, 320, 321, 322, 323, 324, 150, 160, 200},
         {801, 802, 804}, {803, 805, 806, 812, 813, 814}},
        {"typed into an unnamed text",
         [](App& a) {
             // Changed but unnamed: 105 and 106 become usable, while 103, opening again, stays
             // greyed. The next case shows that a name is what 103 needs.
             a.text.EditCount = 1;
             a.text.TextModified = true;
         },
         {105, 106, 112, 205}, {103, 206}, {803}},
        {"a named, unchanged text", Named, {103, 105, 106}, {112, 206}, {803}},
        {"database mode",
         [](App& a) {
             // The name would make 103 usable, so its greying here comes from the database mode.
             // Item 105 stays usable.
             Named(a);
             a.text.DatabaseModeFile = "/tmp/a.cmd";
         },
         {105}, {103}},
        {"line block", LineBlock,
         {112, 201, 202, 206, 250, 259, 260, 263, 266, 267, 269, 270, 271, 274, 275, 276, 278, 280, 287},
         {205}, {805, 806}},
        {"column block", ColumnBlock, {250, 255, 259, 267, 268, 269, 280},
         {260, 261, 262, 263, 264, 265, 266, 205}, {805, 806}},
        {"/C no clipboard",
         [](App& a) {
             // The block is marked because 201 and 202 are greyed without one anyway; only with it
             // does their greying show the effect of the switch.
             a.flags.NoClipboard = true;
             LineBlock(a);
         },
         {206, 250}, {201, 202, 203, 270, 271, 272}, {}, {805, 806, 807}},
        {"/E no special options", [](App& a) { a.flags.NoSpecialOptions = true; }, {354},
         {355, 356, 359}},
        {"/H no help", [](App& a) { a.flags.NoHelp = true; }, {414},
         {400, 401, 403, 404, 405, 406, 407, 408, 410, 412}},
        {"/L no loading",
         [](App& a) {
             // Named for the same reason: 103 would be usable without the switch.
             a.flags.NoLoading = true;
             Named(a);
         },
         {101, 105}, {102, 103, 108, 124, 133, 135, 150, 154, 160, 167}, {}, {802}},
        {"/N no new text", [](App& a) { a.flags.NoNewText = true; }, {102}, {101}, {}, {801}},
        {"/P no printing, a block marked",
         [](App& a) {
             // With a block marked, 275 would be usable, so it is the switch that greys it. Item
             // 274, which saves the block, is not touched.
             a.flags.NoPrinting = true;
             LineBlock(a);
         },
         {274}, {115, 275}, {}, {804}},
        {"/S no saving, a block marked",
         [](App& a) {
             // A name and a block together would enable all the items listed as greyed here.
             a.flags.NoSaving = true;
             Named(a);
             LineBlock(a);
         },
         {201, 202}, {105, 106, 112, 274, 278}, {}, {803}},
        {"/S1 save only, a block marked",
         [](App& a) {
             // Unlike NoSaving, this leaves 105 and its button 803 in place and greys 106, 112,
             // 274 and 278.
             a.flags.SaveOnly = true;
             Named(a);
             LineBlock(a);
         },
         {105, 201}, {106, 112, 274, 278}, {803}},
        {"/Y no syntax",
         [](App& a) {
             // Highlighting is switched on to show that the flag outweighs the setting. With only
             // the setting off, as in the next case, 350 stays usable so that it can be switched
             // on again.
             a.flags.NoSyntax = true;
             a.settings.SyntaxHighlightning = true;
         },
         {354}, {350, 351, 352}},
        {"highlighting off", [](App& a) { a.settings.SyntaxHighlightning = false; }, {350}, {351, 352}},
        {"phrases 2 and 5",
         [](App& a) {
             // The array counts from 0 and the case name from 1: Phrases[1] is phrase 2 and
             // belongs to item 321, Phrases[4] is phrase 5 and belongs to item 324.
             a.settings.Phrases[1] = "x";
             a.settings.Phrases[4] = "y";
         },
         {321, 324}, {320, 322, 323}},
        {"a system file found", [](App& a) { a.systemFiles.SystemFiles[7] = "/var/log/boot.log"; },
         {162}, {160, 161, 163}},
        {"a step to undo", [](App& a) { EditLine(a, 1, "neu"); }, {200}, {218}},
        {"a step to redo",
         [](App& a) {
             // The edit followed by its undo leaves one step to redo and none to undo, the reverse
             // of the case before.
             EditLine(a, 1, "neu");
             UndoCommand(a);
         },
         {218}, {200}},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new program for each case keeps flags and settings from leaking into the next one.
        MenuProgram p;
        c.setup(p.app);
        RefreshMenuState(p.app);
        for (int id : c.on) EXPECT_TRUE(p.Usable(id)) << "item " << id << " should be usable";
        for (int id : c.off) EXPECT_FALSE(p.Usable(id)) << "item " << id << " should be greyed";
        for (int id : c.shown) EXPECT_TRUE(ToolbarButtonShown(p.app, id)) << "button " << id;
        for (int id : c.hidden) EXPECT_FALSE(ToolbarButtonShown(p.app, id)) << "button " << id;
    }
}

// Paste follows ClipFormat: the own clipboard file, the system clipboard
// or either.
TEST(MenuState, PasteFollowsTheClipboardMode) {
    struct Case {
        int format;
        bool ownFilled, systemText, paste;
    };
    // Format 1 counts the own clipboard alone, format 2 either of them, format 3 the system one
    // alone. So {1, false, true} and {3, true, false} leave Paste greyed although the other
    // clipboard holds text.
    const Case cases[] = {
        {1, false, false, false}, {1, true, false, true},  {1, false, true, false},
        {2, false, false, false}, {2, true, false, true},  {2, false, true, true},
        {3, true, false, false},  {3, false, true, true},  {3, true, true, true},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE("ClipFormat " + std::to_string(c.format) + (c.ownFilled ? " own" : "") +
                     (c.systemText ? " system" : ""));
        MenuProgram p;
        p.app.settings.ClipFormat = c.format;
        // A scratch file with lines in it counts only once an own cut or
        // copy of this run wrote it.
        p.app.startup.ClipboardFile = dir.Write("clip.tmp", "JAUS1JAUS\r\nx\r\n");
        p.app.clip.OwnClipboardWritten = c.ownFilled;
        if (c.systemText) p.host.SetClipboardText("Text");
        p.host.DeliverPosted();  // the change message tells the menus
        RefreshMenuState(p.app);
        // Both Paste items and the toolbar button must agree, whichever clipboard the answer came
        // from.
        EXPECT_EQ(p.Usable(203), c.paste);
        EXPECT_EQ(p.Usable(272), c.paste);
        EXPECT_EQ(ToolbarButtonShown(p.app, 807), c.paste);
    }
}

// A name of 29 characters stays whole. One of 30 keeps its first 11 and last 17 characters with
// dots between them, so here only "te" is dropped.
TEST(MenuCaptions, RecentFilesShortenFromThirtyCharacters) {
    const std::string n29 = "/home/anna/texte/brief_an.txt";
    const std::string n30 = "/home/anna/texte/brief_ans.txt";
    // Pins the length, since the test is about the border: n30 is the same name with one letter
    // more.
    ASSERT_EQ(n29.size(), 29u);
    EXPECT_EQ(RecentCaption(1, n29), "&1 " + n29);
    EXPECT_EQ(RecentCaption(2, n30), "&2 /home/anna/...xte/brief_ans.txt");
    // The tenth entry gets the digit 0, so that its access key is still a single character.
    EXPECT_EQ(RecentCaption(10, "a.txt"), "&0 a.txt");
    EXPECT_EQ(RecentCaption(3, ""), "&3 ");
}

TEST(MenuCaptions, PhrasesShortenBeyondTwentyCharacters) {
    // The phrase has 22 characters; the first 5 and the last 9 stay around three dots, which makes
    // 17. The key follows the number: phrase 1 has F5, phrase 3 F7, phrase 5 F9.
    EXPECT_EQ(PhraseCaption(1, "Mit freundlichen Gruss"), "&1 Mit f...hen Gruss\tF5");
    // Three characters of "&1 " and 17 of the shortened phrase put the tab at index 20.
    EXPECT_EQ(PhraseCaption(1, "Mit freundlichen Gruss").find('\t'), 20u);
    EXPECT_EQ(PhraseCaption(5, "Hallo"), "&5 Hallo\tF9");
    EXPECT_EQ(PhraseCaption(3, ""), "&3 \tF7");
}

TEST(Menus, FixedCaptionsInBothLanguages) {
    MenuProgram p;
    struct Case {
        int id;
        const char* de;
        const char* en;
    };
    // Entries of the system menu and a pop-up are looked up by id just like plain items. Item 357
    // names the language it switches to, so it reads English in the German menus and german in the
    // English ones.
    const Case cases[] = {
        {102, "\xD6&""ffnen...\tF3", "&Open...\tF3"},
        {103, "Erne&ut \xF6""ffnen...\tUmsch-F3", "Open a&gain...\tShift-F3"},
        {200, "R\xFC""ckg\xE4ngig\tStrg-Z", "Undo\tCtrl-Z"},
        {212, "&Ersetzen...\tStrg-E", "&Repleace...\tCtrl-E"},
        {263, "&N Ganz-&Trimmen", "&N Trim complete lines"},
        {357, "&Englisch aktivieren", "Activate &german"},
        {SysCloseId, "VRK bee&nden...\tAlt+F4", "E&xit VRK...\tAlt+F4"},
        {SysAboutId, "&\xDC""ber VRK...", "&About VRK..."},
        {PopupCrypt, "&Ver-/Entschl\xFCsseln", "Cr&ypt/Uncrypt"},
    };
    RefreshMenuState(p.app);
    for (const Case& c : cases) EXPECT_EQ(p.Item(c.id).caption, c.de) << c.id;
    // The program starts in German, so one toggle gives English. The captions must change with it,
    // without another refresh.
    ToggleLanguage(p.app);
    EXPECT_FALSE(p.app.settings.GermanUi);
    for (const Case& c : cases) EXPECT_EQ(p.Item(c.id).caption, c.en) << c.id;
    // Asked after the switch, so the column break has to survive the new captions.
    EXPECT_TRUE(p.Item(284).columnBreak);
    EXPECT_EQ(p.Item(284).caption, "(U) D&ES");
}

TEST(Menus, LanguageSwitchKeepsTheFontTickAndTheEnabledStates) {
    MenuProgram p;
    p.app.settings.Phrases[0] = "Hallo";
    // The phrase is entered after the menus were built, so its caption has to be set again before
    // the states are recorded.
    SetPhraseCaptions(p.app);
    SelectEditorFont(p.app, 2);
    RefreshMenuState(p.app);
    // Taken in German and compared with the English menus below by id and enabled state, in order.
    // Captions are left out because they are meant to differ.
    const std::vector<ShownMenuItem> before = p.host.ShownMenus(p.app.mainWnd);
    ToggleLanguage(p.app);
    // Font 2 belongs to item 361 and font 1 to item 360, so the switch must bring back the chosen
    // font and not the first one.
    EXPECT_FALSE(p.Item(360).checked);
    EXPECT_TRUE(p.Item(361).checked);
    EXPECT_EQ(p.Item(320).caption, "&1 Hallo\tF5");
    const std::vector<ShownMenuItem> after = p.host.ShownMenus(p.app.mainWnd);
    // Stops the test on different sizes, because the loop below uses one index for both lists.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].id, after[i].id);
        EXPECT_EQ(before[i].enabled, after[i].enabled) << before[i].id;
    }
    ToggleLanguage(p.app);
    EXPECT_TRUE(p.Item(361).checked);
    EXPECT_EQ(p.Item(357).caption, "&Englisch aktivieren");
}

TEST(Menus, UndoAndRedoCaptionsNameTheLine) {
    MenuProgram p;
    test::FillText(p.app.text, std::vector<std::string>(20, "alt"));
    EditLine(p.app, 12, "neu");
    EXPECT_EQ(p.Item(200).caption, "R\xFC""ckg\xE4ngig: Zeile 12\tStrg-Z");
    EXPECT_TRUE(p.Item(200).enabled);
    EXPECT_FALSE(p.Item(218).enabled);
    ToggleLanguage(p.app);
    EXPECT_EQ(p.Item(200).caption, "Undo: Line 12\tCtrl-Z");
    // Moves the only step from Undo to Redo, so the line number leaves the one caption and appears
    // in the other.
    UndoCommand(p.app);
    EXPECT_EQ(p.Item(200).caption, "Undo\tCtrl-Z");
    EXPECT_FALSE(p.Item(200).enabled);
    EXPECT_EQ(p.Item(218).caption, "Re&do: Line 12\tCtrl-R");
    EXPECT_TRUE(p.Item(218).enabled);
    ToggleLanguage(p.app);
    EXPECT_EQ(p.Item(218).caption, "Wie&derholen: Zeile 12\tStrg-R");
    RedoCommand(p.app);
    EXPECT_EQ(p.Item(218).caption, "Wie&derholen\tStrg-R");
    EXPECT_FALSE(p.Item(218).enabled);
}

// The once-a-second refresh brings the scroll bars and the Undo and Redo
// items up to date; with nothing changed since, it hands the host nothing.
TEST(Menus, TheSecondsRefreshTouchesTheHostOnlyForWhatChanged) {
    MenuProgram p;
    test::FillText(p.app.text, std::vector<std::string>(200, "alt"));
    SetScrollRanges(p.app);
    EditLine(p.app, 12, "neu");
    FakeHost& h = p.host;
    // Sends the timer message to the main window by hand, so the test does not wait for real time
    // to pass.
    auto tick = [&] {
        Message m;
        m.kind = MsgKind::Timer;
        m.wParam = RefreshTimerId;
        h.Send(p.app.mainWnd, m);
    };
    // Takes the counters of the host with the lengths of its log and its message queue. Two equal
    // snapshots mean that none of these moved in between.
    auto calls = [&] {
        return std::vector<std::size_t>{std::size_t(h.menuCalls), std::size_t(h.scrollPosSets),
                                        std::size_t(h.titleSets), std::size_t(h.clipboardAsks),
                                        std::size_t(h.primaryOffers), h.log.size(), h.posted.size(),
                                        std::size_t(h.Find(p.app.mainWnd)->invalidations)};
    };
    // The first tick may still pass on what the edit left to do, so the snapshot to compare with
    // is taken after it.
    tick();
    const std::vector<std::size_t> before = calls();
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_EQ(calls(), before);

    // What moved without telling the host follows with the next refresh.
    p.app.text.TopLine = 40;
    // Cleared directly, as the top line is set directly above, so neither change reaches the host
    // before the next tick.
    p.app.undo.Clear();
    tick();
    EXPECT_EQ(h.ScrollPos(p.app.mainWnd, true), 39);
    // before[1] is the scrollPosSets entry of the snapshot. Exactly one more call is allowed for
    // the one move.
    EXPECT_EQ(h.scrollPosSets, int(before[1]) + 1);
    EXPECT_EQ(p.Item(200).caption, "R\xFC""ckg\xE4ngig\tStrg-Z");
    EXPECT_FALSE(p.Item(200).enabled);
}

TEST(Menus, TypingTheFirstCharacterEnablesSavingAndMarksTheTitle) {
    MenuProgram p;
    // With automatic saving off, the title expected below starts with "---" and not with "-A-".
    p.app.settings.AutoSave = false;
    RefreshMenuState(p.app);
    // Makes sure 105 is greyed beforehand, so that the typed character must be what enables it.
    EXPECT_FALSE(p.Usable(105));
    Message ch;
    ch.kind = MsgKind::Char;
    ch.wParam = 'x';
    p.host.Send(p.app.mainWnd, ch);
    EXPECT_TRUE(p.Usable(105));
    EXPECT_TRUE(p.Usable(106));
    // An unnamed text that was edited shows only the mark and its blank before the bracket; the
    // word "unbenannt" belongs to the unchanged one.
    EXPECT_EQ(p.host.WindowTitle(p.app.mainWnd), "--- VRK [(bearbeitet) ]");
}

TEST(Title, FormsInBothLanguages) {
    struct Case {
        bool german, autosave, edited;
        const char* file;
        const char* database;
        const char* title;
    };
    // The prefix follows AutoSave and the edited mark comes before the name. Database mode puts
    // its own words in place of the file name: C.TXT with K.CMD, edited and without automatic
    // saving, gives "--- VRK [(edited) Database-Mode]" in English.
    const Case cases[] = {
        {true, true, false, "", "", "-A- VRK [unbenannt]"},
        {false, true, false, "", "", "-A- VRK [noname]"},
        {true, false, false, "C.TXT", "", "--- VRK [C.TXT]"},
        {true, true, true, "C.TXT", "", "-A- VRK [(bearbeitet) C.TXT]"},
        {false, true, true, "C.TXT", "", "-A- VRK [(edited) C.TXT]"},
        {true, true, false, "C.TXT", "K.CMD", "-A- VRK [Datenbank-Modus]"},
        {false, true, false, "C.TXT", "K.CMD", "-A- VRK [Database-Mode]"},
        {true, true, true, "C.TXT", "K.CMD", "-A- VRK [(bearbeitet) Datenbank-Modus]"},
        {false, false, true, "C.TXT", "K.CMD", "--- VRK [(edited) Database-Mode]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        MenuProgram p;
        p.app.settings.GermanUi = c.german;
        p.app.settings.AutoSave = c.autosave;
        p.app.text.TextModified = c.edited;
        p.app.text.CurrentFileName = c.file;
        p.app.text.DatabaseModeFile = c.database;
        // The fields above are set without telling the window, so this call has to write the
        // title.
        RefreshMenuState(p.app);
        EXPECT_EQ(p.host.WindowTitle(p.app.mainWnd), c.title);
    }
}

}  // namespace
}  // namespace vrk
