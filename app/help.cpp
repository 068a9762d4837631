// The help command: our own help file shown in the host's help viewer.
#include "app/help.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/help_menu.h"
#include "app/message_dialog.h"
#include "app/status_line.h"
#include "platform/files.h"
#include "text/ansi_case.h"
#include "text/string_helpers.h"

namespace vrk {

namespace {

// ReadOwnHelpFile sounds this many beeps before the status text and as many after it, so a missing
// help file gives 2 * 5 = 10.
constexpr int WarningBeeps = 5;

// The rest of the line after a tag such as "#TOPIC"; false when the line
// does not start with the tag followed by a blank or its end.
bool AfterTag(const std::string& line, const std::string& tag, std::string& rest) {
    // With position 0, rfind tests only the start of the line and doesn't search further along it.
    if (line.rfind(tag, 0) != 0) return false;
    // The tag must end here: "#TOPICS" is no "#TOPIC". A tag that is the whole line passes and
    // leaves rest empty.
    if (line.size() > tag.size() && line[tag.size()] != ' ' && line[tag.size()] != '\t') return false;
    // rest keeps the blank after the tag, so ParseHelpFile trims it before using it as a title or
    // key.
    rest = line.substr(tag.size());
    return true;
}

// Control bytes (a broken or binary file) become blanks; tabs stay.
std::string Printable(std::string line) {
    // The cast matters where char is signed: cp1252 umlauts would be negative there, count as less
    // than 32 and turn into blanks.
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 32 && c != '\t') c = ' ';
    return line;
}


// Joins the lines collected for one part of a topic. Blank lines at both ends are dropped, inner
// ones stay: "", "a", "", "b", "" gives "a\n\nb". Lines that are all blank give "".
std::string JoinTrimmed(std::vector<std::string>& lines) {
    while (!lines.empty() && TrimSpace(lines.back()).empty()) lines.pop_back();
    std::size_t first = 0;
    while (first < lines.size() && TrimSpace(lines[first]).empty()) ++first;
    std::string text;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (i > first) text += '\n';
        text += lines[i];
    }
    // Emptied here so that the next part, the English text or the next topic, starts without the
    // lines of this one.
    lines.clear();
    return text;
}

// Stores the collected lines in the last topic, as its English or its German text. It assigns and
// doesn't append, so a second call for the same part with no new lines would wipe the text;
// ParseHelpFile guards against that with skipping.
void FinishTopic(std::vector<HelpTopic>& topics, std::vector<std::string>& lines, bool english) {
    if (topics.empty()) return;
    (english ? topics.back().englishText : topics.back().text) = JoinTrimmed(lines);
}

// A letter, digit or "_" of cp1252: a title counts only as words of its own.
bool IsWordByte(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return true;
    // These are the letters cp1252 has below 0xC0. From 0xC0 on everything is a letter except the
    // multiplication and division signs, 0xD7 and 0xF7.
    switch (c) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA: return true;
    default: return c >= 0xC0 && c != 0xD7 && c != 0xF7;
    }
}

// Both functions that hand a page to the host call this anew, so the captions follow the interface
// language at the time the page is shown.
HelpViewerTexts ViewerTexts(const App& app) {
    HelpViewerTexts t;
    t.contents = app.Tr("&Inhalt", "&Contents");
    // The literal is split because a hex escape takes in every hex digit that follows: "\xFCck"
    // would read the "c" as part of the number.
    t.back = app.Tr("&Zur\xFC" "ck", "&Back");
    t.search = app.Tr("&Suchen", "&Search");
    t.searchHint = app.Tr("Suchbegriffe", "Words to search for");
    return t;
}

// text + a line per topic, each a link to its topic.
void AddTopicLines(const App& app, HelpPage& page, const std::vector<const HelpTopic*>& topics) {
    for (const HelpTopic* t : topics) {
        page.text += "\n  ";
        const std::string title = TopicTitle(app, *t);
        // The link must be recorded before the title is appended, while the text's size still is
        // the title's offset. With "A:" as the text so far, the line break and two blanks make it
        // 5 long, so the link starts at 5. The target is the German title, the key FindHelpTopic
        // knows, even when the English title is displayed.
        page.links.push_back({static_cast<int>(page.text.size()), static_cast<int>(title.size()), t->title});
        page.text += title;
    }
}

