/*
 * Translates text between cp1252, cp850 and UTF-8, with Unicode as the common ground. Two small
 * tables give the Unicode value of the high bytes; from them the compiler works out two 256-byte
 * tables, so translating between the code pages is one lookup per byte at run time. The UTF-8 side
 * decodes one sequence at a time and then looks for the cp1252 byte, with short cuts for ASCII and
 * Latin-1. Nothing here changes shared state, and a character without a counterpart is replaced
 * instead of dropped.
 */
#include "platform/charset.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace vrk {

namespace {

// Unicode of the cp1252 bytes 0x80..0x9F (0 where the byte is undefined;
// 0xA0..0xFF are Latin-1 and map to themselves).
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Unicode of the cp850 bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> Cp850High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

constexpr char32_t Cp1252ToUnicode(unsigned c) {
    // Only 0x80..0x9F gets past this line, which keeps the index below within the 32 entries.
    if (c < 0x80 || c >= 0xA0) return c;
    char16_t u = Cp1252High[c - 0x80];
    return u != 0 ? u : c;  // undefined bytes: the C1 control of the same value
}

// c must be a byte value: above 0xFF the index would leave the table.
constexpr char32_t Cp850ToUnicode(unsigned c) { return c < 0x80 ? c : Cp850High[c - 0x80]; }

// The look-alike for a cp1252 character that cp850 lacks.
constexpr unsigned char AnsiLookAlike(unsigned c) {
    // Reached only for characters the search in cp850 did not find. 0x83 has no case because cp850
    // holds its U+0192 at 0x9F. The results are cp850 bytes.
    switch (c) {
    case 0x80: return 'E';   // euro sign
    case 0x82: return ',';   // low single quote
    case 0x84: return '"';   // low double quote
    case 0x85: return '.';   // ellipsis
    case 0x86: return '+';   // dagger
    case 0x87: return '+';   // double dagger
    case 0x88: return '^';
    case 0x89: return '%';   // per mille
    case 0x8A: return 'S';
    case 0x8B: return '<';
    case 0x8C: return 'O';   // OE
    case 0x8E: return 'Z';
    case 0x91: return '\'';
    case 0x92: return '\'';
    case 0x93: return '"';
    case 0x94: return '"';
    case 0x95: return 0xFA;  // bullet: the middle dot
    case 0x96: return '-';
    case 0x97: return '-';
    case 0x98: return '~';
    case 0x99: return 'T';   // trade mark
    case 0x9A: return 's';
    case 0x9B: return '>';
    case 0x9C: return 'o';   // oe
    case 0x9E: return 'z';
    case 0x9F: return 'Y';
    default: return static_cast<unsigned char>(c);  // undefined bytes stay
    }
}

// The look-alike for a cp850 character that cp1252 lacks (box drawing,
// shades, dotless i, double low line).
constexpr unsigned char OemLookAlike(char32_t u, unsigned c) {
    // Chosen by the Unicode value, while the default hands back the byte itself. Corners and
    // junctions all become '+', so translating back cannot restore them.
    switch (u) {
    case 0x2502: return '|';
    case 0x2551: return '|';
    case 0x2500: return '-';
    case 0x2550: return '=';
    case 0x2524: case 0x2563: case 0x2557: case 0x255D: case 0x2510: case 0x2514:
    case 0x2534: case 0x252C: case 0x251C: case 0x253C: case 0x255A: case 0x2554:
    case 0x2569: case 0x2566: case 0x2560: case 0x256C: case 0x2518: case 0x250C:
        return '+';
    case 0x2591: case 0x2592: case 0x2593: case 0x2588: case 0x25A0: return '#';
    case 0x2584: return '_';
    case 0x2580: return 0xAF;  // upper half block: the macron
    case 0x0131: return 'i';
    case 0x2017: return '_';
    default: return static_cast<unsigned char>(c);
    }
}

using ByteTable = std::array<unsigned char, 256>;

// Finds each high byte's partner by comparing Unicode values: 0xE4 is U+00E4, which cp850 holds at
// 0x84, so t[0xE4] = 0x84. The euro sign at 0x80 has no partner and becomes 'E'.
constexpr ByteTable BuildAnsiToOem() {
    ByteTable t{};
    for (unsigned c = 0; c < 256; ++c) {
        t[c] = static_cast<unsigned char>(c);
        if (c < 0x80) continue;
        const char32_t u = Cp1252ToUnicode(c);
        bool found = false;
        for (unsigned o = 0x80; o < 256 && !found; ++o) {
            if (Cp850ToUnicode(o) == u) {
                t[c] = static_cast<unsigned char>(o);
                found = true;
            }
        }
        if (!found) t[c] = AnsiLookAlike(c);
    }
    return t;
}

// The same search the other way: 0x84 goes back to 0xE4, while 0xB3, U+2502, is not in cp1252 and
// becomes '|'.
constexpr ByteTable BuildOemToAnsi() {
    ByteTable t{};
    for (unsigned o = 0; o < 256; ++o) {
        t[o] = static_cast<unsigned char>(o);
        if (o < 0x80) continue;
        const char32_t u = Cp850ToUnicode(o);
        bool found = false;
        for (unsigned c = 0x80; c < 256 && !found; ++c) {
            // The second test leaves out the undefined cp1252 bytes, whose C1 value is a stopgap
            // and no real counterpart.
            if (Cp1252ToUnicode(c) == u && (c >= 0xA0 || Cp1252High[c - 0x80] != 0)) {
                t[o] = static_cast<unsigned char>(c);
                found = true;
            }
        }
        if (!found) t[o] = OemLookAlike(u, o);
    }
    return t;
}

// Being constexpr, both tables are ready before any code runs, so static initialisers may
// translate text too.
constexpr ByteTable AnsiToOemTable = BuildAnsiToOem();
constexpr ByteTable OemToAnsiTable = BuildOemToAnsi();


// Decodes one UTF-8 sequence at i; false (and i past the bad byte) when it
// is malformed, overlong, a surrogate or beyond U+10FFFF.
bool DecodeUtf8(std::string_view s, std::size_t& i, char32_t& u) {
    // The caller must make sure that i < s.size(). The step past the first byte happens before any
    // test, so even a failed call moves on and the callers' loops end.
    const unsigned char b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) {
        u = b0;
        return true;
    }
    int extra = 0;
    // The smallest code point that needs this many bytes; anything below it is an overlong form.
    // C0 AF would give 0x2F, under 0x80, and is refused.
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        u = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        u = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        u = b0 & 0x07;
        min = 0x10000;
    } else {
        // A continuation byte with no lead before it, or 0xF8..0xFF, which begin no sequence.
        return false;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return false;
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The byte that breaks the sequence is not consumed, as it may begin the next one: C3 41
        // fails once, and the next call reads 'A'.
        if ((b & 0xC0) != 0x80) return false;
        u = (u << 6) | (b & 0x3F);
        ++i;
    }
    // Tested after the whole sequence is consumed, so a surrogate such as ED A0 80 counts as one
    // bad character, not three.
    return u >= min && u <= 0x10FFFF && !(u >= 0xD800 && u <= 0xDFFF);
}

}  // namespace

