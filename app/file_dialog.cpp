// The open and save file dialogs: a file-name edit over the list of the
// directory's matching files, the directory and its subdirectories beside
// them, the file types below.
#include "app/file_dialog.h"

#include <algorithm>

#include "app/app.h"
#include "app/message_dialog.h"
#include "platform/file_reader.h"
#include "platform/files.h"
#include "text/string_helpers.h"

namespace vrk {

namespace {

// Builds the dialog as a template and lets one FileDialogSession answer its events until a file is
// accepted or the dialog is cancelled. The session keeps the directory shown and a typed mask;
// Fill turns these and the selected file type into the two lists, so a change to one of them must
// be followed by Fill. Accept decides whether the typed text is a mask, a directory or a file
// name, and just the last ends the dialog with IdOk. The result goes back in the caller's request.
constexpr int DialogWidth = 440;
constexpr int DialogHeight = 290;

std::string WithSlash(std::string dir) {
    if (dir.empty() || dir.back() != PathSeparator) dir += PathSeparator;
    return dir;
}

bool HasWildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

// Blanks around a pattern and empty entries are dropped: "*.C; *.H;" gives "*.C" and "*.H". A list
// with nothing in it becomes "*.*", so the result is never empty.
std::vector<std::string> SplitPatterns(const std::string& patterns) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t semi = patterns.find(';', start);
        std::string p = TrimBlanks(patterns.substr(start, semi == std::string::npos ? semi : semi - start));
        if (!p.empty()) out.push_back(p);
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    if (out.empty()) out.push_back("*.*");
    return out;
}

// Trailing separators go first, or the search would find the one that ends the name itself:
// "/home/user/" becomes "/home/user", then "/home/". The root stays "/", as the loop leaves one
// character.
std::string ParentOf(const std::string& dir) {
    std::string d = dir;
    while (d.size() > 1 && d.back() == PathSeparator) d.pop_back();
    const std::size_t slash = d.rfind(PathSeparator);
    if (slash == std::string::npos) return dir;
    return d.substr(0, slash + 1);
}

class FileDialogSession {
public:
    FileDialogSession(App& app, FileDialogRequest& request) : app_(app), req_(request) {
        dir_ = WithSlash(request.directory.empty() ? CurrentDir() : NormalizePath(request.directory));
    }

    DialogTemplate Template() const {
        DialogTemplate tpl = MakeDialogTemplate(app_, FileDialogNumber, req_.title, DialogWidth, DialogHeight);
        const bool de = app_.GermanUi();
        auto add = [&](int id, ControlClass cls, const std::string& caption, Rect r, unsigned style = StyleNone) {
            tpl.controls.push_back(MakeControl(id, cls, caption, r, style));
        };
        add(IdFileNameLabel, ControlClass::Static, de ? "Datei&name:" : "File &name:", Rect::At(10, 8, 200, 18));
        add(IdFileNameEdit, ControlClass::Edit, req_.fileName, Rect::At(10, 28, 200, 22), StyleBorder);
        add(IdFileList, ControlClass::ListBox, "", Rect::At(10, 56, 200, 160), StyleBorder | StyleVScroll);
        add(IdDirectoryLabel, ControlClass::Static, de ? "&Verzeichnisse:" : "&Directories:", Rect::At(225, 8, 205, 18));
        add(IdDirectoryText, ControlClass::Static, dir_, Rect::At(225, 30, 205, 18), StyleNoWrap);
        add(IdDirectoryList, ControlClass::ListBox, "", Rect::At(225, 56, 205, 160), StyleBorder | StyleVScroll);
        add(IdFileTypeLabel, ControlClass::Static, de ? "Datei&typ:" : "File &type:", Rect::At(10, 222, 200, 18));
        add(IdFileTypeList, ControlClass::ComboBox, "", Rect::At(10, 242, 200, 120), StyleVScroll);
        add(IdOk, ControlClass::Button, "OK", Rect::At(240, 240, 90, 30), StyleDefault);
        add(IdCancel, ControlClass::Button, de ? "Abbrechen" : "Cancel", Rect::At(340, 240, 90, 30));
        ApplyDialogLook(tpl, true);
        // The system's file dialog: its lists keep the system colours.
        for (ControlSpec& c : tpl.controls)
            if (c.cls == ControlClass::ListBox || c.cls == ControlClass::Edit) c.hasColours = c.hasBrush = false;
        return tpl;
    }

