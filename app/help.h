// The program's own help file and its viewer.
//
// The help file (ProgramDir + "VRK.HLP") is plain text in code page 1252
// with LF or CR LF line ends:
//   ; a comment            lines starting with ";" before the first topic
//   #TOPIC Inhaltsverzeichnis
//   #KEY another key       optional, right after #TOPIC: more keys
//   text lines ...         shown as they stand, up to the next #TOPIC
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
};

std::vector<HelpTopic> ParseHelpFile(const std::string& bytes);
// nullptr when no topic has that title or key.
const HelpTopic* FindHelpTopic(const std::vector<HelpTopic>& topics, const std::string& key);

}  // namespace vrk
