#include "app/startup.h"

#include "app/app.h"
#include "app/command_line.h"
#include "app/environment.h"
#include "app/main_window.h"
#include "app/menu_state.h"
#include "app/menus.h"
#include "app/message_dialog.h"
#include "app/quick_info.h"
#include "app/settings_file.h"
#include "app/start_picture.h"
#include "app/status_line.h"
#include "app/title.h"
#include "app/toolbar.h"
#include "clip/clipbooks.h"
#include "files/file_filters.h"
#include "files/file_form.h"
#include "files/rescue.h"
#include "files/system_files.h"
#include "platform/files.h"
#include "syntax/keyword_hints.h"
#include "syntax/templates.h"
#include "text/text_store.h"
#include "text/editor_view.h"
#include "tools/printing.h"
#include "tools/phrases.h"
#include "transform/crypt_commands.h"

namespace vrk {

namespace {

constexpr int RefreshTimerMs = 1000;
constexpr int AutosaveTimerMs = 60000;

void PostSysCommand(App& app, int command) {
    Message m;
    m.kind = MsgKind::SysCommand;
    m.wParam = command;
    app.host.PostMessage(app.mainWnd, m);
}

void CreateMainWindow(App& app) {
    Host& host = app.host;
    const Rect screen = host.ScreenRect();
    WindowSpec win;
    win.title = ProductAbbrev;
    win.rect = Rect::At(30, 30, screen.Width() - 60, screen.Height() - 60);
    win.background = colours::White;
    win.mainWindow = true;
    win.visible = false;
    app.mainWnd = host.CreateWindow(win, [&app](const Message& msg) {
        return MainWindowProc(app, msg);
    });
    CreateKeywordHintList(app);
    host.SetTimer(app.mainWnd, RefreshTimerId, RefreshTimerMs);
    host.SetTimer(app.mainWnd, AutosaveTimerId, AutosaveTimerMs);
    app.mainWindow.AutosaveMinutes = 0;
    host.DragAcceptFiles(app.mainWnd, true);
}

// The scratch files the block, clipboard, move operations and the command
// lines typed into the text write to.
void MakeScratchFiles(App& app) {
    StartupState& s = app.startup;
    for (std::string* name :
         {&s.BlockTempFile, &s.ClipboardFile, &s.MoveTempFile, &s.CommandTempFile}) {
        *name = MakeTempFile("TMP");
        if (!name->empty()) s.TempFiles.push_back(*name);
    }
}

// The settings that need an action once the settings file was read.
// False when this instance closes itself because another one runs.
bool ApplySettings(App& app) {
    Settings& s = app.settings;
    if (app.startup.SettingsRead && !s.GermanUi) {
        // The menus were built in German.
        s.GermanUi = true;
        ToggleLanguage(app);
    }
    app.startup.ClosingSecondInstance = false;
    if (app.env.InstanceCount > 1 && s.NurEinmalStarten) {
        ShowMessage(app, MessageKind::Error, app.Tr("ABGESICHERTER MODUS", "SECURE-MODE"),
                    app.Tr("VRK l\xE4\xDFt sich derzeit nur einmal starten!|"
                           "Dieses Programm wird nun beendet!",
                           "VRK cannot be run twice!|Program will terminate now!"),
                    "", app.Tr("&Ende", "&End"));
        app.startup.ClosingSecondInstance = true;
        PostSysCommand(app, ScClose);
        return false;
    }
    if (!app.startup.SettingsRead) return true;
    // The filter list starts with the last used extension.
    SelectFilterFor(app, s.LastFilterExtension, false);
    const Rect screen = app.host.ScreenRect();
    if (s.FenX >= 1 && s.FenY >= 1 && s.FenH >= 0 && s.FenB >= 1 && !s.FensterVollbild &&
        s.FenX + s.FenB <= screen.Width() && s.FenY + s.FenH <= screen.Height())
        app.host.MoveWindow(app.mainWnd, Rect::At(s.FenX, s.FenY, s.FenB, s.FenH));
    if (s.FensterVollbild) PostSysCommand(app, ScMaximize);
    EditPhrases(app, false);
    SetRecentCaptions(app);
    if (!s.AktivesClipbbook.empty()) ActivateClipbook(app, s.AktivesClipbbook);
    SelectEditorFont(app, s.Zeichensatz);
    RefreshMenuState(app);
    return true;
}

void ShutDown(App& app) {
    Host& host = app.host;
    DeleteTempFiles(app);
    if (host.WindowExists(app.mainWnd)) {
        host.KillTimer(app.mainWnd, AutosaveTimerId);
        host.KillTimer(app.mainWnd, RefreshTimerId);
    }
    KillToolbarTimers(app);
    DestroyToolbarWindows(app);
    if (host.WindowExists(app.mainWnd)) host.DestroyWindow(app.mainWnd);
    app.startup.Instances.reset();
}

}  // namespace

void DeleteTempFiles(App& app) {
    for (const std::string& name : app.startup.TempFiles)
        if (PathExists(name)) RemoveFile(name);
    app.startup.TempFiles.clear();
}

void CleanUpBeforeExit(App& app) {
    DeleteTempFiles(app);
    app.startup.Instances.reset();
}

int RunProgram(App& app, const std::string& commandLine, bool wholeFileName) {
    Host& host = app.host;
    EstablishEnvironment(app, commandLine, wholeFileName);
    // From here on a signal that ends the program keeps a modified text.
    host.WatchEndSignals([&app](int signal) { return EndOnSignal(app, signal); });
    // Fonts and pictures are described in code (app/fonts.h) and drawn on
    // demand: nothing to load.
    if (!host.Scripted() && StartPictureWanted(app)) ShowStartPicture(app);

    CreateMainWindow(app);
    CreateToolbar(app);
    CreateQuickInfo(app);
    CreateStatusLine(app);
    MakeScratchFiles(app);
    // The system-file lists, the character classes (with the syntax
    // templates) and the DES library.
    PrepareSystemFiles(app);
    PrepareDes(app);  // DES: the cipher's known-answer test
    BuildMenus(app);
    LoadSettings(app);
    // The store's capacity is taken once, before any text is in it.
    SetMaxLines(app.text, app.settings.MaxZeilen);
    // The text the program starts with is a new one.
    app.file.Form = NewTextForm(app.settings.NeueTexte);
    NoteKeptText(app);

    host.ShowWindow(app.mainWnd, ShowKind::Normal);
    {
        // Lay out the text area for the first time.
        const Rect client = host.ClientRect(app.mainWnd);
        Message size;
        size.kind = MsgKind::Size;
        size.wParam = SizeRestored;
        size.x = client.Width();
        size.y = client.Height();
        MainWindowProc(app, size);
    }
    // Without the DES library its menu items are disabled; the clipbook
    // and template catalogues are collected.
    ApplyDesAvailability(app);
    ScanClipbooks(app);
    ScanTemplates(app);

    InterpretCommandLine(app);
    // A line width from the command line moves the line-width marker.
    LayoutTextArea(app);
    // The single-instance rule holds with /Q even without a settings file.
    bool running = true;
    if (app.startup.SettingsRead || app.flags.SingleInstanceFixed) running = ApplySettings(app);

    if (running) {
        host.SetFocus(app.mainWnd);
        LoadStartupTemplate(app);
        if (app.flags.KeepMaximized) PostSysCommand(app, ScMaximize);
        RefreshMenuState(app);
        if (!app.flags.BatchPrint.empty())
            PrintBatch(app, app.flags.BatchPrint);
        else if (!app.flags.NoLoading)
            OfferRescuedText(app);  // a text kept when a signal ended an earlier run
    }

    int exitCode = host.RunMessageLoop();
    ShutDown(app);
    if (exitCode == 0 && app.print.BatchFailed) exitCode = 1;
    return exitCode;
}

}  // namespace vrk
