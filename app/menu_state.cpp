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
#include "text/block.h"
#include "tools/compiler.h"

namespace vrk {

namespace {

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
    void Show(int button, bool on) { shown[button - ButtonNew] = on; }
    bool& enabled(int id) { return states[id]; }
    std::map<int, bool> states;
};

void RuleSystemFiles(Pending& p) {
    for (int entry = 1; entry <= SystemFileCount; ++entry)
        p.enabled(SystemFileCommandFor(entry)) = IsFullPath(p.app.systemFiles.SystemFiles[entry - 1]);
}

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
        const bool lineBlock = IsLineBlock(t);
        p.EnableRange(CmdBlockK, CmdBlockQ, lineBlock);
        p.Enable({CmdSelectAll}, false);
        p.Show(ButtonCut, true);
        p.Show(ButtonCopy, true);
    }
    bool paste = true;
    bool decided = true;
    switch (app.settings.ClipFormat) {
    case 1: paste = OwnClipboardFilled(app); break;
    case 2: paste = OwnClipboardFilled(app) || SystemClipboardHasText(app); break;
    case 3: paste = SystemClipboardHasText(app); break;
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

// The compiler entries of the active template.
bool TemplateDefines(const App& app, const char* key) {
    const std::string k = key;
    const ToolEntryKind kind = k == "RUNFORM="    ? ToolEntryKind::Compiler
                               : k == "VIEWER="   ? ToolEntryKind::Viewer
                               : k == "SHOWFORM=" ? ToolEntryKind::Protocol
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
    if (!app.menus.Built) {
        RefreshTitle(app);
        return;
    }
    const TextStore& t = app.text;
    const SwitchFlags& f = app.flags;
    Pending p{app, {}, {}};
    // Start from what the menus show now: items no rule names keep their state.
    for (int id = ButtonNew; id <= ButtonQuit; ++id) p.shown[id - ButtonNew] = ToolbarButtonShown(app, id);

    RuleSystemFiles(p);
    RefreshTitle(app);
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
    for (int n = 1; n <= 5; ++n) p.enabled(CmdFirstPhrase - 1 + n) = !app.settings.Phrases[n - 1].empty();
    const bool compiler = TemplateDefines(app, "RUNFORM=");
    // The protocol shows in the program's own window when no viewer is
    // named: the protocol entry is what counts.
    const bool protocol = TemplateDefines(app, "SHOWFORM=");
    const bool result = TemplateDefines(app, "CHECKFORM=");
    p.Enable({CmdCompile}, compiler);
    p.Show(ButtonCompile, compiler);
    p.Enable({CmdProtocol}, protocol);
    p.Show(ButtonProtocol, protocol);
    p.Enable({CmdStartResult}, result);
    p.Show(ButtonStart, result);
    p.Enable({CmdCompilerOptions}, false);

    for (const auto& [id, on] : p.states) {
        const MenuItem* m = FindMenuItem(app, id);
        if (m && m->enabled != on) SetMenuEnabled(app, id, on);
    }
    for (int id = ButtonNew; id <= ButtonQuit; ++id)
        if (ToolbarButtonShown(app, id) != p.shown[id - ButtonNew]) ShowToolbarButton(app, id, p.shown[id - ButtonNew]);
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
    const MenuItem* m = FindMenuItem(app, CmdUndo);
    if (m && m->caption != caption) SetMenuCaption(app, CmdUndo, caption);
    if (m && m->enabled != filled) SetMenuEnabled(app, CmdUndo, filled);
}

}  // namespace vrk
