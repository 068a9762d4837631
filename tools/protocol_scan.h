// Looking through a compiler's protocol file for the key words that decide
// whether it is shown, a piece at a time.
#pragma once

#include <string>

namespace vrk {

// True when the file holds word1 and (word2 or word3), compared ignoring
// case; an empty word counts as found. False when the file cannot be read.
bool ProtocolHoldsWords(const std::string& fileName, const std::string& word1, const std::string& word2,
                        const std::string& word3);

}  // namespace vrk
