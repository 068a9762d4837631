#include "syntax/marks_file.h"

#include "app/app.h"
#include "app/message_dialog.h"
#include "files/backup.h"
#include "platform/files.h"
#include "syntax/line_marks.h"
#include "syntax/templates.h"

namespace vrk {

namespace {

constexpr const char* LoadErrorTitle = "Fehler beim Laden";

bool FitsLine(const std::string& marks, const std::string& line) {
    if (marks.size() != line.size()) return false;
    for (const char c : marks)
        if (c < '0' || c > '6') return false;
    return true;
}

}  // namespace

bool ReadsMarksFile(const App& app) {
    if (!app.settings.SyntaxMitSpeichern || app.syntax.Template.KeywordLineCount < 1) return false;
    const std::string name = MarkupFileFor(app.text.CurrentFileName);
    return !name.empty() && PathExists(name) && !IsDirectory(name);
}

void ReadMarksFile(App& app, int lineCount) {
    if (!app.settings.SyntaxMitSpeichern || app.syntax.Template.KeywordLineCount < 1) return;
    const std::string name = MarkupFileFor(app.text.CurrentFileName);
    if (name.empty()) return;  // a text named *.VRK has no marks file
    std::string bytes;
    if (!PathExists(name) || IsDirectory(name)) {
        if (app.settings.SyntaxFehlenAnmahnen)
            ShowSystemMessage(app, MessageKind::Information, LoadErrorTitle,
                              "Syntax-Markierung fehlt!\r(" + name + ")");
        return;
    }
    const bool read = ReadWholeFile(name, bytes);
    const std::vector<std::string> lines = SplitFileLines(bytes);
    TextStore& t = app.text;
    const int count = static_cast<int>(lines.size());
    for (int i = 1; i <= count && i <= lineCount && i <= TextStore::MaxLines; ++i)
        t.LineMarks[static_cast<std::size_t>(i)] = lines[static_cast<std::size_t>(i - 1)];
    if (read && count == lineCount) {
        app.file.NeedsMarking = false;
        return;
    }
    ShowSystemMessage(app, MessageKind::Error, LoadErrorTitle, "Syntax-Markierung fehlerhaft!\r(" + name + ")");
}

void MarkLoadedText(App& app) {
    TextStore& t = app.text;
    if (!HighlightingActive(app)) {
        for (int i = 1; i <= t.LineCount; ++i)
            t.LineMarks[static_cast<std::size_t>(i)].assign(t.TextLines[static_cast<std::size_t>(i)].size(), '0');
        return;
    }
    if (app.file.NeedsMarking) {
        MarkAllLines(app);
        return;
    }
    // A marks file is trusted line by line only.
    for (int i = 1; i <= t.LineCount; ++i)
        if (!FitsLine(t.LineMarks[static_cast<std::size_t>(i)], t.TextLines[static_cast<std::size_t>(i)]))
            MarkLine(app, i);
}

}  // namespace vrk
