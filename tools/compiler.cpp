/*
 * Runs the external programs named in the active template: the compiler on the saved source, a
 * viewer on the protocol, and the built result. Each command reads its entry, checks the state of
 * the text and builds the arguments before Start launches the program and records it in
 * app.compiler.Started. Only the compiler is watched: CompileText stores its pid and protocol name
 * once it runs, and CompilerEnded matches the end message against that pid, reports the outcome
 * and may show the protocol.
 */
#include "tools/compiler.h"

#include <unistd.h>

#include <cerrno>

#include "app/app.h"
#include "app/environment.h"
#include "app/message_dialog.h"
#include "app/status_line.h"
#include "platform/files.h"
#include "tools/name_forms.h"
#include "tools/protocol_scan.h"
#include "tools/protocol_window.h"

namespace vrk {

namespace {

void Fail(App& app, const std::string& text, const std::string& help) {
    ShowMessage(app, MessageKind::Information, "Fehler", text, help, "&Abbruch");
}

void SourceModified(App& app) {
    Fail(app,
         app.Tr("Aus Sicherheitsgr\xFCnden m\xFCssen Sie den aktuellen Text|erst Sichern!",
                "Please save your text before you use this function!"),
         "&Hilfe|Fehler: Ausf\xFChren verweigert");
}

// kind goes through to StartFailureReason, where it picks the wording for a program that was not
// found; firstLine tells which program was meant.
void StartFailed(App& app, char kind, const std::string& firstLine, int error) {
    ShowMessage(app, MessageKind::Information, "Fehler", firstLine + "|" + StartFailureReason(app, kind, error), "",
                "&Abbruch");
}

std::string Base(const App& app) { return SourceBase(app.file.OemFileName); }

// Starts a program and notes the start for the dump.
ProgramStart Start(App& app, const std::vector<std::string>& argv, int outputFd, bool watch,
                   const std::string* protocol) {
    const ProgramStart started = app.host.StartProgram(argv, outputFd, watch ? app.mainWnd : 0);
    ProgramStartRecord record;
    record.argv = argv;
    record.pid = started.pid;
    // A pointer rather than an empty string tells that there is no protocol, so hasProtocol is set
    // only for a start that was given one.
    if (protocol) {
        record.protocol = *protocol;
        record.hasProtocol = true;
    }
    // Appended whether or not the start succeeded; callers judge success by the pid in the
    // returned value.
    app.compiler.Started.push_back(std::move(record));
    return started;
}

// A compiler still running is ended first when the user agrees; false
// when the user keeps it.
bool EndRunningCompiler(App& app) {
    CompilerState& c = app.compiler;
    if (c.WatchedPid == 0) return true;
    const int answer = ShowMessage(app, MessageKind::Question, "Meldung",
                                   app.Tr("Der Compiler l\xE4uft noch.|Soll er beendet und neu gestartet werden?",
                                          "The compiler is still running.|End it and start again?"),
                                   "", app.Tr("&Abbruch|&Beenden", "&Cancel|&End"));
    // 2 is the second button, End; any other answer keeps the compiler running and makes
    // CompileText stop.
    if (answer != 2) return false;
    app.host.EndProgram(c.WatchedPid);
    // Cleared at once, so that the end message of the process just ended no longer matches in
    // CompilerEnded and is not reported as the new compiler's.
    c.WatchedPid = 0;
    return true;
}

}  // namespace

// The four program entries of the active template; every command reads
// them here.
ToolEntry TemplateToolEntry(const App& app, ToolEntryKind kind) {
    const TemplateDefinition& t = app.syntax.Template;
    // The last branch takes every kind not named before it: a new ToolEntryKind without a branch
    // of its own would read ResultEntry.
    const TemplateCommand& e = kind == ToolEntryKind::Compiler ? t.CompilerEntry
                               : kind == ToolEntryKind::Viewer ? t.ViewerEntry
                               : kind == ToolEntryKind::Protocol ? t.ProtocolEntry
                                                                 : t.ResultEntry;
    return {e.defined, e.text};
}

// error is an errno value, and kind matters only for ENOENT: 'C' and 'P' have their own wording,
// anything else, such as StartResult's 'S', gets the general one. A code without a text shows its
// number: 5 gives "Error #5 while starting".
std::string StartFailureReason(const App& app, char kind, int error) {
    if (error == ENOMEM) return app.Tr("Nicht mehr genug Speicher frei!", "Not enough memory!");
    if (error == ENOENT) {
        if (kind == 'C') return app.Tr("Compiler nicht gefunden!", "Compiler not found!");
        if (kind == 'P') return app.Tr("Viewer nicht gefunden!", "Viewer not found!");
        return app.Tr("Datei nicht gefunden!", "File not found!");
    }
    if (error == EACCES || error == ENOEXEC)
        return app.Tr("Probleme mit der ausf\xFChrbaren Datei!", "Problems while executing!");
    const std::string n = std::to_string(error);
    return app.Tr("Fehler #" + n + " beim Ausf\xFChren!", "Error #" + n + " while starting");
}

void CompileText(App& app) {
    const ToolEntry compiler = TemplateToolEntry(app, ToolEntryKind::Compiler);
    if (!compiler.defined) {
        Fail(app,
             app.Tr("Der Compilereintrag in der aktuellen Syntaxvorlage ist|nicht g\xFCltig / nicht vorhanden!",
                    "Compiler-entry in syntax-template is not vaild!"),
             "&Hilfe|Fehler: Ung\xFCltiger Compilereintrag");
        return;
    }
    // The compiler is handed a file name, not the text in memory, so the file on disk must exist
    // and match what the user sees.
    if (app.text.CurrentFileName.empty() || app.text.TextModified || app.file.OemFileName.empty()) {
        Fail(app,
             app.Tr("Nicht gesicherte Quelltexte k\xF6nnen nicht compiliert werden!",
                    "Please save your text before you compile it!"),
             "&Hilfe|Fehler: Compilieren verweigert");
        return;
    }
    const std::string base = Base(app);
    std::vector<std::string> argv = EntryArguments(compiler.text, base, false);
    // An entry that yields no arguments has no program to start and is reported as a compiler not
    // found. Past this check argv[0] can be used below.
    if (argv.empty()) {
        StartFailed(app, 'C', "Compiler: ", ENOENT);
        return;
    }
    // Asked only after the entry, the text and the arguments have passed, so a refusal above
    // leaves a running compiler alone, and before the protocol file is opened, which that compiler
    // may still be writing.
    if (!EndRunningCompiler(app)) return;
    argv.push_back(app.file.OemFileName);

    // Its messages go into the protocol file, never over the text itself
    // and never into anything but a regular file.
    const ToolEntry form = TemplateToolEntry(app, ToolEntryKind::Protocol);
    std::string protocol;
    // Stays -1, with protocol empty, when the template defines no protocol; Start then gets no
    // output file.
    int fd = -1;
    if (form.defined) {
        protocol = ExpandNameForm(form.text, base, false);
        fd = OpenOutputFile(protocol, app.file.OemFileName);
        if (fd < 0) {
            ShowMessage(app, MessageKind::Error, "Fehler",
                        app.Tr("Die Protokolldatei|" + protocol + "|kann nicht geschrieben werden!",
                               "The protocol file|" + protocol + "|cannot be written!"),
                        "", "&Abbruch");
            return;
        }
    }
    const ProgramStart started = Start(app, argv, fd, true, form.defined ? &protocol : nullptr);
    // Closed before the pid is looked at, so that a failed start does not leave the descriptor
    // open either.
    if (fd >= 0) ::close(fd);
    if (started.pid <= 0) {
        StartFailed(app, 'C', "Compiler: " + argv[0], started.error);
        return;
    }
    CompilerState& c = app.compiler;
    c.WatchedPid = started.pid;
    c.WatchedProgram = argv[0];
    // Empty when there is no protocol, which CompilerEnded takes as nothing to show. The three
    // fields change only after a successful start.
    c.WatchedProtocol = protocol;
    SetStatusText(app, app.Tr("Compiler l\xE4uft: ", "Compiler running: ") + argv[0]);
}

void ShowProtocol(App& app) {
    const ToolEntry viewer = TemplateToolEntry(app, ToolEntryKind::Viewer);
    const ToolEntry form = TemplateToolEntry(app, ToolEntryKind::Protocol);
    if (!viewer.defined && !form.defined) {
        Fail(app,
             app.Tr("Der Viewer-Eintrag in der aktuellen Syntaxvorlage ist|nicht g\xFCltig / nicht vorhanden!",
                    "The Viewer-entry in the syntax-template is not valid!"),
             "&Hilfe|Fehler: Ung\xFCltiger Viewer");
        return;
    }
    // Without a viewer of its own the protocol shows in the program's window.
    const bool own = ViewerIsOwnWindow(app);
    // A missing file name matters only if a form in use needs it: the viewer's entry is not
    // checked when the program's own window shows the protocol.
    if (app.file.OemFileName.empty() &&
        (NeedsSourceBase(form.text, false) || (!own && NeedsSourceBase(viewer.text, false)))) {
        SourceModified(app);
        return;
    }
    const std::string base = Base(app);
    const std::string file = ExpandNameForm(form.text, base, false);
    // The condition also does the showing: with the own window, ShowProtocolWindow runs here once
    // the file is known to exist, and its failure gets the same message as a missing file.
    if (!FileExists(app, file) || (own && !ShowProtocolWindow(app, file))) {
        Fail(app,
             app.Tr("Die Viewer-Datei |" + file + "|existiert nicht!", "The Viewer-file |" + file + "|does not exist!"),
             "&Hilfe|Fehler: Viewer-Datei existiert nicht");
        return;
    }
    if (own) return;
    std::vector<std::string> argv = EntryArguments(viewer.text, base, false);
    // The viewer gets the file under the name it has on disk.
    const std::string onDisk = AnsiFromHost(ResolveExisting(file));
    argv.push_back(onDisk.empty() ? file : onDisk);
    // Started unwatched and without touching WatchedPid, so a compiler still running is reported
    // as usual when it ends.
    const ProgramStart started = Start(app, argv, -1, false, nullptr);
    if (started.pid <= 0) StartFailed(app, 'P', "Viewer: " + viewer.text, started.error);
}

void StartResult(App& app) {
    const ToolEntry result = TemplateToolEntry(app, ToolEntryKind::Result);
    if (!result.defined) {
        Fail(app,
             app.Tr("Der RunForm-Eintrag in der aktuellen Syntaxvorlage ist|nicht g\xFCltig / nicht vorhanden!",
                    "The RunForm-entry in the syntax-template is not valid!"),
             "&Hilfe|Fehler: Runform-Start verweigert");
        return;
    }
    // A name form needs the file's name: a text without one cannot run
    // what was built from it.
    if (app.text.TextModified || (app.file.OemFileName.empty() && NeedsSourceBase(result.text, true))) {
        SourceModified(app);
        return;
    }
    const std::vector<std::string> argv = EntryArguments(result.text, Base(app), true);
    const ProgramStart started = Start(app, argv, -1, false, nullptr);
    // An empty argument list counts as a file not found, whatever error the start itself gave.
    if (started.pid <= 0) StartFailed(app, 'S', "Execute: " + result.text, argv.empty() ? ENOENT : started.error);
}

void CompilerEnded(App& app, const Message& msg) {
    CompilerState& c = app.compiler;
    // The test for 0 is needed because WatchedPid is 0 while nothing is watched, and a message
    // carrying 0 would otherwise match it.
    if (msg.wParam == 0 || msg.wParam != c.WatchedPid) return;  // one that was ended and restarted
    c.WatchedPid = 0;
    // A signal number in y goes before the exit code in x: y 11 reports an abort by signal 11, y 0
    // with x 2 reports code 2.
    if (msg.y != 0) {
        const std::string n = std::to_string(msg.y);
        SetStatusText(app, app.Tr("Compiler abgebrochen (Signal " + n + ")", "Compiler aborted (signal " + n + ")"));
    } else {
        const std::string n = std::to_string(msg.x);
        SetStatusText(app, app.Tr("Compiler beendet mit Code " + n, "Compiler finished with code " + n));
    }
    // Shown only when the compiler wrote a protocol.
    if (c.WatchedProtocol.empty()) return;
    const Settings& s = app.settings;
    // Cmp_Show 2 shows the protocol after every run, 3 only when it holds the words looked for,
    // and other values never. The exit code plays no part.
    bool show = s.Cmp_Show == 2;
    if (s.Cmp_Show == 3) show = ProtocolHoldsWords(c.WatchedProtocol, s.Cmp_Wort1, s.Cmp_Wort2, s.Cmp_Wort3);
    if (!show) return;
    if (ViewerIsOwnWindow(app)) {
        // The window stays in front, over the text, for the messages to be read.
        ShowProtocolWindow(app, c.WatchedProtocol);
        return;
    }
    ShowProtocol(app);
    // The main window gets the focus back whether ShowProtocol started a viewer or ended with a
    // message.
    app.host.SetFocus(app.mainWnd);
}

}  // namespace vrk
