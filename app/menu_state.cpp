/*
 * Works out which menu items are enabled and which toolbar buttons show, and sends the host just
 * the differences. Recompute lets its rules write into a Pending, later ones over earlier ones,
 * then compares the result with the menus and the toolbar. commandDepth and stale, both in
 * app.menus, decide when this happens: at depth 0 RefreshMenuState recomputes at once, inside a
 * command it only sets stale, and the outermost RunAsOneCommand catches up when it ends. Code that
 * opens a modal dialog within a command holds a MenuStateAcrossDialog, which sets the depth aside
 * so that the dialog's own commands refresh normally.
 */
#include "app/menu_state.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "app/app.h"
#include "app/menus.h"
#include "app/menu_table.h"
#include "app/title.h"
#include "app/toolbar.h"
#include "files/form_commands.h"
#include "files/system_files.h"
#include "platform/files.h"
#include "text/block.h"
#include "tools/compiler.h"

namespace vrk {

namespace {

// The state being computed: later rules override earlier ones, and only
// the final state reaches the menus and the toolbar.
struct Pending {
    App& app;
    // Indexed by button id minus ButtonNew, so the ids from ButtonNew to ButtonQuit have to fit
    // into these 16 places.
    std::array<bool, 16> shown{};
    // Per id: -1 no rule named it, else 0 disabled, 1 enabled.
    std::array<signed char, IndexedMenuIds> states;