// The pointers lead into topics and hold only as long as that vector lives and isn't changed.
std::vector<const HelpTopic*> AllTopics(const std::vector<HelpTopic>& topics) {
    std::vector<const HelpTopic*> all;
    for (const HelpTopic& t : topics) all.push_back(&t);
    return all;
}

void AddTopicList(const App& app, HelpPage& page, const std::vector<HelpTopic>& topics) {
    page.text += app.Tr("Alle Themen der Hilfedatei:", "All topics of the help file:");
    // This line end and the one AddTopicLines puts before each title together make the blank line
    // under the heading.
    page.text += '\n';
    AddTopicLines(app, page, AllTopics(topics));
}

// Shift+F1, and a search without words: how to search, and every topic.
HelpPage SearchPage(const App& app, const std::vector<HelpTopic>& topics) {
    HelpPage page;
    page.title = app.Tr("Hilfe durchsuchen", "Search the help");
    page.text = app.Tr("Geben Sie oben ein oder mehrere W\xF6rter ein und dr\xFC" "cken Sie die\n"
                       "Eingabetaste: dann stehen hier die Themen, die alle diese W\xF6rter\n"
                       "enthalten (Gro\xDF- und Kleinschreibung z\xE4hlt nicht).\n\n",
                       "Type one or more words above and press Enter: then the topics\n"
                       "that hold all of these words are listed here (upper and lower\n"
                       "case do not matter).\n\n");
    AddTopicList(app, page, topics);
    page.focusSearch = true;
    return page;
}

// words is shown in quotes as typed, so SearchIn passes it trimmed. The topics found become links
// in file order; without a match the page has no links.
HelpPage SearchResultPage(const App& app, const std::vector<HelpTopic>& topics, const std::string& words) {
    const std::vector<const HelpTopic*> found = SearchHelpTopics(app, topics, words);
    HelpPage page;
    page.title = app.Tr("Suchergebnis", "Search result");
    const std::string quoted = "\"" + words + "\"";
    const std::string n = std::to_string(found.size());
    if (found.empty()) {
        page.text = app.Tr("Kein Thema enth\xE4lt " + quoted + ".\n\nVersuchen Sie andere oder weniger W\xF6rter.",
                           "No topic holds " + quoted + ".\n\nTry other or fewer words.");
        return page;
    }
    if (found.size() == 1)
        page.text = app.Tr("1 Thema enth\xE4lt " + quoted + ":\n", "1 topic holds " + quoted + ":\n");
    else
        page.text = app.Tr(n + " Themen enthalten " + quoted + ":\n", n + " topics hold " + quoted + ":\n");
    AddTopicLines(app, page, found);
    return page;
}

// For a key that FindHelpTopic didn't find: the key itself is the title, and the list of all
// topics offers a way on.
HelpPage UnknownKeyPage(const App& app, const std::vector<HelpTopic>& topics, const std::string& key) {
    HelpPage page;
    page.title = key;
    page.text = app.Tr("Zum Stichwort \"" + key + "\" gibt es in der Hilfedatei kein Thema.",
                       "The help file has no topic for \"" + key + "\".");
    page.text += "\n\n";
    AddTopicList(app, page, topics);
    return page;
}

