#include "files/save_text.h"

#include <algorithm>
#include <new>
#include <string>

#include "app/app.h"
#include "app/file_dialog.h"
#include "app/menu_state.h"
#include "app/message_dialog.h"
#include "app/title.h"
#include "files/backup.h"
#include "files/disk_changes.h"
#include "files/file_filters.h"
#include "files/file_form.h"
#include "files/file_info.h"
#include "files/line_bytes.h"
#include "files/original_bytes.h"
#include "files/rescue.h"
#include "platform/disk_stamp.h"
#include "platform/file_reader.h"
#include "platform/files.h"
#include "platform/safe_write.h"
#include "syntax/line_marks.h"
#include "syntax/templates.h"
#include "text/block.h"
#include "text/editor_view.h"

namespace vrk {

namespace {

constexpr unsigned LongNamesOption = 0x200000;

const char* const SaveHelp = "&Hilfe|Fehler: beim Speichern";

// The bytes gathered go to the file once they make a piece, or when they
// are the last; false when they could not be written.
bool PutPiece(std::string& bytes, bool last, const PutBytes& put) {
    if (bytes.size() < SavePieceBytes && !last) return true;
    const bool written = put(bytes);
    bytes.clear();
    return written;
}

// Whether the active syntax template defines a keyword.
bool TemplateHasKeywords(const App& app) { return app.syntax.Template.KeywordLineCount > 0; }

// "DD.MM.YYYY/HH:MM:SS Uhr" in both languages, as the save time is shown.
std::string SaveStamp(const App& app) {
    const DateTime now = app.host.Now();
    return DateText(now) + "/" + TimeText(now) + " Uhr";
}

// Null when neither hook is set. Otherwise the pointer leads into app.save itself, so it is good
// only as long as app is.
const WriteHooks* HooksOf(const App& app) {
    const WriteHooks& h = app.save.writeHooks;
    return h.before || h.synced ? &h : nullptr;
}

void ShowSaveError(App& app, const std::string& text) {
    ShowMessage(app, MessageKind::Error, "Fehler", text, SaveHelp, "&Abbruch");
}

// code: the system's error number of the failed write; with it the
// message names the cause instead of the possible ones, as a load error
// does.
void ShowTextNotSaved(App& app, const std::string& name, int code) {
    const std::string& current = app.text.CurrentFileName;
    if (code != 0) {
        const std::string cause = std::to_string(code) + " (" + SystemErrorText(code) + ")";
        ShowSaveError(app, app.Tr("Achtung! Die von Ihnen gew\xE4hlte Datei|" + name + "|(" + current +
                                      ")|konnte nicht gesichert werden!|Fehler " + cause,
                                  "Attention! The selected file|" + name + "|(" + current +
                                      ")|couldn't be saved!|Error " + cause));
        return;
    }
    ShowSaveError(app, app.Tr("Achtung! Die von Ihnen gew\xE4hlte Datei|" + name + "|(" + current +
                                  ")|konnte nicht gesichert werden. M\xF6gliche Ursachen sind:|"
                                  "Kein Speicherplatz mehr frei. Datentr\xE4ger falsch oder "
                                  "fehlerhaft.|Laufwerkszugriff verweigert.",
                              "Attention! The selected file|" + name + "|(" + current +
                                  ")|couldn't be saved. Possible reasons are:|"
                                  "No space on disk, disk corrupted, drive access denied."));
}

// A name this host cannot give a file (a control character, a byte
// cp1252 leaves undefined): said plainly instead of a failed write. The
// name is shown with "?" for each such character, which a line of the
// message could not show.
void ShowBadName(App& app, const std::string& name) {
    std::string shown = name;
    for (char& c : shown)
        if (!CanBeFileName(std::string(1, c))) c = '?';
    ShowSaveError(app, app.Tr("Der Dateiname|" + shown +
                                  "|enth\xE4lt Zeichen, die in keinem Dateinamen stehen k\xF6nnen."
                                  "|Die Datei wurde nicht gesichert.",
                              "The file name|" + shown +
                                  "|holds characters no file name can hold.|The file is not saved."));
}

// Before a save writes a text that does not hold its whole file over
// that file: true to go on. "&Nein", the default, writes nothing.
bool ConfirmSaveIncomplete(App& app) {
    if (app.file.Form.complete) return true;
    const std::string& name = app.text.CurrentFileName;
    app.host.SetPointer(PointerShape::Arrow);
    const int answer = ShowMessage(
        app, MessageKind::Question, "Warnung",
        app.Tr("Die Datei|" + name + "|wurde nicht vollst\xE4ndig geladen.|"
               "Beim Sichern geht verloren, was nicht geladen wurde.|Trotzdem sichern?",
               "The file|" + name + "|was not loaded completely.|Saving loses what was not loaded.|Save anyway?"),
        "&Hilfe|Warnung: Datei nicht vollst\xE4ndig geladen", "&Nein|&Ja", 1);
    return answer == 2;
}

void ShowUnknownSaveError(App& app) {
    ShowSaveError(app, app.Tr("Achtung! Unbekannter Fehler beim Speichern!",
                              "Attentions! Unknown error while saving!"));
}

// Save as's question before it replaces an existing file: true for "&Ja"
// (Escape keeps the file as well).
bool ConfirmReplace(App& app, const std::string& name) {
    const int answer = ShowMessage(
        app, MessageKind::Question, "Warnung",
        app.Tr(name + "|Diese Datei ist bereits vorhanden.|Vorhandene Datei ersetzen?",
               name + "|File still exists.|Replace existing file now?"),
        "&Hilfe|Warnung: Datei bereits vorhanden", "&Ja|&Nein");
    return answer == 1;
}

void ShowNotCreated(App& app) {
    ShowMessage(app, MessageKind::Error, app.Tr("Fehler beim Sichern", "Error on saving"),
                app.Tr("Konnte die gew\xE4hlte Datei nicht anlegen!|(Schreibfehler/Platte voll?)",
                       "Couldn't create file!|(Write error/disk full?)"),
                "&Hilfe|Fehler: Sichern nicht m\xF6glich", "&Abbruch");
}

// A text named before its file existed (from the command line, or a load
// that found no file): no file was there when the name was taken.
bool NamedBeforeItsFile(const App& app) {
    const DiskStamp& stamp = app.file.diskStamp;
    return stamp.known && !stamp.exists;
}

// The first save of such a text creates its file, never replacing one: a
// file of that name that has appeared since is replaced only after Save
// as's question. The name then enters the recent-files lists, as a name
// chosen in the save dialog does.
void SaveIntoNewFile(App& app) {
    SaveState& s = app.save;
    const std::string name = app.text.CurrentFileName;
    if (!CanBeFileName(name)) {
        ShowBadName(app, name);
        s.SaveAbandoned = true;
        return;
    }
    DiskStamp created;
    if (CreateEmptyFile(name)) {
        created = ReadDiskStamp(name);
    } else if (!PathExists(name)) {
        ShowNotCreated(app);
        s.SaveAbandoned = true;
        return;
    } else if (!ConfirmReplace(app, name)) {
        s.SaveAbandoned = true;
        return;
    }
    if (WriteTextFile(app, name))
        SelectFilterFor(app, name, true);
    else
        RemoveCreatedFile(name, created);
}

// The text's bytes appended to `bytes`, handed to put (with the number
// of the last line in them) once they reach `piece` bytes and after the
// last line; put takes them away or lets them grow. False when put said false.
template <class Put>
bool GatherTextBytes(const TextStore& t, const FileForm& form, const OriginalBytes& originals, std::string& bytes,
                     std::size_t piece, Put&& put) {
    bytes += BomOf(form);
    const char* const lineBreak = LineBreakOf(form);
    // A loaded text's lines without an entry are as their file held them;
    // in a new text every line is new.
    const std::vector<OriginalLine>& kept = originals.Lines();
    auto next = kept.begin();
    const bool loaded = originals.Loaded();
    // New indentation counts the tab size the file was loaded with; a new
    // text's was typed with the one set now.
    const int tabSize = loaded ? originals.TabSize() : t.TabSize;
    std::string line;  // a line made up before its encoding, in memory kept from line to line
    for (int i = 1; i <= t.LineCount(); ++i) {
        const std::string& text = t.TextLines(i);
        const OriginalLine* o = next != kept.end() && next->line == i ? &*next++ : nullptr;
        if (o && !o->isNew && form.originalTabs) {
            if (o->touched) {
                line.clear();
                AppendMerged(line, text, originals.BytesOf(*o), tabSize, form.tabs);
                AppendInForm(bytes, line, form);
            } else {
                AppendInForm(bytes, originals.BytesOf(*o), form);
            }
        } else if (form.tabs && (o ? o->isNew : !loaded) && !text.empty() && text[0] == ' ') {
            line.clear();
            AppendTabIndented(line, text, tabSize);
            AppendInForm(bytes, line, form);
        } else {
            AppendInForm(bytes, text, form);
        }
        if (i < t.LineCount() || form.finalBreak) bytes += lineBreak;
        if ((bytes.size() >= piece || i == t.LineCount()) && !put(i)) return false;
    }
    return true;
}

}  // namespace

bool PutTextFileBytes(const TextStore& t, const FileForm& form, const OriginalBytes& originals,
                      const std::function<bool(std::string_view bytes, int line)>& put) {
    std::string bytes;
    // Room for a piece and a line more, in the widest UTF-8 form: the
    // piece is never moved (a longer original takes what it needs).
    bytes.reserve(SavePieceBytes + (form.utf8 ? 3 : 1) * (static_cast<std::size_t>(t.LongestLine()) + 2));
    return GatherTextBytes(t, form, originals, bytes, SavePieceBytes, [&](int line) {
        const bool written = put(bytes, line);
        bytes.clear();
        return written;
    });
}

std::string TextFileBytes(const TextStore& t, const FileForm& form, const OriginalBytes& originals) {
    std::size_t size = 3;
    for (int i = 1; i <= t.LineCount(); ++i) size += t.TextLines(i).size() + 2;
    std::string bytes;
    // Room for the widest UTF-8 form, so that the bytes are never moved
    // (the originals are no longer than the lines loading made of them).
    bytes.reserve(form.utf8 ? 3 * size : size);
    GatherTextBytes(t, form, originals, bytes, std::string::npos, [](int) { return true; });
    return bytes;
}

void SaveCommand(App& app) {
    // On this host the name itself opens the file: no short form.
    if (app.text.CurrentFileName.empty()) {
        SaveAsCommand(app, true);
    } else if (NamedBeforeItsFile(app)) {
        SaveIntoNewFile(app);
    } else if (!ConfirmSaveIncomplete(app) || !ConfirmOverwriteChanged(app)) {
        app.save.SaveAbandoned = true;  // nothing written: the text stays modified
    } else {
        WriteTextFile(app, app.text.CurrentFileName);
    }
}

void SaveAsCommand(App& app, bool asText) {
    const std::string title = asText ? "Datei sichern unter..." : "Block sichern unter...";
    // A cancelled dialog is not stopped here: its "" goes on to SaveAsChosen, which sets
    // SaveAbandoned.
    SaveAsChosen(app, ChooseFileToSave(app, title, asText), asText);
}

std::string ChooseFileToSave(App& app, const std::string& title, bool remember) {
    FileDialogRequest request;
    request.save = true;
    request.title = title;
    request.directory = app.settings.LastDirectory;
    const auto& filters = app.env.FileFilters;
    for (std::size_t k = 0; k + 1 < filters.size(); k += 2)
        if (!filters[k].empty()) request.filters.emplace_back(filters[k], filters[k + 1]);
    request.options = app.env.SaveDialogOptions | (app.env.IsWin95 ? LongNamesOption : 0);
    if (!RunFileDialog(app, request) || request.chosen.empty()) return "";
    // A name no file can have goes into no list; Save as says why.
    if (remember && CanBeFileName(request.chosen)) SelectFilterFor(app, request.chosen, true);
    return request.chosen;
}

void SaveAsChosen(App& app, const std::string& name, bool asText) {
    SaveState& s = app.save;
    if (name.empty()) {
        s.SaveAbandoned = true;
        return;
    }
    if (!CanBeFileName(name)) {
        ShowBadName(app, name);
        s.SaveAbandoned = true;
        return;
    }
    s.SaveAbandoned = false;
    // Asked before the file may be created: a name that finds the current
    // file overwrites what was loaded from it.
    const bool ownFile = asText && IsCurrentFile(app, name);
    // The empty file made for a new name, taken away again when the save
    // into it fails.
    DiskStamp created;
    if (app.env.IsWin95) {
        if (PathExists(name)) {
            if (!ConfirmReplace(app, name)) {
                s.SaveAbandoned = true;
                return;
            }
        } else if (CreateEmptyFile(name)) {
            created = ReadDiskStamp(name);
        } else {
            ShowNotCreated(app);
            s.SaveAbandoned = true;
            return;
        }
    }
    if (!asText) {
        if (!WriteBlockFile(app, name)) RemoveCreatedFile(name, created);
        return;
    }
    if (ownFile && (!ConfirmSaveIncomplete(app) || !ConfirmOverwriteChanged(app))) {
        RemoveCreatedFile(name, created);
        s.SaveAbandoned = true;
        return;
    }
    if (!ownFile) ForgetDiskStamp(app);  // the stamp was the old file's
    // A new text named for make or Go is indented with TABs from now on.
    FileForm& form = app.file.Form;
    if (app.text.CurrentFileName.empty() && NamesTabIndentedFile(name)) {
        form.tabs = true;
        form.originalTabs = true;
    }
    app.text.CurrentFileName = name;
    ReadFileInfo(app);
    RefreshTitle(app);
    app.mainWindow.AutosaveMinutes = 0;
    app.autosave.AutosaveCount = 0;
    // The template by the new extension first, so that the marks written
    // beside the text are those of the template it now has.
    if (ChooseTemplateAfterSaveAs(app, name)) MarkAllLines(app);
    if (!WriteTextFile(app, name)) RemoveCreatedFile(name, created);
}

bool WriteTextFile(App& app, const std::string& name) {
    TextStore& t = app.text;
    SaveState& s = app.save;
    Host& host = app.host;
    EnterFileDirectory(app, name);
    const std::string backup =
        app.settings.BackUps ? BackupNameFor(t.CurrentFileName, app.settings.BackUpFormat) : "";
    s.SaveStage = 0;
    host.SetPointer(PointerShape::Hourglass);
    s.SaveStage = 1;

    if (s.SaveShowsProgress) {
        const Rect frame = app.mainWnd ? host.WindowRect(app.mainWnd) : Rect{};
        OpenProgress(app, frame.left + 50, frame.top + 50, app.Tr("Datei Speichern", "Save text"));
        SetProgressTitle(app, app.Tr("Speichere Datei...", "Saving text..."));
    }
    // The text is written piece by piece as its bytes are made, and the
    // bar goes through the lines of each piece once it is written.
    const std::string label = app.Tr("Bislang:", "Current:");
    bool outOfMemory = false;
    const FileContent content = [&](const PutBytes& put) {
        int shown = 0;  // the lines the bar went through
        try {
            return PutTextFileBytes(t, app.file.Form, app.originals, [&](std::string_view piece, int line) {
                if (!put(piece)) return false;
                if (s.SaveShowsProgress)
                    for (int i = shown + 1; i <= line; ++i)
                        SetProgressValue(app, label, static_cast<int>(static_cast<long long>(i) * 100 / t.LineCount()));
                shown = line;
                return true;
            });
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
            return false;
        }
    };

    int error = 0;
    const WriteOutcome outcome = WriteFileSafely(name, content, backup, HooksOf(app), &error);
    if (s.SaveShowsProgress) CloseProgress(app);
    host.SetPointer(PointerShape::Arrow);
    if (outcome != WriteOutcome::Written && outOfMemory) {
        ShowUnknownSaveError(app);
        s.SaveStage = 0;
        return false;
    }
    if (outcome != WriteOutcome::Written) {
        if (outcome == WriteOutcome::BadName)
            ShowBadName(app, name);
        else
            ShowTextNotSaved(app, name, error);
        s.SaveStage = 0;
        return false;
    }

    t.TextModified = false;
    t.EditCount = 0;
    // The file now holds all there is of it: the text.
    app.file.Form.complete = true;
    // From now on the file is opened, compiled and started by this name.
    app.file.ShortFileName = name;
    app.file.OemFileName = name;
    NoteKeptText(app);
    RememberDiskStamp(app, ReadDiskStamp(name));
    RefreshMenuState(app);
    SetScrollRanges(app);
    RefreshTitle(app);
    app.file.SavedAt = SaveStamp(app);

    s.SaveStage = 2;
    if (app.settings.SyntaxMitSpeichern && TemplateHasKeywords(app)) WriteMarkupFile(app, name);
    s.SaveStage = 0;
    host.SetPointer(PointerShape::Arrow);
    return true;
}

bool WriteMarkupFile(App& app, const std::string& name) {
    const TextStore& t = app.text;
    const std::string markup = MarkupFileFor(name);
    if (markup.empty()) return true;  // a text named *.VRK has no marks file
    const FileContent content = [&t](const PutBytes& put) {
        std::string bytes;
        bytes.reserve(SavePieceBytes + static_cast<std::size_t>(t.LongestLine()) + 2);
        for (int i = 1; i <= t.LineCount(); ++i) {
            bytes += t.LineMarks(i);
            bytes += "\r\n";
            if (!PutPiece(bytes, i == t.LineCount(), put)) return false;
        }
        return true;
    };
    if (WriteFileSafely(markup, content, "", HooksOf(app)) == WriteOutcome::Written) return true;
    app.host.SetPointer(PointerShape::Arrow);
    ShowSaveError(app, app.Tr("Achtung! Die Syntax-Markierung konnte|nicht gesichert werden. "
                              "M\xF6gliche Ursachen sind:|Kein Speicherplatz mehr frei. "
                              "Datentr\xE4ger falsch oder fehlerhaft.|Laufwerkszugriff verweigert.",
                              "Attention! The Syntax-Markup-File couldn't be saved!|Possible "
                              "reasons are:|No space on disk, disk corrupted, drive access denied.."));
    return false;
}

bool WriteBlockFile(App& app, const std::string& name) {
    TextStore& t = app.text;
    if (t.BlockStartLine < 1) return false;
    GoToBlockStart(app);
    if (t.BlockStartLine < 1) return false;  // no block after all: it was dropped
    // In the text's encoding and line ends, every line with its break.
    const FileForm& form = app.file.Form;
    const FileContent content = [&t, &form](const PutBytes& put) {
        std::string bytes;
        bytes.reserve(SavePieceBytes + 3 * (static_cast<std::size_t>(t.LongestLine()) + 2));
        bytes += BomOf(form);
        const int last = std::min(t.BlockEndLine, t.LineCount());
        if (last < t.BlockStartLine) return put(bytes);
        for (int i = t.BlockStartLine; i <= last; ++i) {
            const std::string& line = t.TextLines(i);
            const std::size_t from = static_cast<std::size_t>(std::max(t.BlockStartCol, 1) - 1);
            if (from < line.size())
                AppendInForm(bytes, std::string_view(line).substr(from, static_cast<std::size_t>(t.BlockEndCol) - from),
                             form);
            bytes += LineBreakOf(form);
            if (!PutPiece(bytes, i == last, put)) return false;
        }
        return true;
    };
    if (WriteFileSafely(name, content, "", HooksOf(app)) == WriteOutcome::Written) return true;
    ShowMessage(app, MessageKind::Error, "Fehler",
                app.Tr("Fehler beim Sichern des Blocks.|Der Block wurde nicht (vollst\xE4ndig) gesichert!",
                       "Error while saving the block.|The block is not saved!"),
                "&Hilfe|Fehler: beim Block sichern", "&Abbruch");
    return false;
}

}  // namespace vrk
