#include "app/dispatch.h"

#include "app/app.h"
#include "app/menu_help.h"
#include "app/message_dialog.h"
#include "app/quick_info.h"
#include "app/menu_state.h"
#include "app/menus.h"
#include "app/quit.h"
#include "clip/add_to_clipbook.h"
#include "clip/clipbooks.h"
#include "files/load_text.h"
#include "files/open_commands.h"
#include "files/save_text.h"
#include "search/search_dialog.h"
#include "syntax/line_marks.h"
#include "text/block.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/text_store.h"
#include "text/undo.h"
#include "transform/block_conversions.h"

namespace vrk {

namespace {

void Focus(App& app) { app.host.SetFocus(app.mainWnd); }


void Quit(App& app) {
    if (!ConfirmQuit(app)) return;
    ShowHelp(app, "cmd_HELPQUIT");
    Focus(app);
    Message close;
    close.kind = MsgKind::Close;
    app.host.PostMessage(app.mainWnd, close);
}

void NewTextCommand(App& app) {
    if (!AskDiscardChanges(app, "einen neuen Text anlegen.")) return;
    NewText(app);
}

void OpenTextCommand(App& app) {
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
    switch (id) {
    case 101:
    case 801: NewTextCommand(app); break;
    case 102:
    case 802: OpenTextCommand(app); break;
    case 103: ReopenCommand(app); break;
    case 108: OpenCommand(app, true, false); break;
    case 105:
    case 803:
        SaveCommand(app);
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
    case 137:
    case 816: Quit(app); break;
    case 200: UndoCommand(app); break;
    case 205: SelectAll(app); break;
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
    case 278: AddBlockToClipbook(app); break;
    case 352:
        MarkAllLines(app);
        SyncCursor(app.text);
        RepaintAll(app);
        break;
    case 357: ToggleLanguage(app); break;
    case 359:
        // The templates are reloaded here with them.
        ScanClipbooks(app);
        break;
    case 360:
    case 361: SelectEditorFont(app, id - 359); break;
    default: break;  // the other commands come with their features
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
    app.host.ShowCaret();
    Focus(app);
}

}  // namespace vrk