// The text is built in, so ShowHelp can show this page even when the help file can't be read.
HelpPage HelpOnHelpPage(const App& app) {
    HelpPage page;
    page.title = app.Tr("Hilfe benutzen", "Using help");
    page.text = app.Tr(
        "Die Hilfe zeigt ein Thema in einem eigenen Fenster.\n\n"
        "  F1              das Inhaltsverzeichnis\n"
        "  Umschalt+F1     die Hilfe durchsuchen\n\n"
        "Im Hilfefenster:\n"
        "  Verweise        unterstrichene Namen anderer Themen; ein Klick zeigt\n"
        "                  das Thema, Tab w\xE4hlt den n\xE4" "chsten Verweis und die\n"
        "                  Eingabetaste folgt ihm\n"
        "  Zur\xFC" "ck          (Alt+Links) das vorige Thema\n"
        "  Inhalt          das Inhaltsverzeichnis\n"
        "  Suchen          die Themen, die alle eingegebenen W\xF6rter enthalten;\n"
        "                  Umschalt+F1 setzt den Cursor in das Suchfeld\n"
        "  Escape          schlie\xDFt das Fenster\n\n"
        "Das Fenster l\xE4\xDFt sich beliebig vergr\xF6\xDF" "ern und verkleinern und beh\xE4lt\n"
        "seine Gr\xF6\xDF" "e, solange VRK l\xE4uft.\n\n"
        "Die Schaltfl\xE4" "che \"Hilfe\" einer Meldung zeigt das Thema zu dieser\n"
        "Meldung; die Meldung bleibt dabei offen. Das Hilfefenster schlie\xDFt\n"
        "sich beim Programmende von selbst.\n\n"
        "Die Themen stehen in der Datei VRK.HLP im Programmverzeichnis.",
        "Help shows a topic in a window of its own.\n\n"
        "  F1              the contents\n"
        "  Shift+F1        search the help\n\n"
        "In the help window:\n"
        "  links           underlined names of other topics; a click shows the\n"
        "                  topic, Tab selects the next link and Enter follows it\n"
        "  Back            (Alt+Left) the topic before\n"
        "  Contents        the contents\n"
        "  Search          the topics that hold all the words typed;\n"
        "                  Shift+F1 puts the cursor into the search field\n"
        "  Escape          closes the window\n\n"
        "The window can be made larger and smaller as you like and keeps its\n"
        "size while VRK runs.\n\n"
        "The \"Help\" button of a message shows the topic of that message;\n"
        "the message stays open meanwhile. The help window closes by\n"
        "itself when the program ends.\n\n"
        "The topics are kept in the file VRK.HLP in the program directory.");
    return page;
}

// The program's help file, or the status line's message and beeps when
// it cannot be read.
bool ReadOwnHelpFile(App& app, std::vector<HelpTopic>& topics) {
    Host& host = app.host;
    std::string bytes;
    // The help file is read again for each request, so no topics are kept between two pages. An
    // empty file name counts as a missing file and isn't tried.
    if (app.env.HelpFile.empty() || !ReadWholeFile(app.env.HelpFile, bytes)) {
        for (int i = 0; i < WarningBeeps; ++i) host.Beep();
        SetStatusText(app, "*** Die Hilfedatei ist nicht vorhanden! ***");
        for (int i = 0; i < WarningBeeps; ++i) host.Beep();
        return false;
    }
    topics = ParseHelpFile(bytes);
    return true;
}

// The path stays empty because SearchIn and HelpFileRequests use it only for a template's file.
void ShowOwn(App& app, HelpPage page) { ShowHelpFilePage(app, HelpSource::Own, "", std::move(page)); }

// The viewer's search in the help file at path.
void SearchIn(App& app, HelpSource source, const std::string& path, const std::string& words) {
    std::vector<HelpTopic> topics;
    if (source == HelpSource::Own) {
        if (!ReadOwnHelpFile(app, topics)) return;
    } else {
        std::string bytes;
        if (!ReadWholeFile(path, bytes)) {
            ShowAlert(app, MessageKind::Warning, "Die Hilfedatei zur aktuellen Vorlage|existiert leider nicht!", 1, "&Abbruch");
            return;
        }
        topics = ParseHelpFile(bytes);
    }
    // Words of blanks only lead to the page that explains the search, not to a result page without
    // matches.
    HelpPage page = TrimSpace(words).empty() ? SearchPage(app, topics) : SearchResultPage(app, topics, TrimSpace(words));
    ShowHelpFilePage(app, source, path, std::move(page));
}

}  // namespace

