/*
 * Finds the help file named by the active syntax template, turns it into a page and shows it in
 * the help viewer. The menu command and the keyword look-up both get the path from
 * TemplateHelpPath and the page from TemplateHelpPage, then pass it to ShowHelpFilePage. That call
 * also carries the path, so later links, contents and searches come back to the same file, the
 * first two through ShowTemplateHelpTopic. Nothing is cached: each request reads and parses the
 * file again.
 */
#include "app/help_menu.h"

#include <vector>

#include "app/app.h"
#include "app/environment.h"
#include "app/help.h"
#include "app/message_dialog.h"
#include "platform/files.h"
#include "text/block.h"
#include "text/cursor_moves.h"

namespace vrk {

namespace {

// Control bytes of a foreign file become blanks; tabs and line ends stay.
std::string PlainPage(std::string bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        // Only the CR of a CR LF pair is dropped; a CR on its own becomes a blank like other
        // control bytes.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        if (c == '\n' || c == '\t' || c >= 32) out += static_cast<char>(c);
        else out += ' ';
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// The word of WordChars characters at (or just before) the cursor.
std::string WordAtCursor(const TextStore& t) {
    // Columns count from 1, so column c is byte c - 1 of the line. In "x = foo" with the cursor at
    // column 8, just behind the word, col steps back to 7, the word spans 5 to 7, and substr(4, 3)
    // gives "foo".
    const int n = t.CursorLine;
    const std::string& line = t.TextLines(n);
    int col = t.CursorCol;
    if (!IsWordCharAt(t, n, col) && col > 1 && IsWordCharAt(t, n, col - 1)) --col;
    if (!IsWordCharAt(t, n, col)) return "";
    int from = col, to = col;
    while (from > 1 && IsWordCharAt(t, n, from - 1)) --from;
    while (to < static_cast<int>(line.size()) && IsWordCharAt(t, n, to + 1)) ++to;
    return line.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

// With a block, its columns are cut from the cursor line, whichever lines the block covers.
std::string Keyword(const TextStore& t) {
    if (!BlockExists(t)) return WordAtCursor(t);
    const std::string& line = t.TextLines(t.CursorLine);
    const int from = std::max(t.BlockStartCol, 1);
    // The end is held to the line's length: columns 3 to 40 on a line of 10 give 3 to 10, 8
    // characters. A block wholly behind the line's end gives "".
    const int to = std::min(t.BlockEndCol, static_cast<int>(line.size()));
    if (to < from) return "";
    return line.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

}  // namespace

std::string TemplateHelpFile(const App& app) { return app.syntax.Template.HelpFile; }

std::string TemplateHelpPath(const App& app) {
    const std::string name = TemplateHelpFile(app);
    // An empty name must stay empty: joined to the directory it would look like a path, and the
    // callers' test for a template without help would fail.
    if (name.empty() || IsFullPath(name)) return name;
    return JoinPath(JoinPath(app.env.ProgramDir, "template"), name);
}

bool TemplateHelpPage(App& app, const std::string& path, const std::string& keyword, HelpPage& page) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    const std::vector<HelpTopic> topics = ParseHelpFile(bytes);
    // Clears what the caller's page held, as the branches below don't set every field.
    page = HelpPage();
    if (topics.empty()) {
        page.title = FileNameOf(path);
        page.text = PlainPage(bytes);
        return true;
    }
    // Without a keyword the contents topic is taken, else the first topic of the file. A keyword
    // that isn't found gets no such substitute but a page that says so, and the result is still
    // true because the file was read.
    const HelpTopic* topic = nullptr;
    if (!keyword.empty()) topic = FindHelpTopic(topics, keyword);
    if (!topic && keyword.empty()) topic = FindHelpTopic(topics, "Inhaltsverzeichnis");
    if (!topic && keyword.empty()) topic = &topics.front();
    if (!topic) {
        page.title = keyword;
        page.text = app.Tr("Zum Stichwort \"" + keyword + "\" hat die Hilfedatei der Vorlage kein Thema.",
                           "The template's help file has no topic for \"" + keyword + "\".");
        return true;
    }
    page = TopicPage(app, topics, *topic);
    return true;
}

// Drops the links and leaves title and text untouched when the file can't be read.
bool TemplateHelpPage(App& app, const std::string& path, const std::string& keyword, std::string& title,
                      std::string& text) {
    HelpPage page;
    if (!TemplateHelpPage(app, path, keyword, page)) return false;
    title = page.title;
    text = page.text;
    return true;
}

void ShowTemplateHelpTopic(App& app, const std::string& path, const std::string& keyword) {
    HelpPage page;
    if (!TemplateHelpPage(app, path, keyword, page)) {
        ShowAlert(app, MessageKind::Warning, "Die Hilfedatei zur aktuellen Vorlage|existiert leider nicht!", 1, "&Abbruch");
        return;
    }
    ShowHelpFilePage(app, HelpSource::Template, path, std::move(page));
}

// Tells three failures apart: no help file named, a named file that doesn't exist, and one that
// exists but can't be read.
void ShowTemplateHelp(App& app) {
    const std::string path = TemplateHelpPath(app);
    if (path.empty()) {
        ShowAlert(app, MessageKind::Information, "Zur aktuellen Vorlage ist keine|Hilfe-Datei definiert!", 1,
                  "&Abbruch");
        return;
    }
    if (!FileExists(app, path)) {
        ShowAlert(app, MessageKind::Warning, "Die Hilfedatei zur aktuellen Vorlage|existiert leider nicht!", 1,
                  "&Abbruch");
        return;
    }
    HelpPage page;
    if (!TemplateHelpPage(app, path, "", page)) {
        ShowAlert(app, MessageKind::Error, "Fehler beim Ausf\xFChren der Windows-Hilfe!", 1, "&Abbruch");
        return;
    }
    ShowHelpFilePage(app, HelpSource::Template, path, std::move(page));
}

void ShowTemplateKeywordHelp(App& app) {
    const std::string path = TemplateHelpPath(app);
    HelpPage page;
    // The order counts: the keyword is worked out and the file read only once the path is known to
    // exist. With no word at the cursor the keyword is empty and the contents open. All three
    // failures share one message.
    if (path.empty() || !FileExists(app, path) || !TemplateHelpPage(app, path, Keyword(app.text), page)) {
        ShowMessage(app, MessageKind::Warning, "Fehler",
                    app.Tr("Fehler in der Syntax-Vorlage:|Die Hilfedatei zur aktuellen Vorlage ist nicht definiert|"
                           "oder existiert nicht!",
                           "Error in syntax-template:|The help-file defined in it is not available!"),
                    "&Hilfe|Fehler: Hilfe-Datei zur Vorlage", "&Abbruch");
        return;
    }
    ShowHelpFilePage(app, HelpSource::Template, path, std::move(page));
}

}  // namespace vrk