    void Handle(Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            for (const auto& [description, patterns] : req_.filters) d.AddItem(IdFileTypeList, description);
            // The types must be listed and one selected before Fill, which takes its patterns from
            // the selection. An index out of range moves to the nearest type: with 9 types, 12
            // selects 8. Without filters the upper bound would be -1, below the lower one, so the
            // clamp is skipped.
            if (!req_.filters.empty())
                d.SetSelection(IdFileTypeList, std::clamp(req_.filterIndex, 0, static_cast<int>(req_.filters.size()) - 1));
            Fill(d);
            d.SetFocus(IdFileNameEdit);
            return;
        }
        if (e.kind != DialogEventKind::Command) return;
        switch (e.id) {
        case IdOk: Accept(d); break;
        case IdCancel: d.End(IdCancel); break;
        case IdFileList:
            if (e.notify == NotifySelChange || e.notify == NotifyDblClick) {
                d.SetText(IdFileNameEdit, d.GetText(IdFileList));
                if (e.notify == NotifyDblClick) Accept(d);
            }
            break;
        case IdDirectoryList:
            if (e.notify == NotifyDblClick) EnterListedDirectory(d, d.GetText(IdDirectoryList));
            break;
        case IdFileTypeList:
            if (e.notify == NotifySelChange) {
                // A typed mask takes precedence in Patterns, so it must go before the new type can
                // show in the list.
                mask_.clear();
                Fill(d);
            }
            break;
        default: break;
        }
    }

private:
    std::vector<std::string> Patterns(const Dialog& d) const {
        if (!mask_.empty()) return {mask_};
        const int sel = d.GetSelection(IdFileTypeList);
        if (sel < 0 || sel >= static_cast<int>(req_.filters.size())) return {"*.*"};
        return SplitPatterns(req_.filters[sel].second);
    }

    void Fill(Dialog& d) {
        d.SetText(IdDirectoryText, dir_);
        std::vector<std::string> files, dirs;
        ListDirectory(dir_, files, dirs);
        const std::vector<std::string> patterns = Patterns(d);
        d.ClearItems(IdFileList);
        for (const std::string& f : files) {
            for (const std::string& p : patterns) {
                if (MaskMatches(p, f)) {
                    d.AddItem(IdFileList, f);
                    // Going on would list a file twice when two patterns match it.
                    break;
                }
            }
        }
        d.ClearItems(IdDirectoryList);
        for (const std::string& item : DirectoryListItems(dir_, dirs)) d.AddItem(IdDirectoryList, item);
    }

    void EnterDirectory(Dialog& d, const std::string& dir) {
        // The new value is complete before dir_ is assigned, so Accept may pass dir_ itself.
        dir_ = WithSlash(NormalizePath(dir));
        Fill(d);
    }

    void EnterListedDirectory(Dialog& d, const std::string& item) {
        // The size test comes first, as front and back need a character. From "/home/user/",
        // "[src]" leads to "/home/user/src/" and "[..]" to "/home/".
        if (item.size() < 2 || item.front() != '[' || item.back() != ']') return;
        const std::string name = item.substr(1, item.size() - 2);
        EnterDirectory(d, name == ".." ? ParentOf(dir_) : JoinPath(dir_, name));
    }

    void Refuse(const std::string& name, const std::string& de, const std::string& en) {
        ShowSystemMessage(app_, MessageKind::Warning, req_.title, name + "|" + app_.Tr(de, en));
    }

