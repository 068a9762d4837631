/*
 * Works out which menu items are enabled and which toolbar buttons are shown, and passes on only
 * what changed. RefreshMenuState lets a fixed sequence of rules write into a Pending; a later rule
 * overwrites an earlier one, so their order is part of the result. At the end the outcome is
 * compared with the menu tree and the toolbar, and the differences go through SetMenuEnabled and
 * ShowToolbarButton. The Undo item stands apart: RefreshUndoCaption sets it directly from the undo
 * slot.
 */
#include "app/menu_state.h"

#include <initializer_list>
#include <map>

#include "app/app.h"
#include "app/menus.h"
#include "app/menu_table.h"
#include "app/title.h"
#include "app/toolbar.h"
#include "files/form_commands.h"
#include "files/system_files.h"
#include "platform/files.h"
#include "tools/compiler.h"

namespace vrk {

namespace {

constexpr int ButtonNew = 801, ButtonOpen = 802, ButtonSave = 803, ButtonPrint = 804,
              ButtonCut = 805, ButtonCopy = 806, ButtonPaste = 807, ButtonCompile = 812,
              ButtonProtocol = 813, ButtonStart = 814;

// The state being computed: later rules override earlier ones, and only
// the final state reaches the menus and the toolbar.
struct Pending {
    App& app;
    std::array<bool, 16> shown;

