// The help command: our own help file shown in the host's help viewer.
#include "app/help.h"

#include <string>
#include <vector>

#include "app/app.h"
#include "app/message_dialog.h"
#include "app/status_line.h"
#include "platform/files.h"
#include "text/ansi_case.h"
#include "text/string_helpers.h"

namespace vrk {

namespace {

// Answers a help request by reading the help file anew, splitting it into topics, looking one up
// by key and handing its title and text to the host's viewer. ShowHelp is the entry; it handles
// closing the viewer and the help on help before it reads the file, so both work without one.
// ParseHelpFile builds the topics, and FindHelpTopic returns a pointer into that vector, which
// must stay unchanged while the pointer is used. An unknown key leads to the list of topics
// instead of an empty window.
constexpr int WarningBeeps = 5;

// The rest of the line after a tag such as "#TOPIC"; false when the line
// does not start with the tag followed by a blank or its end.
bool AfterTag(const std::string& line, const std::string& tag, std::string& rest) {
    if (line.rfind(tag, 0) != 0) return false;
    // Keeps a longer word such as "#TOPICS" from passing as "#TOPIC". The rest still has its
    // leading blank, which the callers trim.
    if (line.size() > tag.size() && line[tag.size()] != ' ' && line[tag.size()] != '\t') return false;
    rest = line.substr(tag.size());
    return true;
}

// Control bytes (a broken or binary file) become blanks; tabs stay.
std::string Printable(std::string line) {
    // Without the cast, cp1252 letters from 0x80 up would be negative where char is signed, and
    // would be blanked as well.
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 32 && c != '\t') c = ' ';
    return line;
}


// Drops blank lines at both ends and keeps those between: "", "A", "", "B", " " gives "A\n\nB". It
// also empties lines, so the next text starts fresh.
std::string JoinTrimmed(std::vector<std::string>& lines) {
    while (!lines.empty() && TrimSpace(lines.back()).empty()) lines.pop_back();
    std::size_t first = 0;
    while (first < lines.size() && TrimSpace(lines[first]).empty()) ++first;
    std::string text;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (i > first) text += '\n';
        text += lines[i];
    }
    lines.clear();
    return text;
}

// Stores the collected lines in the last topic, as its English or its first text; the flag must
// tell which part has just ended.
void FinishTopic(std::vector<HelpTopic>& topics, std::vector<std::string>& lines, bool english) {
    if (topics.empty()) return;
    (english ? topics.back().englishText : topics.back().text) = JoinTrimmed(lines);
}

std::string TopicList(App& app, const std::vector<HelpTopic>& topics) {
    std::string text = app.Tr("Alle Themen der Hilfedatei:", "All topics of the help file:");
    text += '\n';
    for (const HelpTopic& t : topics) text += "\n  " + TopicTitle(app, t);
    return text;
}

void ShowTopicList(App& app, const std::vector<HelpTopic>& topics) {
    app.host.ShowHelpViewer(app.Tr("Themenliste", "Topic list"), TopicList(app, topics));
}

void ShowTopic(App& app, const std::vector<HelpTopic>& topics, const std::string& key) {
    if (const HelpTopic* topic = FindHelpTopic(topics, key)) {
        app.host.ShowHelpViewer(TopicTitle(app, *topic), TopicText(app, *topic));
        return;
    }
    // The key becomes the window's title, and the full list follows the message so that the user
    // can find the right name.
    std::string text = app.Tr("Zum Stichwort \"" + key + "\" gibt es in der Hilfedatei kein Thema.",
                              "The help file has no topic for \"" + key + "\".");
    app.host.ShowHelpViewer(key, text + "\n\n" + TopicList(app, topics));
}

