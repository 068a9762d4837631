#include "syntax/keyword_help.h"

#include "app/app.h"
#include "app/environment.h"
#include "app/help.h"
#include "app/message_dialog.h"
#include "platform/files.h"

namespace vrk {

namespace {

bool IsWordChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// The keyword: the block's columns of the cursor line, or the word the
// cursor stands on (or just after) when there is no block.
std::string KeywordAtCursor(const App& app) {
    const TextStore& t = app.text;
    const std::string& line = t.TextLines[static_cast<std::size_t>(t.CursorLine)];
    if (t.BlockStartCol >= 1 && t.BlockEndCol >= t.BlockStartCol) {
        const std::size_t from = static_cast<std::size_t>(t.BlockStartCol - 1);
        if (from >= line.size()) return "";
        return line.substr(from, static_cast<std::size_t>(t.BlockEndCol - t.BlockStartCol + 1));
    }
    int from = std::min(t.CursorCol, static_cast<int>(line.size()) + 1) - 1;  // 0-based
    int to = from;
    while (from > 0 && IsWordChar(line[static_cast<std::size_t>(from - 1)])) --from;
    while (to < static_cast<int>(line.size()) && IsWordChar(line[static_cast<std::size_t>(to)])) ++to;
    return line.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

}  // namespace

void ShowKeywordHelp(App& app) {
    const std::string& file = app.syntax.Template.HelpFile;
    std::string bytes;
    if (file.empty() || !FileExists(app, file) || !ReadWholeFile(file, bytes)) {
        ShowMessage(app, 1, "Fehler",
                    app.Tr("Fehler in der Syntax-Vorlage:|Die Hilfedatei zur aktuellen Vorlage ist nicht "
                           "definiert|oder existiert nicht!",
                           "Error in syntax-template:|The help-file defined in it is not available!"),
                    "&Hilfe|Fehler: Hilfe-Datei zur Vorlage", "&Abbruch");
        return;
    }
    const std::vector<HelpTopic> topics = ParseHelpFile(bytes);
    const std::string keyword = KeywordAtCursor(app);
    if (const HelpTopic* topic = FindHelpTopic(topics, keyword)) {
        app.host.ShowHelpViewer(topic->title, topic->text);
        return;
    }
    // No topic of that name: the topics the file has, as a look-up shows them.
    std::string list;
    for (const HelpTopic& t : topics) list += t.title + "\n";
    app.host.ShowHelpViewer(keyword, list);
}

}  // namespace vrk
