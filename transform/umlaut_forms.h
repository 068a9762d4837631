// The German umlauts and sharp s written out as two letters, and back.
#pragma once

#include <string>

namespace vrk {

struct App;

// Ä Ö Ü ä ö ü ß to Ae Oe Ue ae oe ue ss.
std::string UmlautsToPairs(const std::string& s);
// Every Ae Oe Ue ae oe ue ss (case-sensitive, in that order) to its
// umlaut; no dictionary: "Feuer" becomes "Feür".
std::string PairsToUmlauts(const std::string& s);

// Items R and S inside the block frame: the whole line of a line block,
// otherwise the column range of each line; the line grows or shrinks
// with the range (no check against LineWidth) and is marked again.
void RewriteBlockUmlauts(App& app, std::string (*convert)(const std::string&));

}  // namespace vrk
