/*
 * Takes the syntax marks of a loaded text from its marks file instead of computing them.
 * ReadMarksFile leaves the file's lines in app.file.MarksRead, and MarkLoadedText uses them up
 * once the text is in the store. NeedsMarking links the two: while it is set, the lines read are
 * ignored and the whole text is marked anew.
 */
#include "syntax/marks_file.h"

#include <algorithm>

#include "app/app.h"
#include "app/message_dialog.h"
#include "files/backup.h"
#include "platform/files.h"
#include "syntax/line_marks.h"
#include "syntax/templates.h"
#include "text/text_store.h"

namespace vrk {

namespace {

constexpr const char* LoadErrorTitle = "Fehler beim Laden";

// One digit from 0 to 6 is needed per character, so "11110" fits a line of five characters; an
// empty line fits empty marks.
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
    app.file.MarksRead.clear();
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
    std::vector<std::string> lines = SplitFileLines(bytes);
    // The count is taken before the resize, since the check below needs the file's real number of
    // lines.
    const int count = static_cast<int>(lines.size());
    lines.resize(static_cast<std::size_t>(std::min({count, lineCount, app.text.MaxLines()})));
    app.file.MarksRead = std::move(lines);
    // On a failed read or a different line count NeedsMarking keeps its value, though the lines
    // read stay in MarksRead.
    if (read && count == lineCount) {
        app.file.NeedsMarking = false;
        return;
    }
    ShowSystemMessage(app, MessageKind::Error, LoadErrorTitle, "Syntax-Markierung fehlerhaft!\r(" + name + ")");
}

void MarkLoadedText(App& app) {
    TextStore& t = app.text;
    const std::vector<std::string> read = std::move(app.file.MarksRead);
    // A moved-from vector has no specified content, so it is emptied explicitly.
    app.file.MarksRead.clear();
    if (!HighlightingActive(app)) {
        for (int i = 1; i <= t.LineCount(); ++i) SetMarks(t, i, {});  // all "0"
        return;
    }
    if (app.file.NeedsMarking) {
        MarkAllLines(app);
        return;
    }
    // A marks file is trusted line by line only.
    for (int i = 1; i <= t.LineCount(); ++i) {
        const std::size_t k = static_cast<std::size_t>(i - 1);
        // Marks that fit are stored without touching the text, while MarkLine may also write
        // keyword forms into the line.
        if (k < read.size() && FitsLine(read[k], t.TextLines(i)))
            SetMarks(t, i, read[k]);
        else
            MarkLine(app, i);
    }
}

}  // namespace vrk
