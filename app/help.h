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
#pragma once

#include <string>
#include <vector>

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

}  // namespace vrk
