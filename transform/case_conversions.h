// Conversions that rewrite the block's characters one for one: the four
// case changes and the two character-set translations. The length of
// every line stays.
#pragma once

#include <string>

namespace vrk {

struct App;

// The byte-for-byte rewrites, on any text.
std::string LowerCaseInternational(std::string s);  // A..Z
std::string LowerCaseGerman(std::string s);         // A..Z and 192..222
std::string UpperCaseInternational(std::string s);  // a..z
std::string UpperCaseGerman(std::string s);         // a..z and 224..254

// Rewrites the block with `convert`: whole lines of a line block,
// otherwise each line's column range in place (a line ending before the
// block stays as it is). Every block line is marked again. Runs inside
// the block frame.
void RewriteBlockChars(App& app, std::string (*convert)(std::string));

}  // namespace vrk
