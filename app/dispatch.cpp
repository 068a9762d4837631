#include "app/dispatch.h"

#include "app/about_box.h"
#include "app/app.h"
#include "app/command_ids.h"
#include "app/help_menu.h"
#include "app/menu_help.h"
#include "app/message_dialog.h"
#include "app/quick_info.h"
#include "app/menu_state.h"
#include "app/menus.h"
#include "app/quit.h"
#include "app/special_options.h"
#include "app/toolbar.h"
#include "app/user_options.h"
#include "clip/clipboard.h"
#include "clip/add_to_clipbook.h"
#include "clip/clipbooks.h"
#include "files/form_commands.h"
#include "files/load_text.h"
#include "files/open_commands.h"
#include "files/recent_files.h"
#include "files/save_text.h"
#include "files/system_files.h"
#include "files/top_files.h"
#include "search/search_dialog.h"
#include "syntax/colour_dialog.h"
#include "syntax/line_marks.h"
#include "syntax/syntax_dialog.h"
#include "syntax/templates.h"
#include "text/block.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/text_store.h"
#include "text/undo.h"
#include "tools/phrases.h"
#include "tools/statistics.h"
#include "transform/block_conversions.h"
#include "tools/compiler.h"
#include "tools/printing.h"
#include "transform/crypt_commands.h"
#include "transform/text_format.h"