// The size of u alone picks the length, so u has to be a valid code point. U+20AC takes the
// three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

unsigned char AnsiToOemChar(unsigned char c) { return AnsiToOemTable[c]; }
unsigned char OemToAnsiChar(unsigned char c) { return OemToAnsiTable[c]; }

std::string AnsiToOem(const std::string& cp1252) {
    std::string out(cp1252);
    // Plain char may be signed; without the inner cast a byte from 0x80 up could become a negative
    // index.
    for (char& ch : out) ch = static_cast<char>(AnsiToOemTable[static_cast<unsigned char>(ch)]);
    return out;
}

std::string OemToAnsi(const std::string& cp850) {
    std::string out(cp850);
    for (char& ch : out) ch = static_cast<char>(OemToAnsiTable[static_cast<unsigned char>(ch)]);
    return out;
}

char32_t AnsiToUnicode(unsigned char c) { return Cp1252ToUnicode(c); }

int UnicodeToAnsi(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
    if (u >= 0x80 && u < 0xA0) {
        // Only the five undefined bytes stand for their C1 control.
        const unsigned c = static_cast<unsigned>(u);
        return Cp1252High[c - 0x80] == 0 ? static_cast<int>(c) : -1;
    }
    // Here u is at least 0x100, so the 0 entries cannot match. U+2122 stands at index 0x19 and
    // gives 0x99.
    for (unsigned c = 0; c < Cp1252High.size(); ++c)
        if (Cp1252High[c] == u) return static_cast<int>(0x80 + c);
    return -1;
}

std::string AnsiToUtf8(const std::string& cp1252) {
    std::string out;
    // Only a first guess: a high byte takes two or three bytes in UTF-8, and the string grows if
    // there are many.
    out.reserve(cp1252.size() + cp1252.size() / 4);
    for (char ch : cp1252) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

bool IsValidUtf8(const std::string& text) {
    std::size_t i = 0;
    char32_t u = 0;
    while (i < text.size())
        if (!DecodeUtf8(text, i, u)) return false;
    return true;
}

bool Utf8ToAnsi(std::string_view utf8, std::string& out) {
    // Every sequence (and every bad byte) gives one character: the result
    // is never longer than the input.
    out.resize(utf8.size());
    char* const begin = out.data();
    char* o = begin;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    bool ok = true;
    std::size_t i = 0;
    while (i < n) {
        // Eight bytes of ASCII at a time, copied as they are.
        while (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            // Tests the top bit of all eight bytes at once, which works in either byte order;
            // memcpy allows the word to be read from an unaligned position.
            if (word & 0x8080808080808080ull) break;
            std::memcpy(o, p + i, 8);
            o += 8;
            i += 8;
        }
        // The eight-byte steps may have ended exactly at the end of the input, where p[i] must not
        // be read.
        if (i >= n) break;
        const unsigned char b0 = p[i];
        if (b0 < 0x80) {
            *o++ = static_cast<char>(b0);
            ++i;
            continue;
        }
        // The two-byte forms of U+0080..U+00FF, the umlauts among them.
        if ((b0 == 0xC2 || b0 == 0xC3) && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            // C2 covers U+0080..U+00BF and C3 the rest up to U+00FF: C3 A4 gives 3 << 6 | 0x24 =
            // 0xE4.
            const unsigned u = (b0 & 0x1Fu) << 6 | (p[i + 1] & 0x3Fu);
            // A value under 0xA0 is taken only if its cp1252 byte is undefined. C2 80 is not, as
            // byte 0x80 is the euro sign, so it falls through to the general path and becomes '?'.
            if (u >= 0xA0 || Cp1252High[u - 0x80] == 0) {
                *o++ = static_cast<char>(u);
                i += 2;
                continue;
            }
        }
        char32_t u = 0;
        // DecodeUtf8 has moved i on even when it fails, so the loop goes on behind the bad bytes
        // and out still receives the whole text.
        int c = DecodeUtf8(utf8, i, u) ? UnicodeToAnsi(u) : -1;
        if (c < 0) {
            ok = false;
            c = '?';
        }
        *o++ = static_cast<char>(c);
    }
    // Cuts off what multi-byte sequences left unused: the three bytes E2 82 AC became the single
    // byte 0x80.
    out.resize(static_cast<std::size_t>(o - begin));
    return ok;
}

}  // namespace vrk
