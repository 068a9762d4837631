// What the encryption and encoding commands make of one line: triple DES
// with a key made from a password, the letter-and-digit substitution, the
// 7-bit packing and the one-byte XOR. Lines are bytes of any value.
#pragma once

#include <string>
#include <string_view>

#include "transform/des3.h"

namespace vrk {

// The password blank-padded or cut to 16 characters, every byte shifted
// left by one bit (times 2, modulo 256).
DesKey DesKeyFromPassword(std::string_view password);

// Blanks up to a multiple of 8 (an empty line stays empty), then every
// block encrypted; the key schedule is made anew for the line.
void DesEncryptLine(std::string& line, const DesKey& key);
// Every complete block decrypted; an incomplete last block stays as it
// is, and so do the blanks added at encryption.
void DesDecryptLine(std::string& line, const DesKey& key);

// A-Z and a-z turned by 13 letters, 0-9 by 5 digits; every other byte
// stays. Applied twice it gives the line back, so it also decodes.
std::string Rot18(std::string_view line);

// Blanks up to a multiple of 7, then the bits (most significant first)
// regrouped by 7: seven bytes become eight characters of 0..127.
std::string SevenBitEncode(std::string_view line);
// True when the line can be a 7-bit encoding: its length a multiple of 8
// and no character above 127.
bool IsSevenBitEncoded(std::string_view line);
// The low 7 bits of every character regrouped by 8. Only for lines that
// are IsSevenBitEncoded.
std::string SevenBitDecode(std::string_view line);

// Every byte XOR key; its own inverse.
void XorLine(std::string& line, unsigned char key);

// True when the line holds a character below 32 other than TAB: what a
// wrong password leaves behind in a decrypted text.
bool HasControlChars(std::string_view line);
// True when a line saved and loaded again would come back different: it
// holds a line feed or a tab, ends in a carriage return, or is longer
// than the line width.
bool LostOnReload(std::string_view line, int lineWidth);

// Overwrites a secret's characters, then empties it.
void WipeString(std::string& s);

}  // namespace vrk