    // Tests for a mask, then a directory, then a file name; the first that fits decides. A refusal
    // or a change of directory returns without End, so the dialog stays open.
    void Accept(Dialog& d) {
        const std::string typed = TrimBlanks(d.GetText(IdFileNameEdit));
        if (typed.empty()) return;
        // A relative name counts from the directory shown, not from the current directory of the
        // process.
        const std::string full = NormalizePath(IsFullPath(typed) ? typed : JoinPath(dir_, typed));
        if (HasWildcard(FileNameOf(full))) {
            const std::string dir = DirectoryOf(full);
            if (!dir.empty() && !IsDirectory(dir)) {
                Refuse(full, "Der Pfad wurde nicht gefunden.", "Path not found.");
                return;
            }
            mask_ = FileNameOf(full);
            d.SetText(IdFileNameEdit, mask_);
            EnterDirectory(d, dir.empty() ? dir_ : dir);
            return;
        }
        if (IsDirectory(full)) {
            // Puts back the mask still in force, or clears the edit, so the next OK does not take
            // the directory's name again.
            d.SetText(IdFileNameEdit, mask_);
            EnterDirectory(d, full);
            return;
        }
        const std::string dir = DirectoryOf(full);
        // Comes before the test of the file, so a missing directory is reported as such. The
        // start-up options 0x1804 and 0x802 both contain this bit, 0x800; the file bit, 0x1000, is
        // only in the first.
        if ((req_.options & PathMustExist) && !dir.empty() && !IsDirectory(dir)) {
            // The literals are split after \xDC and \xFC because the letters b and f that follow
            // are hex digits and would be read into the escape.
            Refuse(full, "Der Pfad wurde nicht gefunden.|\xDC""berpr\xFC""fen Sie den Pfad.",
                   "Path not found.|Please verify the correct path was given.");
            return;
        }
        if (!req_.save && (req_.options & FileMustExist) && !PathExists(full)) {
            Refuse(full, "Die Datei wurde nicht gefunden.|\xDC""berpr\xFC""fen Sie den Dateinamen.",
                   "File not found.|Please verify the correct filename was given.");
            return;
        }
        // Stored before End, as RunFileDialog reports success only with a name in chosen. A
        // negative selection, meaning no type, is stored as 0.
        req_.chosen = full;
        req_.chosenFilter = std::max(0, d.GetSelection(IdFileTypeList));
        d.End(IdOk);
    }

    App& app_;
    FileDialogRequest& req_;
    std::string dir_;   // the directory shown, with a trailing separator
    std::string mask_;  // a typed mask in place of the file type's patterns
};

}  // namespace

std::vector<std::string> DirectoryListItems(const std::string& directory,
                                            const std::vector<std::string>& subdirectories) {
    std::vector<std::string> items;
    // Normalized first, so "/." counts as the root too.
    if (NormalizePath(directory) != "/") items.push_back("[..]");
    for (const std::string& s : subdirectories) items.push_back("[" + s + "]");
    return items;
}

// Works on the text alone and looks nothing up on disk. "/a/./b//../c/" gives "/a/c/"; a relative
// name that cancels out, such as "a/..", gives ".".
std::string NormalizePath(const std::string& path) {
    const bool absolute = IsFullPath(path);
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find(PathSeparator, start);
        if (slash == std::string::npos) slash = path.size();
        const std::string part = path.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // ".." removes the part before it. With none left it is dropped in a full name
            // ("/../a" is "/a") but kept in a relative one, and a kept ".." is not removed by the
            // next: "../../a" stays.
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
            continue;
        }
        parts.push_back(part);
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += PathSeparator;
        out += parts[i];
    }
    // The root already ends in its separator; without the test for parts "/" would become "//".
    const bool trailing = !path.empty() && path.back() == PathSeparator && !parts.empty();
    if (trailing) out += PathSeparator;
    return out.empty() ? "." : out;
}

bool RunFileDialog(App& app, FileDialogRequest& request) {
    // After a cancelled run the caller must not find a name from an earlier one.
    request.chosen.clear();
    FileDialogSession session(app, request);
    const DialogTemplate tpl = session.Template();
    const int result = RunDialog(app, tpl, [&session](Dialog& d, const DialogEvent& e) { session.Handle(d, e); });
    return result == IdOk && !request.chosen.empty();
}

}  // namespace vrk