void ShowHelpOnHelp(App& app) {
    app.host.ShowHelpViewer(
        app.Tr("Hilfe benutzen", "Using help"),
        app.Tr("Die Hilfe zeigt ein Thema in einem eigenen Fenster.\n\n"
               "  F1            das Inhaltsverzeichnis\n"
               "  Umschalt+F1   die Liste aller Themen\n\n"
               "Die Schaltfl\xE4" "che \"Hilfe\" einer Meldung zeigt das Thema zu dieser\n"
               "Meldung; die Meldung bleibt dabei offen. Das Hilfefenster schlie\xDFt\n"
               "sich beim Programmende von selbst.\n\n"
               "Die Themen stehen in der Datei VRK.HLP im Programmverzeichnis.",
               "Help shows a topic in a window of its own.\n\n"
               "  F1         the contents\n"
               "  Shift+F1   the list of all topics\n\n"
               "The \"Help\" button of a message shows the topic of that message;\n"
               "the message stays open meanwhile. The help window closes by\n"
               "itself when the program ends.\n\n"
               "The topics are kept in the file VRK.HLP in the program directory."));
}

}  // namespace

// Goes line by line with three flags. "#TOPIC Print", "#KEY cmd_PRINT", "Text", "#ENGLISH
// Printing", "Body" gives one topic with one key, the text "Text" and the English text "Body".
// Lines before the first topic are ignored.
std::vector<HelpTopic> ParseHelpFile(const std::string& bytes) {
    std::vector<HelpTopic> topics;
    std::vector<std::string> lines;
    bool inKeys = false;    // #KEY lines follow #TOPIC directly
    bool skipping = false;  // inside a topic without a key, which cannot be found
    bool english = false;   // after the topic's #ENGLISH line
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();

        std::string rest;
        if (AfterTag(line, "#TOPIC", rest)) {
            // While a topic without a title is skipped, the last stored topic is already finished;
            // finishing it again would overwrite its text with an empty one. The call at the end
            // of the file has the same test.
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
        if (topics.empty() || skipping) continue;  // comments before the first topic
        if (inKeys && AfterTag(line, "#KEY", rest)) {
            std::string key = TrimSpace(Printable(rest));
            if (!key.empty()) topics.back().keys.push_back(key);
            continue;
        }
        // The first other line, even a blank one, ends the keys; a later "#KEY" line is ordinary
        // text.
        inKeys = false;
        if (!english && AfterTag(line, "#ENGLISH", rest)) {
            // Closes the first text before english changes, so the lines so far do not run into
            // the English one. A second "#ENGLISH" in the same topic is ordinary text.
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
    if (!skipping) FinishTopic(topics, lines, english);
    return topics;
}

// Looks through all topics for an exact match before it ignores case, so "print" finds a later
// topic of just that name even if "Print" comes earlier. Within a pass the first topic in the file
// wins. A blank key gives null.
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

// Uses the same condition as TopicText, so title and text come in the same language; a topic
// without an English part shows its first one.
std::string TopicTitle(const App& app, const HelpTopic& topic) {
    return app.GermanUi() || !topic.hasEnglish ? topic.title : topic.englishTitle;
}

std::string TopicText(const App& app, const HelpTopic& topic) {
    return app.GermanUi() || !topic.hasEnglish ? topic.text : topic.englishText;
}

void ShowHelp(App& app, const std::string& key) {
    Host& host = app.host;
    host.SetPointer(PointerShape::Arrow);
    if (key == "cmd_HELPQUIT") {
        host.CloseHelpViewer();
        return;
    }
    if (key == "cmd_HELPONHELP") {
        ShowHelpOnHelp(app);
        return;
    }
    std::string bytes;
    // An empty file name and a failed read end alike: five beeps, the status text, five more
    // beeps, and no viewer.
    if (app.env.HelpFile.empty() || !ReadWholeFile(app.env.HelpFile, bytes)) {
        for (int i = 0; i < WarningBeeps; ++i) host.Beep();
        SetStatusText(app, "*** Die Hilfedatei ist nicht vorhanden! ***");
        for (int i = 0; i < WarningBeeps; ++i) host.Beep();
        return;
    }
    std::vector<HelpTopic> topics = ParseHelpFile(bytes);
    if (key == "cmd_SEARCH") {
        ShowTopicList(app, topics);
    } else if (key.empty() || key == "cmd_CONTENTS") {
        // Looked up beforehand, so a file without this topic shows the plain list and not the
        // message about an unknown key.
        if (FindHelpTopic(topics, "Inhaltsverzeichnis"))
            ShowTopic(app, topics, "Inhaltsverzeichnis");
        else
            ShowTopicList(app, topics);
    } else {
        ShowTopic(app, topics, key);
    }
}

}  // namespace vrk