// Reads the file line by line. Text lines gather in lines until a #TOPIC, the topic's #ENGLISH or
// the end of the file closes the part, and FinishTopic then moves them into the last topic. A file
// without a usable #TOPIC gives an empty list, which TemplateHelpPage takes as the sign of a plain
// text file.
std::vector<HelpTopic> ParseHelpFile(const std::string& bytes) {
    std::vector<HelpTopic> topics;
    std::vector<std::string> lines;
    bool inKeys = false;    // #KEY lines follow #TOPIC directly
    bool skipping = false;  // inside a topic without a key, which cannot be found
    bool english = false;   // after the topic's #ENGLISH line
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        // A last line without a line end still counts: it reaches to the end of the bytes, and pos
        // = end + 1 then ends the loop.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();

        std::string rest;
        if (AfterTag(line, "#TOPIC", rest)) {
            // The topic before must be closed before a new one is added, since FinishTopic writes
            // to topics.back(), and before english is reset, since that still tells which part was
            // open. After a skipped topic there is nothing to close: the last real topic was
            // stored when the skipping began, and a second call would replace its text by an empty
            // one.
            if (!skipping) FinishTopic(topics, lines, english);
            english = false;
            std::string title = TrimSpace(Printable(rest));
            skipping = title.empty();
            inKeys = !skipping;
            if (!skipping) {
                topics.emplace_back();
                topics.back().title = title;
            }
            continue;
        }
        // Drops the lines of a topic without a title too, its #KEY and #ENGLISH lines included, so
        // they can't end up in the topic before.
        if (topics.empty() || skipping) continue;  // comments before the first topic
        if (inKeys && AfterTag(line, "#KEY", rest)) {
            std::string key = TrimSpace(Printable(rest));
            if (!key.empty()) topics.back().keys.push_back(key);
            continue;
        }
        // The first line that is no #KEY ends the keys, even a blank one. A later line that starts
        // with #KEY is shown as text.
        inKeys = false;
        // Only the first #ENGLISH of a topic switches; a second one is kept as a line of the
        // English text.
        if (!english && AfterTag(line, "#ENGLISH", rest)) {
            // Stores the German lines and empties the list before english changes, so that the two
            // texts don't mix.
            FinishTopic(topics, lines, false);
            english = true;
            HelpTopic& t = topics.back();
            t.hasEnglish = true;
            t.englishTitle = TrimSpace(Printable(rest));
            if (t.englishTitle.empty()) t.englishTitle = t.title;
            continue;
        }
        lines.push_back(Printable(line));
    }
    // The last topic has no #TOPIC after it to close it, so that happens here, with the same guard
    // for a skipped one.
    if (!skipping) FinishTopic(topics, lines, english);
    return topics;
}

// Goes through all topics twice, so an exact match anywhere in the file wins over an earlier one
// that differs in case: with the titles "print" and "Print" in that order, "Print" finds the
// second. Within a pass the first topic in the file wins, by title or key. The result points into
// topics.
const HelpTopic* FindHelpTopic(const std::vector<HelpTopic>& topics, const std::string& key) {
    std::string wanted = TrimSpace(key);
    if (wanted.empty()) return nullptr;
    for (const HelpTopic& t : topics) {
        if (t.title == wanted) return &t;
        for (const std::string& k : t.keys)
            if (k == wanted) return &t;
    }
    std::string folded = LowerCaseAnsi(wanted);
    for (const HelpTopic& t : topics) {
        if (LowerCaseAnsi(t.title) == folded) return &t;
        for (const std::string& k : t.keys)
            if (LowerCaseAnsi(k) == folded) return &t;
    }
    return nullptr;
}

std::string TopicTitle(const App& app, const HelpTopic& topic) {
    return app.GermanUi() || !topic.hasEnglish ? topic.title : topic.englishTitle;
}