    void Enable(std::initializer_list<int> ids, bool on) {
        for (int id : ids) enabled(id) = on;
    }
    void EnableRange(int from, int to, bool on) {
        for (int id = from; id <= to; ++id) enabled(id) = on;
    }
    void Show(int button, bool on) { shown[button - 801] = on; }
    // Creates the entry when it is missing, so use it for writing only: merely reading a new id
    // would enter it as false, and the item would be greyed at the end.
    bool& enabled(int id) { return states[id]; }
    std::map<int, bool> states;
};

void RuleSystemFiles(Pending& p) {
    // SystemFileEntryFor counts from 1, the array from 0. An item is enabled only if its entry is
    // a full path, and NoLoading can still grey it later.
    for (int id : {150, 151, 152, 153, 154, 160, 161, 162, 163, 164, 165, 166, 167})
        p.enabled(id) = IsFullPath(p.app.systemFiles.SystemFiles[SystemFileEntryFor(id) - 1]);
}

void RuleBlock(Pending& p) {
    App& app = p.app;
    const TextStore& t = app.text;
    const SwitchFlags& f = app.flags;
    if (!t.BlockActive) {
        p.Enable({201, 202, 206, PopupCrypt, 270, 271, 274, 275, 276, 278}, false);
        p.EnableRange(250, 269, false);
        p.Enable({205}, true);
        p.Show(ButtonCut, false);
        p.Show(ButtonCopy, false);
    } else {
        p.Enable({112, 201, 202, 206, PopupCrypt, 270, 271, 274, 275, 276, 278}, true);
        p.EnableRange(250, 259, true);
        p.EnableRange(267, 269, true);
        // Items 260 to 266 need whole lines, so the block has to reach from column 1 to
        // MaxLineWidth. A block from column 3 to 10 leaves them greyed, while 250 to 259 and 267
        // to 269 are enabled.
        const bool lineBlock = t.BlockStartCol == 1 && t.BlockEndCol == TextStore::MaxLineWidth;
        p.EnableRange(260, 266, lineBlock);
        p.Enable({205}, false);
        p.Show(ButtonCut, true);
        p.Show(ButtonCopy, true);
    }
    bool paste = true;
    // For a ClipFormat outside 1 to 3 nothing is entered, so the paste items and their button keep
    // their present state unless NoClipboard locks them below.
    bool decided = true;
    switch (app.settings.ClipFormat) {
    case 1: paste = OwnClipboardFilled(app); break;
    case 2: paste = OwnClipboardFilled(app) || SystemClipboardHasText(app); break;
    case 3: paste = SystemClipboardHasText(app); break;
    default: decided = false; break;
    }
    if (decided) {
        p.Enable({203, 272}, paste);
        p.Show(ButtonPaste, paste);
    }
    // RefreshMenuState has applied this lock already, but the block branch above has just enabled
    // 112, 274 and 278 again.
    if (f.NoSaving) p.Enable({112, 274, 278}, false);
    // The other locks stay locked with a block too: marking text must not
    // bring back what a switch took away.
    if (f.SaveOnly) p.Enable({106, 112, 274, 278}, false);
    if (f.NoPrinting) p.Enable({115, 275}, false);
    if (f.NoClipboard) {
        p.Enable({201, 202, 203, 270, 271, 272}, false);
        p.Show(ButtonCut, false);
        p.Show(ButtonCopy, false);
        p.Show(ButtonPaste, false);
    }
}

// The compiler entries of the active template.
bool TemplateDefines(const App& app, const char* key) {
    const std::string k = key;
    const ToolEntryKind kind = k == "RUNFORM="  ? ToolEntryKind::Compiler
                               : k == "VIEWER=" ? ToolEntryKind::Viewer
                                                : ToolEntryKind::Result;
    return TemplateToolEntry(app, kind).defined;
}

}  // namespace

// The own clipboard counts once an own cut or copy has written it in this
// run; the scratch file made at start-up does not.
bool OwnClipboardFilled(App& app) {
    const std::string& file = app.startup.ClipboardFile;
    return app.clip.OwnClipboardWritten && !file.empty() && PathExists(file);
}

bool SystemClipboardHasText(App& app) { return app.host.ClipboardHasText(); }

void RefreshMenuState(App& app) {
    // Before BuildMenus has run there is no tree to compare with, so only the title is brought up
    // to date.
    if (!app.menus.Built) {
        RefreshTitle(app);
        return;
    }
    const TextStore& t = app.text;
    const SwitchFlags& f = app.flags;
    Pending p{app, {}, {}};
    // Start from what the menus show now: items no rule names keep their state.
    for (int id = 801; id <= 816; ++id) p.shown[id - 801] = ToolbarButtonShown(app, id);

    RuleSystemFiles(p);
    RefreshTitle(app);
    // An unnamed text without changes offers nothing to save. A text with a file name can be saved
    // even when unchanged, since the branch for named texts enables 105 and 106 again.
    const bool untouched = t.EditCount == 0 && !t.TextModified;
    p.Enable({105, 106, 112, 205, 206}, !untouched);
    p.Show(ButtonSave, !untouched);
    if (t.CurrentFileName.empty()) {
        p.Enable({103}, false);
    } else {
        p.Enable({103, 105, 106}, true);
        p.Show(ButtonSave, true);
    }
    // Must follow the rules for the system files and the file name, which may have enabled 103,
    // 150 to 154 and 160 to 167.
    if (f.NoLoading) {
        p.Enable({102, 103, 108, 135}, false);
        p.EnableRange(150, 154, false);
        p.EnableRange(160, 167, false);
        p.EnableRange(124, 133, false);
        p.Show(ButtonOpen, false);
    }
    if (!t.DatabaseModeFile.empty() || f.NoLoading) p.Enable({103}, false);
    if (f.NoNewText) {
        p.Enable({101}, false);
        p.Show(ButtonNew, false);
    }
    if (f.NoSaving) {
        p.Enable({105, 106, 112, 274, 278}, false);
        p.Show(ButtonSave, false);
    }
    if (f.SaveOnly) p.Enable({106, 112, 274, 278}, false);
    if (f.NoPrinting) {
        p.Enable({115, 275}, false);
        p.Show(ButtonPrint, false);
    }
    if (f.NoSpecialOptions) p.Enable({355, 356, 359}, false);
    if (f.NoSyntax) {
        // This changes the setting itself, not just the menu. It has to happen before 351 and 352
        // are derived from the setting, or that step could bring 351 back.
        app.settings.SyntaxHighlightning = false;
        p.Enable({350, 351}, false);
    }
    p.Enable({351, 352}, app.settings.SyntaxHighlightning);
    if (f.NoHelp) {
        p.Enable({400, 401, 410, 412}, false);
        p.EnableRange(403, 408, false);
    }
    RuleBlock(p);
    // Phrase n sits at index n - 1 and has the id 319 + n: phrase 3 is index 2 and item 322. An
    // empty phrase greys its item.
    for (int n = 1; n <= 5; ++n) p.enabled(319 + n) = !app.settings.Phrases[n - 1].empty();
    const bool compiler = TemplateDefines(app, "RUNFORM=");
    const bool viewer = TemplateDefines(app, "VIEWER=");
    const bool result = TemplateDefines(app, "CHECKFORM=");
    p.Enable({300}, compiler);
    p.Show(ButtonCompile, compiler);
    p.Enable({301}, viewer);
    p.Show(ButtonProtocol, viewer);
    p.Enable({302}, result);
    p.Show(ButtonStart, result);
    p.Enable({304}, false);

    for (const auto& [id, on] : p.states) {
        const MenuItem* m = FindMenuItem(app, id);
        if (m && m->enabled != on) SetMenuEnabled(app, id, on);
    }
    for (int id = 801; id <= 816; ++id)
        if (ToolbarButtonShown(app, id) != p.shown[id - 801]) ShowToolbarButton(app, id, p.shown[id - 801]);
    RefreshUndoCaption(app);
    RefreshFormChecks(app);
}

void RefreshUndoCaption(App& app) {
    if (!app.menus.Built) return;
    const UndoState& u = app.undo;
    std::string caption;
    const bool filled = u.Filled;
    if (filled)
        caption = app.Tr("R\xFC""ckg\xE4ngig: Zeile ", "Undo: Line ") + std::to_string(u.UndoLine);
    else
        caption = app.Tr("R\xFC""ckg\xE4ngig", "Undo");
    caption += app.Tr("\tStrg-Z", "\tCtrl-Z");
    const MenuItem* m = FindMenuItem(app, 200);
    if (m && m->caption != caption) SetMenuCaption(app, 200, caption);
    if (m && m->enabled != filled) SetMenuEnabled(app, 200, filled);
}

}  // namespace vrk
