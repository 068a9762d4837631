#include "app/dispatch.h"

#include "app/app.h"
#include "app/menu_help.h"
#include "app/message_dialog.h"
#include "app/quick_info.h"
#include "app/menu_state.h"
#include "app/menus.h"
#include "app/quit.h"
#include "files/save_text.h"
#include "syntax/line_marks.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/text_store.h"
#include "text/undo.h"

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
    ResetText(app, true);
    RefreshMenuState(app);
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
    switch (id) {
    case 101:
    case 801: NewTextCommand(app); break;
    case 105:
    case 803:
        SaveText(app);
        RefreshMenuState(app);
        break;
    case 137:
    case 816: Quit(app); break;
    case 200: UndoCommand(app); break;
    case 206:
    case 276: ClearBlockAndRepaint(app); break;
    case 275: ShowSystemMessage(app, 0, "Meldung", "Still missing"); break;
    case 352:
        // As the key F4: the whole text marked anew, the cursor column
        // recomputed, the view repainted.
        MarkAllLines(app);
        UpdateCaret(app);
        RepaintAll(app);
        break;
    case 357: ToggleLanguage(app); break;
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
    Run(app, id);
    app.host.ShowCaret();
    Focus(app);
}

}  // namespace vrk