// Chooses by hasEnglish alone, as TopicTitle does, so title and text are in the same language. A
// topic whose #ENGLISH line has no lines after it therefore has an empty English text.
std::string TopicText(const App& app, const HelpTopic& topic) {
    return app.GermanUi() || !topic.hasEnglish ? topic.text : topic.englishText;
}

// Walks through the text once and tries, at each start of a word, only the titles that begin with
// the byte found there. Links come out in text order and don't overlap. Positions and lengths are
// in bytes of text, so text must be exactly what the page shows.
std::vector<HelpLink> FindTopicLinks(const App& app, const std::vector<HelpTopic>& topics,
                                     const HelpTopic* shown, const std::string& text) {
    struct Name {
        std::string text;
        const HelpTopic* topic;
    };
    // By first byte, the longer titles first.
    std::vector<std::vector<Name>> names(256);
    for (const HelpTopic& t : topics) {
        std::string title = TopicTitle(app, t);
        // An empty title would land in the list for byte 0 and match there with length 0, and pos
        // would never move on.
        if (title.empty()) continue;
        // The first byte is read before the title is moved away; this relies on the C++17 rule
        // that the index is evaluated before the arguments of push_back.
        names[static_cast<unsigned char>(title[0])].push_back({std::move(title), &t});
    }
    // The longest title must be tried first, as the first match ends the search at a position. The
    // stable sort keeps equal titles in file order.
    for (auto& list : names)
        std::stable_sort(list.begin(), list.end(),
                         [](const Name& a, const Name& b) { return a.text.size() > b.text.size(); });
    std::vector<HelpLink> links;
    std::vector<const HelpTopic*> linked;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const bool wordStart = pos == 0 || !IsWordByte(static_cast<unsigned char>(text[pos - 1]));
        std::size_t next = pos + 1;
        if (wordStart) {
            for (const Name& n : names[static_cast<unsigned char>(text[pos])]) {
                const std::size_t end = pos + n.text.size();
                // Near the end of the text compare sees fewer bytes than the title has and reports
                // a difference, so no separate length check is needed.
                if (text.compare(pos, n.text.size(), n.text) != 0) continue;
                // The title must end where a word ends: "Block" gives no link in "Blocksatz". The
                // loop goes on, since a shorter title may still fit.
                if (end < text.size() && IsWordByte(static_cast<unsigned char>(text[end]))) continue;
                // The topic shown, and one named before, take the words
                // without a link: a shorter title inside stays no link either.
                const HelpTopic* target = FindHelpTopic(topics, n.topic->title);
                // target is the topic a click would open. When two topics share a title that is
                // the first of them, so the checks for the page shown and for earlier links go by
                // the page reached, not by the name's own entry.
                if (target && target != shown &&
                    std::find(linked.begin(), linked.end(), target) == linked.end()) {
                    linked.push_back(target);
                    links.push_back({static_cast<int>(pos), static_cast<int>(n.text.size()), target->title});
                }
                // Goes on behind the whole name. With the titles "Block" (5 bytes) and "Block
                // markieren" (15), the text "Block markieren" at 0 matches the longer one and
                // continues at 15, so "Block" is not looked at inside it.
                next = end;
                break;
            }
        }
        pos = next;
    }
    return links;
}

// Title, text and links are all made for the same interface language. topic must be an element of
// topics itself, because FindTopicLinks compares addresses to keep the page from linking to
// itself.
HelpPage TopicPage(const App& app, const std::vector<HelpTopic>& topics, const HelpTopic& topic) {
    HelpPage page;
    page.title = TopicTitle(app, topic);
    page.text = TopicText(app, topic);
    page.links = FindTopicLinks(app, topics, &topic, page.text);
    return page;
}

