// The name forms of the template's program entries: the source name
// without its extension, and entries with "%" (or "0") expanded around it.
#pragma once

#include <string>
#include <vector>

namespace vrk {

// The file's name without its extension but with the dot: the last "."
// of the last path component counts when at most four characters follow
// it; otherwise "." is appended. "" for "".
std::string SourceBase(const std::string& fileName);

// Expands one entry (or one word of it). allRules: the forms "x%.y" and
// "0" count too (starting the result); otherwise only "%..." does.
std::string ExpandNameForm(const std::string& entry, const std::string& base, bool allRules);
// True when expanding the entry needs the source name.
bool NeedsSourceBase(const std::string& entry, bool allRules);

// The argument vector of an entry: its words split at blanks (a word in
// double quotes may hold blanks), each expanded; "0" as the whole entry
// names the program built from the source. A word is never interpreted
// any further.
std::vector<std::string> EntryArguments(const std::string& entry, const std::string& base, bool allRules);

}  // namespace vrk