    explicit Pending(App& a) : app(a) { states.fill(-1); }
    void Enable(std::initializer_list<int> ids, bool on) {
        for (int id : ids) Set(id, on);
    }
    void EnableRange(int from, int to, bool on) {
        for (int id = from; id <= to; ++id) Set(id, on);
    }
    void Show(int button, bool on) { shown[button - ButtonNew] = on; }
    // An id outside 0 to IndexedMenuIds - 1 is dropped without notice: a rule cannot switch an
    // item with such an id.
    void Set(int id, bool on) {
        if (id >= 0 && id < IndexedMenuIds) states[static_cast<std::size_t>(id)] = on ? 1 : 0;
    }
};

// Entries count from 1, the array from 0. This runs before the NoLoading rule, which greys the
// whole range again whatever paths are set.
void RuleSystemFiles(Pending& p) {
    for (int entry = 1; entry <= SystemFileCount; ++entry)
        p.Set(SystemFileCommandFor(entry), IsFullPath(p.app.systemFiles.SystemFiles[entry - 1]));
}

// Runs after the switch rules in Recompute and enables items they may have greyed, so it has to
// apply the saving, printing and clipboard locks once more at its end. A new lock on an item named
// here belongs in both places.
void RuleBlock(Pending& p) {
    App& app = p.app;
    const TextStore& t = app.text;
    const SwitchFlags& f = app.flags;
    if (!t.BlockActive) {
        p.Enable({CmdCut, CmdCopy, CmdClearBlock, PopupCrypt, CmdContextCut, CmdContextCopy, CmdContextSaveBlock,
                  CmdContextPrint, CmdContextClearBlock, CmdContextAddToClipbook},
                 false);
        p.EnableRange(CmdBlockA, CmdBlockT, false);
        p.Enable({CmdSelectAll}, true);
        p.Show(ButtonCut, false);
        p.Show(ButtonCopy, false);
    } else {
        p.Enable({CmdSaveBlockAs, CmdCut, CmdCopy, CmdClearBlock, PopupCrypt, CmdContextCut, CmdContextCopy,
                  CmdContextSaveBlock, CmdContextPrint, CmdContextClearBlock, CmdContextAddToClipbook},
                 true);
        p.EnableRange(CmdBlockA, CmdBlockJ, true);
        p.EnableRange(CmdBlockR, CmdBlockT, true);
        // K to Q are enabled only for a block that IsLineBlock accepts; for another block they are
        // greyed while A to J and R to T stay enabled.
        const bool lineBlock = IsLineBlock(t);
        p.EnableRange(CmdBlockK, CmdBlockQ, lineBlock);
        p.Enable({CmdSelectAll}, false);
        p.Show(ButtonCut, true);
        p.Show(ButtonCopy, true);
    }
    bool paste = true;
    bool decided = true;
    // Formats 1 to 3 decide about pasting; with another value the items and the button keep their
    // present state unless NoClipboard takes them away. Under format 2, an unfilled own clipboard
    // and text in the system clipboard give false || true, so Paste is enabled.
    switch (app.settings.ClipFormat) {
    case 1: paste = OwnClipboardFilled(app); break;
    case 2: paste = OwnClipboardFilled(app) || app.menus.clipboardHasText; break;
    case 3: paste = app.menus.clipboardHasText; break;
    default: decided = false; break;
    }
    if (decided) {
        p.Enable({CmdPaste, CmdContextPaste}, paste);
        p.Show(ButtonPaste, paste);
    }
    if (f.NoSaving) p.Enable({CmdSaveBlockAs, CmdContextSaveBlock, CmdContextAddToClipbook}, false);
    // The other locks stay locked with a block too: marking text must not
    // bring back what a switch took away.
    if (f.SaveOnly) p.Enable({CmdSaveAs, CmdSaveBlockAs, CmdContextSaveBlock, CmdContextAddToClipbook}, false);
    if (f.NoPrinting) p.Enable({CmdPrint, CmdContextPrint}, false);
    if (f.NoClipboard) {
        p.Enable({CmdCut, CmdCopy, CmdPaste, CmdContextCut, CmdContextCopy, CmdContextPaste}, false);
        p.Show(ButtonCut, false);
        p.Show(ButtonCopy, false);
        p.Show(ButtonPaste, false);
    }
}

bool TemplateDefines(const App& app, ToolEntryKind kind) { return TemplateToolEntry(app, kind).defined; }

// Computes the state and hands what changed to the menus and the toolbar.
void Recompute(App& app) {
    MenuState& s = app.menus;
    s.stale = false;
    ++s.refreshes;
    // Before BuildMenus there is nothing to enable, so just the title is refreshed. The stale mark
    // is already cleared, so the items need a new refresh once the menus are built.
    if (!s.Built) {
        RefreshTitle(app);
        return;
    }
    const TextStore& t = app.text;
    const SwitchFlags& f = app.flags;
    Pending p(app);
    // Start from what the toolbar shows now: buttons no rule names keep their state.
    for (int id = ButtonNew; id <= ButtonQuit; ++id) p.shown[id - ButtonNew] = ToolbarButtonShown(app, id);

    RuleSystemFiles(p);
    RefreshTitle(app);
    // An untouched text cannot be saved, but a file name overrules this a few lines down: with
    // EditCount 0 and a name, CmdSave is set to 0 here and to 1 there.
    const bool untouched = t.EditCount == 0 && !t.TextModified;
    p.Enable({CmdSave, CmdSaveAs, CmdSaveBlockAs, CmdSelectAll, CmdClearBlock}, !untouched);
    p.Show(ButtonSave, !untouched);
    if (t.CurrentFileName.empty()) {
        p.Enable({CmdReopen}, false);
    } else {
        p.Enable({CmdReopen, CmdSave, CmdSaveAs}, true);
        p.Show(ButtonSave, true);
    }
    if (f.NoLoading) {
        p.Enable({CmdOpen, CmdReopen, CmdLoadAsBlock, CmdTopFiles}, false);
        p.EnableRange(CmdFirstSystemFile, CmdLastSystemFile, false);
        p.EnableRange(CmdFirstProtocolFile, CmdLastProtocolFile, false);
        p.EnableRange(CmdFirstRecentFile, CmdLastRecentFile, false);
        p.Show(ButtonOpen, false);
    }
    if (!t.DatabaseModeFile.empty() || f.NoLoading) p.Enable({CmdReopen}, false);
    if (f.NoNewText) {
        p.Enable({CmdNew}, false);
        p.Show(ButtonNew, false);
    }
    if (f.NoSaving) {
        p.Enable({CmdSave, CmdSaveAs, CmdSaveBlockAs, CmdContextSaveBlock, CmdContextAddToClipbook}, false);
        p.Show(ButtonSave, false);
    }
    if (f.SaveOnly) p.Enable({CmdSaveAs, CmdSaveBlockAs, CmdContextSaveBlock, CmdContextAddToClipbook}, false);
    if (f.NoPrinting) {
        p.Enable({CmdPrint, CmdContextPrint}, false);
        p.Show(ButtonPrint, false);
    }
    if (f.NoSpecialOptions) p.Enable({CmdSpecialOptions, CmdEditPhrases, CmdRefresh}, false);
    // Changes the setting itself, not only the items, and must do so before the next rule reads
    // it: that rule would otherwise enable CmdColourDialog again.
    if (f.NoSyntax) {
        app.settings.SyntaxHighlightning = false;
        p.Enable({CmdSyntaxDialog, CmdColourDialog}, false);
    }
    p.Enable({CmdColourDialog, CmdParseText}, app.settings.SyntaxHighlightning);
    if (f.NoHelp) {
        p.Enable({CmdHelpContents, CmdHelpSearch, CmdTemplateHelp, CmdHelpOnHelp}, false);
        p.EnableRange(CmdHelpKeyboard, CmdHelpFaq, false);
    }
    RuleBlock(p);
    for (int n = 1; n <= 5; ++n) p.Set(CmdFirstPhrase - 1 + n, !app.settings.Phrases[n - 1].empty());
    const bool compiler = TemplateDefines(app, ToolEntryKind::Compiler);
    // The protocol shows in the program's own window when no viewer is
    // named: the protocol entry is what counts.
    const bool protocol = TemplateDefines(app, ToolEntryKind::Protocol);
    const bool result = TemplateDefines(app, ToolEntryKind::Result);
    p.Enable({CmdCompile}, compiler);
    p.Show(ButtonCompile, compiler);
    p.Enable({CmdProtocol}, protocol);
    p.Show(ButtonProtocol, protocol);
    p.Enable({CmdStartResult}, result);
    p.Show(ButtonStart, result);
    p.Enable({CmdCompilerOptions}, false);

    // Only what changed reaches the host.
    for (int id = 0; id < IndexedMenuIds; ++id) {
        const signed char on = p.states[static_cast<std::size_t>(id)];
        if (on < 0) continue;
        const MenuItem* m = FindMenuItem(app, id);
        if (m && m->enabled != (on == 1)) SetMenuEnabled(app, id, on == 1);
    }
    for (int id = ButtonNew; id <= ButtonQuit; ++id)
        if (ToolbarButtonShown(app, id) != p.shown[id - ButtonNew]) ShowToolbarButton(app, id, p.shown[id - ButtonNew]);
    RefreshUndoCaption(app);
    RefreshFormChecks(app);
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
    if (app.menus.commandDepth > 0) {
        app.menus.stale = true;
        return;
    }
    Recompute(app);
}

void BringMenuStateUpToDate(App& app) {
    MenuState& s = app.menus;
    if (!s.stale) return;
    // Carried out now, whatever command runs.
    const int depth = std::exchange(s.commandDepth, 0);
    Recompute(app);
    // Without this the running command would end by counting 0 down to -1, miss the test for 0 and
    // leave a later refresh waiting.
    s.commandDepth = depth;
}

void RunAsOneCommand(App& app, const std::function<void()>& command) {
    MenuState& s = app.menus;
    ++s.commandDepth;
    try {
        command();
    } catch (...) {
        // The state stays stale: the next refresh brings it up to date.
        --s.commandDepth;
        throw;
    }
    // Two nested units take the depth through 1, 2, 1 and 0, and only the last step refreshes,
    // once for however many requests came. With none, stale is false and nothing is computed.
    if (--s.commandDepth == 0) BringMenuStateUpToDate(app);
}

MenuStateAcrossDialog::MenuStateAcrossDialog(App& app) : app_(app) {
    BringMenuStateUpToDate(app);
    // From depth 0 a command inside the dialog counts to 1 and back to 0, and so refreshes at its
    // end. Had the 1 of the opening command stayed, it would go from 2 to 1 and the state would
    // wait until after the dialog.
    depth_ = std::exchange(app.menus.commandDepth, 0);
}

// The saved depth replaces the current one, so commands begun in the dialog must have ended by
// now.
MenuStateAcrossDialog::~MenuStateAcrossDialog() { app_.menus.commandDepth = depth_; }

void ClipboardChanged(App& app, bool hasText) {
    app.menus.clipboardHasText = hasText;
    RefreshMenuState(app);
}

std::string UndoCaptionText(const App& app) {
    const int line = app.undo.UndoLine();
    // The literal is split because c is a hex digit and would be taken as part of the \xFC escape.
    if (line <= 0) return app.Tr("R\xFC""ckg\xE4ngig", "Undo");
    return app.Tr("R\xFC""ckg\xE4ngig: Zeile ", "Undo: Line ") + std::to_string(line);
}

std::string RedoCaptionText(const App& app) {
    const int line = app.undo.RedoLine();
    if (line <= 0) return app.Tr("Wie&derholen", "Re&do");
    return app.Tr("Wie&derholen: Zeile ", "Re&do: Line ") + std::to_string(line);
}

void RefreshUndoCaption(App& app) {
    MenuState& s = app.menus;
    if (!s.Built) return;
    const MenuItem* undo = FindMenuItem(app, CmdUndo);
    const MenuItem* redo = FindMenuItem(app, CmdRedo);
    const bool canUndo = app.undo.Steps() > 0, canRedo = app.undo.RedoSteps() > 0;
    // Nothing they show has changed since they were made (the once-a-second
    // refresh, most of the time): no caption is made anew.
    if (undo && redo && s.undoCaptionsVersion == app.undo.Version() && s.undoCaptionsGerman == app.GermanUi() &&
        undo->caption == s.undoCaption && redo->caption == s.redoCaption && undo->enabled == canUndo &&
        redo->enabled == canRedo)
        return;
    auto set = [&app](int id, const std::string& caption, bool enabled) {
        const MenuItem* m = FindMenuItem(app, id);
        if (m && m->caption != caption) SetMenuCaption(app, id, caption);
        if (m && m->enabled != enabled) SetMenuEnabled(app, id, enabled);
    };
    // Kept with the key text, exactly as the items get them, since the early return above compares
    // them with the items' captions.
    s.undoCaption = UndoCaptionText(app) + app.Tr("\tStrg-Z", "\tCtrl-Z");
    s.redoCaption = RedoCaptionText(app) + app.Tr("\tStrg-R", "\tCtrl-R");
    set(CmdUndo, s.undoCaption, canUndo);
    set(CmdRedo, s.redoCaption, canRedo);
    s.undoCaptionsVersion = app.undo.Version();
    s.undoCaptionsGerman = app.GermanUi();
}

}  // namespace vrk
