// The whole program state: one plain struct per feature, owned by one App
// that every operation receives. Two Apps share nothing. Only the state
// headers are included here; a file includes the operations it calls.
#pragma once

#include <string>

#include "app/environment_state.h"
#include "app/main_window_state.h"
#include "app/menus_state.h"
#include "app/message_dialog_state.h"
#include "app/settings.h"
#include "app/status_line_state.h"
#include "clip/clip_state.h"
#include "clip/clipbook_state.h"
#include "files/autosave_state.h"
#include "files/save_text_state.h"
#include "files/file_info_state.h"
#include "files/original_bytes.h"
#include "files/originals_keeper.h"
#include "files/system_files.h"
#include "platform/host.h"
#include "search/search_state.h"
#include "syntax/syntax_state.h"
#include "text/mouse_state.h"
#include "text/text_journal.h"
#include "text/text_store_state.h"
#include "text/undo_history.h"
#include "text/view_state.h"
#include "tools/compiler_state.h"
#include "tools/print_state.h"
#include "transform/crypt_state.h"

namespace vrk {

inline constexpr const char* ProductAbbrev = "VRK";
inline constexpr const char* VersionText = "0.9724";

struct App {
    explicit App(Host& h) : host(h) {
        // The history first: a keeper of what else belongs to the lines
        // (see LineKeeper) is added after it.
        text.AddObserver(undo);
        text.AddObserver(journal);
        // Last: those before it may take the originals of lines that go.
        text.AddObserver(originals);
        journal.KeepOriginalsWith(originals);
        undo.AddKeeper(originalsKeeper);
    }
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Host& host;
    Environment env;
    SwitchFlags flags;
    StartupState startup;
    Settings settings;
    TextStore text;
    ViewState view;
    KeyState keys;
    MouseState mouse;
    MainWindowState mainWindow;
    MessageDialogState dialogs;
    StatusLineState status;
    MenuState menus;
    UndoHistory undo;                  // the steps undo and redo take
    TextJournal journal;               // the text as a failing message found it
    OriginalBytes originals;           // the bytes lines had in their file
    OriginalsKeeper originalsKeeper{originals};  // hands them to the undo history
    SystemFileState systemFiles;
    FileInfoState file;
    SearchState search;
    SaveState save;
    AutosaveState autosave;
    CryptState crypt;
    ClipState clip;
    SyntaxState syntax;
    CompilerState compiler;
    PrintState print;
    ClipbookState clipbooks;

    WindowId mainWnd = 0;

    bool GermanUi() const { return settings.GermanUi; }
    // The German or the English text, by the interface language.
    std::string Tr(const std::string& de, const std::string& en) const {
        return settings.GermanUi ? de : en;
    }
};

}  // namespace vrk
