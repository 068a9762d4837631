// The program's own help file and its viewer.
//
// The help file (ProgramDir + "VRK.HLP") is plain text in code page 1252
// with LF or CR LF line ends:
//   ; a comment            lines starting with ";" before the first topic
//   #TOPIC Inhaltsverzeichnis
//   #KEY another key       optional, right after #TOPIC: more keys
//   text lines ...         shown as they stand, up to the next #TOPIC
//   #ENGLISH [title]       inside a topic: the English text (and title)
//                          starts; German is shown where a topic has none
// A topic is found by its title or one of its keys, the exact spelling
// first, then ignoring case.
//
// The viewer shows a topic with links: wherever its text names another
// topic by its title (as the interface language shows it) as words of
// their own, the first time it names it. Lists of topics (the search,
// a key without a topic) are links line by line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/help_page.h"

namespace vrk {

struct HelpTopic {
    std::string title;              // the key after #TOPIC
    std::vector<std::string> keys;  // the #KEY lines
    std::string text;               // lines joined by "\n"
    bool hasEnglish = false;        // an #ENGLISH line was there
    std::string englishTitle;       // the title after #ENGLISH, else title
    std::string englishText;
};

std::vector<HelpTopic> ParseHelpFile(const std::string& bytes);
// nullptr when no topic has that title or key.
const HelpTopic* FindHelpTopic(const std::vector<HelpTopic>& topics, const std::string& key);

struct App;
// The title and text in the interface language (German when the topic has
// no English part).
std::string TopicTitle(const App& app, const HelpTopic& topic);
std::string TopicText(const App& app, const HelpTopic& topic);

// The links of text, a page of `topics` (`shown` is the topic the page
// shows, which gets no link to itself; may be null): each topic's title
// where the text first names it; a longer title before a shorter one
// inside it. Each link's target is the topic's title (its key).
std::vector<HelpLink> FindTopicLinks(const App& app, const std::vector<HelpTopic>& topics,
                                     const HelpTopic* shown, const std::string& text);
// A topic as the viewer shows it: title, text and links.
HelpPage TopicPage(const App& app, const std::vector<HelpTopic>& topics, const HelpTopic& topic);
// The topics whose title or text (in the interface language) hold every
// word of `words` (split at blanks), ignoring case; in file order.
std::vector<const HelpTopic*> SearchHelpTopics(const App& app, const std::vector<HelpTopic>& topics,
                                               const std::string& words);

// Which help file a page comes from: its links, the contents button and
// the search of the viewer stay in that file.
enum class HelpSource { Own, Template };
// Shows page in the viewer with the captions of the interface language;
// the viewer's requests go to the help file at path (Own: the program's
// help file, whatever path says).
void ShowHelpFilePage(App& app, HelpSource source, const std::string& path, HelpPage page);
// Shows a page of the program's own (a compiler's protocol) with the
// captions of the interface language: its links go to onLink, the
// contents button and the search to the program's help file.
void ShowPageWithLinks(App& app, HelpPage page, std::function<void(const std::string& target)> onLink);

}  // namespace vrk
