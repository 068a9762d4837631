/*
 * Transforms single lines as raw bytes, without touching the editor's state. DES and the 7-bit
 * packing work in fixed groups and fill a short line up with blanks, which decoding does not take
 * off again; Rot-18 and XOR go byte by byte and keep the length. The tests near the end let the
 * caller judge a result before or after storing it.
 */
#include "transform/crypt_lines.h"

#include <array>
#include <cstdint>

namespace vrk {

namespace {

std::uint8_t* Bytes(std::string& s) { return reinterpret_cast<std::uint8_t*>(s.data()); }

// The substitution as a table of all 256 bytes, built once.
constexpr std::array<unsigned char, 256> Rot18Table = [] {
    std::array<unsigned char, 256> t{};
    // Starts as the identity, so bytes that are neither letters nor digits map to themselves.
    for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(c);
    for (int i = 0; i < 26; ++i) {
        t['A' + i] = static_cast<unsigned char>('A' + (i + 13) % 26);
        t['a' + i] = static_cast<unsigned char>('a' + (i + 13) % 26);
    }
    // The remainder wraps within the digits: '7' gives (7 + 5) % 10 = 2, and '2' gives 7 again.
    for (int i = 0; i < 10; ++i) t['0' + i] = static_cast<unsigned char>('0' + (i + 5) % 10);
    return t;
}();

}  // namespace

DesKey DesKeyFromPassword(std::string_view password) {
    DesKey key{};
    for (std::size_t i = 0; i < DesKeySize; ++i) {
        const auto c = static_cast<std::uint8_t>(i < password.size() ? password[i] : ' ');
        // DES ignores the lowest bit of each key byte as parity; the shift moves the character's
        // low seven bits clear of it. 'A' (65) becomes 130.
        key[i] = static_cast<std::uint8_t>(c << 1);
    }
    return key;
}

void DesEncryptLine(std::string& line, const DesKey& key) {
    if (line.empty()) return;
    // 13 bytes leave a rest of 5, so 3 blanks bring the line to 16.
    if (const std::size_t rest = line.size() % DesBlockSize) line.append(DesBlockSize - rest, ' ');
    Des3Context c;
    Des3Init(c, key);
    std::uint8_t* b = Bytes(line);
    for (std::size_t i = 0; i < line.size(); i += DesBlockSize) ecb3Encode(c, b + i, b + i);
}

void DesDecryptLine(std::string& line, const DesKey& key) {
    Des3Context c;
    Des3Init(c, key);
    std::uint8_t* b = Bytes(line);
    // Stops before an incomplete block: of 20 bytes, 0..15 are decrypted and the last 4 stay.
    for (std::size_t i = 0; i + DesBlockSize <= line.size(); i += DesBlockSize) ecb3Decode(c, b + i, b + i);
}

std::string Rot18(std::string_view line) {
    std::string out(line);
    for (char& c : out) c = static_cast<char>(Rot18Table[static_cast<unsigned char>(c)]);
    return out;
}

std::string SevenBitEncode(std::string_view line) {
    std::string in(line);
    if (const std::size_t rest = in.size() % 7) in.append(7 - rest, ' ');
    std::string out;
    out.reserve(in.size() / 7 * 8);
    unsigned bits = 0;  // the bits not yet written, at the low end
    int count = 0;
    for (char ch : in) {
        bits = (bits << 8) | static_cast<unsigned char>(ch);
        count += 8;
        // A loop, since the seventh byte of a group meets 6 waiting bits and the 14 yield two
        // characters. The count is then 0, so with the padding no bits are left over at the end.
        while (count >= 7) {
            count -= 7;
            out += static_cast<char>((bits >> count) & 0x7F);
        }
        // Drops the bits already written, so the accumulator stays within 14 bits.
        bits &= (1u << count) - 1;
    }
    return out;
}

bool IsSevenBitEncoded(std::string_view line) {
    // An empty line passes and decodes to an empty line.
    if (line.size() % 8 != 0) return false;
    for (char c : line)
        if (static_cast<unsigned char>(c) > 127) return false;
    return true;
}

std::string SevenBitDecode(std::string_view line) {
    std::string out;
    out.reserve(line.size() / 8 * 7);
    unsigned bits = 0;
    int count = 0;
    for (char ch : line) {
        bits = (bits << 7) | (static_cast<unsigned char>(ch) & 0x7F);
        count += 7;
        // One test is enough: at most 7 bits wait and 7 arrive, so 14 give one byte and leave 6.
        // Eight characters come out even at seven bytes.
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
            bits &= (1u << count) - 1;
        }
    }
    return out;
}

void XorLine(std::string& line, unsigned char key) {
    for (char& c : line) c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
}

bool HasControlChars(std::string_view line) {
    for (char c : line)
        if (static_cast<unsigned char>(c) < 32 && c != '\t') return true;
    return false;
}

bool LostOnReload(std::string_view line, int lineWidth) {
    if (line.find_first_of("\n\t") != std::string_view::npos) return true;
    if (!line.empty() && line.back() == '\r') return true;
    return static_cast<long long>(line.size()) > lineWidth;
}

void WipeString(std::string& s) {
    // Wiping comes before clear(), which sets the length to 0 and would leave WipeBytes nothing to
    // overwrite.
    WipeBytes(s.data(), s.size());
    s.clear();
}

}  // namespace vrk