std::vector<const HelpTopic*> SearchHelpTopics(const App& app, const std::vector<HelpTopic>& topics,
                                               const std::string& words) {
    std::vector<std::string> wanted;
    std::string word;
    // The added blank closes the last word, which would otherwise never reach wanted.
    for (char c : words + " ") {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) wanted.push_back(LowerCaseAnsi(word));
            word.clear();
        } else {
            word += c;
        }
    }
    std::vector<const HelpTopic*> found;
    // Without this check every topic would count as found, as all stays true when there is no word
    // to test.
    if (wanted.empty()) return found;
    for (const HelpTopic& t : topics) {
        // Both sides are folded to lower case. The line end between title and text keeps a word
        // from matching across the two.
        const std::string body = LowerCaseAnsi(TopicTitle(app, t) + "\n" + TopicText(app, t));
        bool all = true;
        // Looks for parts of words too: "druck" also finds a topic with "Ausdruck". The words may
        // stand in any order, some in the title and some in the text.
        for (const std::string& w : wanted) all = all && body.find(w) != std::string::npos;
        if (all) found.push_back(&t);
    }
    return found;
}

namespace {

// What the viewer asks for on a page of the help file at path.
HelpRequestHandler HelpFileRequests(App& app, HelpSource source, const std::string& path) {
    // source and path are copied because the handler is called after this function has returned.
    // app is held by reference and must live as long as the viewer can send requests.
    return [&app, source, path](HelpRequestKind kind, const std::string& text) {
        switch (kind) {
        case HelpRequestKind::Search: SearchIn(app, source, path, text); break;
        case HelpRequestKind::Contents:
        case HelpRequestKind::Link: {
            const std::string key = kind == HelpRequestKind::Contents ? std::string() : text;
            // Each request leads back to a function that reads the file again and shows a new page
            // with a handler of the same source, which keeps the user in that help file.
            if (source == HelpSource::Own)
                ShowHelp(app, key.empty() ? "cmd_CONTENTS" : key);
            else
                ShowTemplateHelpTopic(app, path, key);
            break;
        }
        }
    };
}

}  // namespace

void ShowHelpFilePage(App& app, HelpSource source, const std::string& path, HelpPage page) {
    page.texts = ViewerTexts(app);
    app.host.ShowHelpPage(page, HelpFileRequests(app, source, path));
}

// Borrows the handler of the program's help file for the contents button and the search, and
// diverts only the links. A page opened through that handler is a normal help page, whose links no
// longer go to onLink.
void ShowPageWithLinks(App& app, HelpPage page, std::function<void(const std::string& target)> onLink) {
    page.texts = ViewerTexts(app);
    HelpRequestHandler help = HelpFileRequests(app, HelpSource::Own, "");
    app.host.ShowHelpPage(page, [help, onLink](HelpRequestKind kind, const std::string& text) {
        if (kind == HelpRequestKind::Link)
            onLink(text);
        else
            help(kind, text);
    });
}

// Handles the fixed commands first and takes any other key as a topic's title or key. Closing the
// viewer and the help on help come before the file is read, so neither needs it nor sets off its
// warning.
void ShowHelp(App& app, const std::string& key) {
    Host& host = app.host;
    host.SetPointer(PointerShape::Arrow);
    if (key == "cmd_HELPQUIT") {
        host.CloseHelpViewer();
        return;
    }
    if (key == "cmd_HELPONHELP") {
        ShowOwn(app, HelpOnHelpPage(app));
        return;
    }
    std::vector<HelpTopic> topics;
    if (!ReadOwnHelpFile(app, topics)) return;
    if (key == "cmd_SEARCH") {
        ShowOwn(app, SearchPage(app, topics));
        return;
    }
    // An empty key and cmd_CONTENTS both mean the contents topic, which is looked up by its German
    // title in either language.
    const std::string wanted = key.empty() || key == "cmd_CONTENTS" ? "Inhaltsverzeichnis" : key;
    if (const HelpTopic* topic = FindHelpTopic(topics, wanted))
        ShowOwn(app, TopicPage(app, topics, *topic));
    else if (wanted == "Inhaltsverzeichnis")
        ShowOwn(app, SearchPage(app, topics));
    else
        ShowOwn(app, UnknownKeyPage(app, topics, key));
}

}  // namespace vrk
