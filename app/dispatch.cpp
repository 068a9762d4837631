/*
 * Turns a command id into the call that carries it out. DispatchCommand first clears away pointer,
 * hint and caret states, lets Run do the work, and then gives caret and focus back. Run asks in a
 * fixed order: help topics, block conversions, crypt commands, recent files, system files and last
 * the switch; the first match ends the search. An id taken by an earlier stage therefore does not
 * reach the switch, which matters when a new id is chosen. Several ids can lead to one command, as
 * 101 and 801 do.
 */
#include "app/dispatch.h"

#include "app/about_box.h"
#include "app/app.h"
#include "app/help_menu.h"
#include "app/menu_help.h"
#include "app/message_dialog.h"
#include "app/quick_info.h"
#include "app/menu_state.h"
#include "app/menus.h"
#include "app/quit.h"
#include "app/special_options.h"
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
    case 400:
    case 815: return "cmd_CONTENTS";
    case 401: return "cmd_SEARCH";
    case 403: return "Tastaturfunktionen";
    case 404: return "Mausfunktionen";
    case 405: return "Block";
    case 406: return "Benutzeroberfl\xE4""che";
    // Split here too, since the c after \xE4 is a hex digit.
    case 407: return "Fehlermeldungen";
    case 408: return "Fragen und Antworten";
    case 412: return "cmd_HELPONHELP";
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
    if (id >= 124 && id <= 133) {
        // Ids 124 to 133 become the entries 1 to 10.
        RecentFileCommand(app, id - 123);
        return;
    }
    // 0 means that the id belongs to no system file, so an entry numbered 0 could not be reached
    // from here.
    if (const int entry = SystemFileEntryFor(id)) {
        SystemFileCommand(app, entry);
        return;
    }
    switch (id) {
    case 101:
    case 801: NewTextCommand(app); break;
    case 102:
    case 802: OpenTextCommand(app); break;
    case 103: ReopenCommand(app); break;
    case 108: OpenCommand(app, true, false); break;
    case 135: ShowTopFiles(app); break;
    case 105:
    case 803:
        SaveCommand(app);
        // Runs whatever the save brought, as no result is looked at here.
        RefreshMenuState(app);
        break;
    case 106:
        SaveAsCommand(app, true);
        RefreshMenuState(app);
        break;
    case 112:
    case 274:
        SaveAsCommand(app, false);
        RefreshMenuState(app);
        break;
    case 114: ShowStatistics(app); break;
    case 115:
    case 804: PrintCommand(app); break;
    case 137:
    case 816: Quit(app); break;
    case 200: UndoCommand(app); break;
    case 201:
    case 270:
    case 805: CutBlock(app); break;
    case 202:
    case 271:
    case 806: CopyBlock(app); break;
    case 203:
    case 272:
    case 807: PasteBlock(app); break;
    case 205: SelectAll(app); break;
    case 208: ConvertTextFormat(app); break;
    // Named constants share this switch with plain numbers; a value equal to another label would
    // not compile.
    case SaveAsUtf8Id:
    case SaveWithLfId: ToggleSavedForm(app, id); break;
    case 206:
    case 276: ClearBlockAndRepaint(app); break;
    case 210:
    case 808: SearchCommand(app); break;
    case 211:
    case 809: SearchNextCommand(app); break;
    case 212:
    case 810: ReplaceCommand(app); break;
    case 213:
    case 811: ReplaceNextCommand(app); break;
    case 275: ShowSystemMessage(app, 0, "Meldung", "Still missing"); break;
    case 300:
    case 812: CompileText(app); break;
    case 301:
    case 813: ShowProtocol(app); break;
    case 302:
    case 814: StartResult(app); break;
    case 278: AddBlockToClipbook(app); break;
    case 352:
        // As the key F4: the whole text marked anew, the cursor column
        // recomputed, the view repainted.
        MarkAllLines(app);
        UpdateCaret(app);
        RepaintAll(app);
        break;
    case 350: SyntaxDialog(app); break;
    case 351: ColourDialog(app); break;
    case 320:
    case 321:
    case 322:
    case 323:
    case 324:
        // Phrases counts from 0 and InsertPhrase from 1: id 322 tests Phrases[2] and inserts
        // phrase 3. An empty phrase makes the command do nothing.
        if (!app.settings.Phrases[id - 320].empty()) InsertPhrase(app, id - 319);
        break;
    case 325:
    case 326:
    case 327:
    // Ids 325 to 328 pass on 1 to 4.
    case 328: InsertInfo(app, id - 324); break;
    case 354: OpenUserOptions(app); break;
    case 355: OpenSpecialOptions(app); break;
    case 356: EditPhrases(app, true); break;
    case 357: ToggleLanguage(app); break;
    case 359:
        RefreshTemplates(app);
        ScanClipbooks(app);
        break;
    case 360:
    case 361: SelectEditorFont(app, id - 359); break;
    case 410: ShowTemplateHelp(app); break;
    case 414: ShowAbout(app); break;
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
    Run(app, id);
    // The early returns in Run lead back here too, so the HideCaret above gets its matching
    // ShowCaret.
    app.host.ShowCaret();
    Focus(app);
}

}  // namespace vrk
