// Character sets: the program's text is Windows code page 1252 ("ANSI");
// the old DOS side is code page 850 ("OEM"); the host speaks UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

// Length-preserving byte translations (characters without a counterpart
// map to the closest look-alike or stay as they are).
std::string AnsiToOem(const std::string& cp1252);
std::string OemToAnsi(const std::string& cp850);
unsigned char AnsiToOemChar(unsigned char c);
unsigned char OemToAnsiChar(unsigned char c);

// cp1252 <-> UTF-8. Bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D (undefined in
// cp1252) map to the C1 control characters of the same value.
std::string AnsiToUtf8(const std::string& cp1252);
// False when the text holds a character cp1252 cannot represent (or is
// not valid UTF-8); out then holds '?' in its place.
bool Utf8ToAnsi(std::string_view utf8, std::string& out);
// True when the text is well-formed UTF-8 (no overlong forms, surrogates
// or code points beyond U+10FFFF).
bool IsValidUtf8(const std::string& text);
// Appends the UTF-8 form of one Unicode code point.
void AppendUtf8(std::string& out, char32_t u);
// The Unicode code point of one cp1252 byte, and back (-1: none).
char32_t AnsiToUnicode(unsigned char c);
int UnicodeToAnsi(char32_t u);

}  // namespace vrk
