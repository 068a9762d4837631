// Looking through a compiler's protocol file for the key words that decide
// whether it is shown, a piece at a time.
#pragma once

#include <string>

namespace vrk {

// True when the file holds one of the words that are not empty, compared
// ignoring case; with all three empty there is nothing to wait for (true).
// False when the file cannot be read.
bool ProtocolHoldsWords(const std::string& fileName, const std::string& word1, const std::string& word2,
                        const std::string& word3);

}  // namespace vrk