namespace vrk {

namespace {

void Focus(App& app) { app.host.SetFocus(app.mainWnd); }


void Quit(App& app) {
    if (!ConfirmQuit(app)) return;
    ShowHelp(app, "cmd_HELPQUIT");
    Focus(app);
    Message close;
    close.kind = MsgKind::Close;
    // Closing goes through a message because DispatchCommand still shows the caret and sets the
    // focus to this window after Run returns.
    app.host.PostMessage(app.mainWnd, close);
}

void NewTextCommand(App& app) {
    // An unmodified text passes without a question. Otherwise just the answer "No" goes on to
    // NewText; another answer leaves the text as it is.
    if (!AskDiscardChanges(app, "einen neuen Text anlegen.")) return;
    NewText(app);
}

void OpenTextCommand(App& app) {
    // The literal is split because a hex escape takes in the hex digits that follow it: unsplit,
    // both letters f would become part of \xF6.
    if (!AskDiscardChanges(app, "einen neuen Text \xF6""ffnen.")) return;
    OpenCommand(app, true, true);
}

// The help topic of a help-menu item; nullptr for other ids.
const char* HelpKeyFor(int id) {
    switch (id) {
    case CmdHelpContents: return "cmd_CONTENTS";
    case CmdHelpSearch: return "cmd_SEARCH";
    case CmdHelpKeyboard: return "Tastaturfunktionen";
    case CmdHelpMouse: return "Mausfunktionen";
    case CmdHelpBlock: return "Block";
    case CmdHelpWorkspace: return "Benutzeroberfl\xE4""che";
    case CmdHelpErrors: return "Fehlermeldungen";
    case CmdHelpFaq: return "Fragen und Antworten";
    case CmdHelpOnHelp: return "cmd_HELPONHELP";
    default: return nullptr;
    }
}

void Run(App& app, int id) {
    if (const char* key = HelpKeyFor(id)) {
        ShowHelp(app, key);
        return;
    }
    if (BlockConversionCommand(app, id)) return;
    if (CryptCommand(app, id)) return;
    if (id >= CmdFirstRecentFile && id <= CmdLastRecentFile) {
        RecentFileCommand(app, id - CmdFirstRecentFile + 1);
        return;
    }
    if (const int entry = SystemFileEntryFor(id)) {
        SystemFileCommand(app, entry);
        return;
    }
    switch (id) {
    case CmdNew: NewTextCommand(app); break;
    case CmdOpen: OpenTextCommand(app); break;
    case CmdReopen: ReopenCommand(app); break;
    case CmdLoadAsBlock: OpenCommand(app, true, false); break;
    case CmdTopFiles: ShowTopFiles(app); break;
    case CmdSave:
        SaveCommand(app);
        RefreshMenuState(app);
        break;
    case CmdSaveAs:
        SaveAsCommand(app, true);
        RefreshMenuState(app);
        break;
    case CmdSaveBlockAs:
    case CmdContextSaveBlock:
        SaveAsCommand(app, false);
        RefreshMenuState(app);
        break;
    case CmdStatistics: ShowStatistics(app); break;
    case CmdPrint: PrintCommand(app); break;
    case CmdQuit: Quit(app); break;
    case CmdUndo: UndoCommand(app); break;
    case CmdRedo: RedoCommand(app); break;
    case CmdCut:
    case CmdContextCut: CutBlock(app); break;
    case CmdCopy:
    case CmdContextCopy: CopyBlock(app); break;
    case CmdPaste:
    case CmdContextPaste: PasteBlock(app); break;
    case CmdSelectAll: SelectAll(app); break;
    case CmdConvertText: ConvertTextFormat(app); break;
    case CmdSaveAsUtf8:
    case CmdSaveWithLf:
    case CmdSaveWithTabs: ToggleSavedForm(app, id); break;
    case CmdClearBlock:
    case CmdContextClearBlock: ClearBlockAndRepaint(app); break;
    case CmdSearch: SearchCommand(app); break;
    case CmdSearchNext: SearchNextCommand(app); break;
    case CmdReplace: ReplaceCommand(app); break;
    case CmdReplaceNext: ReplaceNextCommand(app); break;
    case CmdContextPrint: ShowSystemMessage(app, MessageKind::NoPicture, "Meldung", "Still missing"); break;
    case CmdCompile: CompileText(app); break;
    case CmdProtocol: ShowProtocol(app); break;
    case CmdStartResult: StartResult(app); break;
    case CmdContextAddToClipbook: AddBlockToClipbook(app); break;
    case CmdParseText:
        // As the key F4: the whole text marked anew, the cursor column
        // recomputed, the view repainted.
        MarkAllLines(app);
        UpdateCaret(app);
        RepaintAll(app);
        break;
    case CmdSyntaxDialog: SyntaxDialog(app); break;
    case CmdColourDialog: ColourDialog(app); break;
    case CmdFirstPhrase:
    case CmdFirstPhrase + 1:
    case CmdFirstPhrase + 2:
    case CmdFirstPhrase + 3:
    case CmdLastPhrase:
        if (!app.settings.Phrases[id - CmdFirstPhrase].empty()) InsertPhrase(app, id - CmdFirstPhrase + 1);
        break;
    case CmdDate:
    case CmdTime:
    case CmdWeekday:
    case CmdUserInfo: InsertInfo(app, id - CmdDate + 1); break;
    case CmdUserOptions: OpenUserOptions(app); break;
    case CmdSpecialOptions: OpenSpecialOptions(app); break;
    case CmdEditPhrases: EditPhrases(app, true); break;
    case CmdLanguage: ToggleLanguage(app); break;
    case CmdRefresh:
        RefreshTemplates(app);
        ScanClipbooks(app);
        break;
    case CmdSystemFont:
    case CmdAnsiFont: SelectEditorFont(app, id - CmdSystemFont + 1); break;
    case CmdTemplateHelp: ShowTemplateHelp(app); break;
    case CmdAbout: ShowAbout(app); break;
    default: break;  // an id that matches nothing does nothing
    }
}

}  // namespace

void DispatchCommand(App& app, int id) {
    ShowPointer(app);
    HideQuickInfo(app);
    ShowMenuHelp(app, 0);
    app.host.HideCaret();
    EndEditRun(app);
    RunAsOneCommand(app, [&app, id] { Run(app, CommandOfButton(id)); });
    app.host.ShowCaret();
    Focus(app);
}

}  // namespace vrk
