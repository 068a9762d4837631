#include "files/file_form.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

#include "files/utf8_blocks.h"
#include "platform/file_reader.h"
#include "platform/charset.h"
#include "platform/files.h"
#include "text/ansi_case.h"
#include "text/string_helpers.h"

namespace vrk {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// The length of the sequence a lead byte starts; 0 for a byte no
// well-formed sequence starts with (a continuation byte, C0 and C1 which
// only start overlong forms, F5..FF beyond U+10FFFF).
std::size_t SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The code point of the complete sequence of length n at p; false when it
// is malformed, overlong, a surrogate or beyond U+10FFFF.
bool DecodeSequence(const unsigned char* p, std::size_t n, char32_t& u) {
    for (std::size_t k = 1; k < n; ++k)
        if (!Continuation(p[k])) return false;
    switch (n) {
    case 2: u = (p[0] & 0x1Fu) << 6 | (p[1] & 0x3Fu); return true;
    case 3:
        if (p[0] == 0xE0 && p[1] < 0xA0) return false;   // overlong
        if (p[0] == 0xED && p[1] >= 0xA0) return false;  // a surrogate
        u = (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
        return true;
    case 4:
        if (p[0] == 0xF0 && p[1] < 0x90) return false;   // overlong
        if (p[0] == 0xF4 && p[1] >= 0x90) return false;  // beyond U+10FFFF
        u = (p[0] & 0x07u) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu);
        return true;
    default: return false;
    }
}

// The UTF-8 form of every cp1252 byte.
struct Utf8Table {
    std::array<std::array<char, 3>, 256> bytes{};
    std::array<unsigned char, 256> length{};
    Utf8Table() {
        for (int c = 0; c < 256; ++c) {
            std::string s;
            AppendUtf8(s, AnsiToUnicode(static_cast<unsigned char>(c)));
            length[c] = static_cast<unsigned char>(s.size());
            std::memcpy(bytes[c].data(), s.data(), s.size());
        }
    }
};

const Utf8Table& Utf8Forms() {
    static const Utf8Table table;
    return table;
}

}  // namespace

bool NamesTabIndentedFile(const std::string& name) {
    const std::string file = UpperCaseAnsi(FileNameOf(name));
    const auto endsWith = [&file](std::string_view ext) {
        return file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0;
    };
    return file == "MAKEFILE" || file == "GNUMAKEFILE" || endsWith(".MK") || endsWith(".GO");
}

FileForm NewTextForm(std::string_view setting) {
    const std::string name = NewTextFormName(setting);
    FileForm form;
    form.utf8 = name.rfind("UTF-8", 0) == 0;
    form.crlf = name.size() >= 4 && name.compare(name.size() - 4, 4, "CRLF") == 0;
    return form;
}

std::string NewTextFormName(std::string_view setting) {
    const std::string wanted = UpperCaseAnsi(TrimBlanks(setting));
    for (const char* name : NewTextFormNames)
        if (wanted == name) return name;
    return NewTextFormNames[0];
}

void FormScanner::KeepText(std::size_t limit) {
    keep_ = true;
    keepLimit_ = limit;
    // Room for all of it at once: the text kept is never moved as it grows.
    try {
        text_.reserve(limit);
    } catch (const std::bad_alloc&) {
        StopKeeping();
    } catch (const std::length_error&) {
        StopKeeping();  // more than any string can hold
    }
}

bool FormScanner::TakeText(std::string& text) {
    if (!keep_ || !IsUtf8() || foreign_) return false;
    text.swap(text_);
    text_.clear();
    keep_ = false;
    return true;
}

void FormScanner::StopKeeping() {
    keep_ = false;
    std::string().swap(text_);
}

void FormScanner::Feed(std::string_view bytes) {
    if (bytes.empty()) return;
    const long long start = size_;
    if (head_.size() < 3) {
        // The mark is the first three bytes, however the chunks fall.
        head_.append(bytes.substr(0, 3 - head_.size()));
        bom_ = head_ == Bom;
    }
    char prev = lastByte_;
    for (std::size_t at = 0;;) {
        const void* lf = std::memchr(bytes.data() + at, '\n', bytes.size() - at);
        if (!lf) break;
        const std::size_t pos = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data());
        const char before = pos == 0 ? prev : bytes[pos - 1];
        if (before == '\r')
            ++crlf_;
        else
            ++lf_;
        at = pos + 1;
    }
    lastByte_ = bytes.back();
    size_ += static_cast<long long>(bytes.size());
    if (!valid_) return;
    if (keep_ && text_.size() + bytes.size() > keepLimit_) StopKeeping();

    // The cp1252 form goes straight into text_ while it is kept: one
    // character per sequence, never more characters than bytes.
    const std::size_t kept = text_.size();
    if (keep_) {
        // A text memory cannot hold as well is not kept: reading the file
        // converts it again.
        try {
            text_.resize(kept + bytes.size());
        } catch (const std::bad_alloc&) {
            StopKeeping();
        }
    }
    char* const out = keep_ ? text_.data() : nullptr;
    char* o = out ? out + kept : nullptr;
    const bool more = ScanChunk(bytes, start, o);
    if (!more || !valid_ || foreign_) {
        StopKeeping();
        return;
    }
    if (out) text_.resize(static_cast<std::size_t>(o - out));
}

bool FormScanner::ScanChunk(std::string_view bytes, long long start, char*& out) {
    // A local pointer: stores through it cannot change it.
    bool more = true;
    out = ScanBytes(bytes, start, out, more);
    return more;
}

char* FormScanner::ScanBytes(std::string_view bytes, long long start, char* o, bool& more) {
    // Locals, as the characters written could otherwise be the members.
    bool multi = multiByte_;
    bool foreign = foreign_;
    const auto done = [&] {
        multiByte_ = multi;
        foreign_ = foreign;
        return o;
    };
    std::size_t i = 0;
    if (!pending_.empty()) {
        // Complete the sequence the last chunk cut off.
        const std::size_t n = SequenceLength(static_cast<unsigned char>(pending_[0]));
        const std::size_t take = std::min(n - pending_.size(), bytes.size());
        pending_.append(bytes.substr(0, take));
        i = take;
        if (pending_.size() < n) return done();
        char32_t u = 0;
        if (!DecodeSequence(reinterpret_cast<const unsigned char*>(pending_.data()), n, u)) {
            valid_ = false;
            more = false;
            return done();
        }
        multi = true;
        const bool mark = u == 0xFEFF && start - static_cast<long long>(n - take) == 0;
        const int c = UnicodeToAnsi(u);
        if (!mark && c < 0) foreign = true;
        if (o && !mark) *o++ = static_cast<char>(c);
        pending_.clear();
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    const bool blocks = CanDecodeUtf8Blocks();
    std::size_t retryAt = 0;  // blocks are tried again from here on
    while (i < size) {
        // The common run of a German text: ASCII and the two-byte forms of
        // U+00C0..U+00FF (the umlauts), which cp1252 holds as they are.
        if (o) {
            // Sixteen bytes at a time where the machine can; a block with
            // anything else goes the way below, character by character.
            if (blocks && i >= retryAt && i + 32 <= size) {
                const Utf8Blocks r = DecodeUtf8Blocks(p + i, size - i, o);
                o += r.written;
                i += r.read;
                multi = multi || r.multi;
                // The block that stopped them goes the way below.
                retryAt = i + 16;
            }
            while (i + 1 < size && !(blocks && i >= retryAt && i + 32 <= size)) {
                const unsigned char c = p[i];
                if (c < 0x80) {
                    *o++ = static_cast<char>(c);
                    ++i;
                    // Eight bytes of ASCII at a time, when a run of it follows
                    // (written out here: a helper taking i and o by reference
                    // made this loop twice as slow).
                    while (i + 8 <= size) {
                        std::uint64_t word;
                        std::memcpy(&word, p + i, 8);
                        if (word & 0x8080808080808080ull) break;
                        std::memcpy(o, p + i, 8);
                        o += 8;
                        i += 8;
                    }
                } else if (c == 0xC3 && (p[i + 1] & 0xC0) == 0x80) {
                    *o++ = static_cast<char>(0xC0 | (p[i + 1] & 0x3F));
                    multi = true;
                    i += 2;
                } else {
                    break;
                }
            }
            if (i >= size) break;
            if (blocks && i >= retryAt && i + 32 <= size) continue;
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            if (o) *o++ = static_cast<char>(b);
            ++i;
            // Eight bytes of ASCII at a time, when a run of it follows.
            while (i + 8 <= size) {
                std::uint64_t word;
                std::memcpy(&word, p + i, 8);
                if (word & 0x8080808080808080ull) break;
                if (o) {
                    std::memcpy(o, p + i, 8);
                    o += 8;
                }
                i += 8;
            }
            continue;
        }
        // The two-byte forms of U+0080..U+00FF, the umlauts among them:
        // cp1252 lacks only those of U+0080..U+009F it does not leave undefined.
        if ((b & 0xFE) == 0xC2 && i + 1 < size && Continuation(p[i + 1])) {
            const unsigned u = (b & 0x1Fu) << 6 | (p[i + 1] & 0x3Fu);
            multi = true;
            if (u < 0xA0 && UnicodeToAnsi(u) < 0) {
                foreign = true;
                o = nullptr;
            }
            if (o) *o++ = static_cast<char>(u);
            i += 2;
            continue;
        }
        const std::size_t n = SequenceLength(b);
        if (n == 0) {
            valid_ = false;
            more = false;
            return done();
        }
        if (i + n > size) {
            pending_.assign(bytes.substr(i));
            return done();
        }
        char32_t u = 0;
        if (!DecodeSequence(p + i, n, u)) {
            valid_ = false;
            more = false;
            return done();
        }
        multi = true;
        const bool mark = u == 0xFEFF && start + static_cast<long long>(i) == 0;
        if (!mark) {
            const int c = UnicodeToAnsi(u);
            if (c < 0) {
                foreign = true;
                o = nullptr;
            }
            if (o) *o++ = static_cast<char>(c);
        }
        i += n;
    }
    return done();
}

FileForm FormScanner::Form(const FileForm& lineEnds) const {
    FileForm form;
    form.utf8 = IsUtf8() && !foreign_;
    form.bom = form.utf8 && bom_;
    // Mixed line ends count as CR LF.
    form.crlf = crlf_ > 0 ? true : lf_ > 0 ? false : lineEnds.crlf;
    form.finalBreak = EndsWithBreak();
    return form;
}

bool ScanFileForm(FileReader& reader, FormScanner& scan) { return ScanFileForm(reader, scan, -1, 0); }

bool ScanFileForm(FileReader& reader, FormScanner& scan, long long breaks, long long lookAhead) {
    constexpr std::size_t Piece = 256 * 1024;
    std::string chunk;
    long long stopAt = -1;  // once the breaks are seen: where the look-ahead ends
    for (long long at = 0; at < reader.Size(); at += static_cast<long long>(chunk.size())) {
        if (!reader.ReadAt(at, Piece, chunk)) return false;
        if (chunk.empty()) break;
        const long long end = at + static_cast<long long>(chunk.size());
        if (stopAt >= 0 && end >= stopAt && end < reader.Size()) {
            // Stop at a line break, where no sequence is cut apart; a piece
            // of a long line without one is taken whole and the next tried.
            const std::size_t lf = chunk.rfind('\n');
            if (lf != std::string::npos) {
                scan.Feed(std::string_view(chunk).substr(0, lf + 1));
                return true;
            }
        }
        scan.Feed(chunk);
        if (stopAt < 0 && breaks >= 0 && scan.CrLfBreaks() + scan.LfBreaks() > breaks) stopAt = end + lookAhead;
    }
    return true;
}

void AppendInForm(std::string& out, std::string_view cp1252, const FileForm& form) {
    if (!form.utf8) {
        out.append(cp1252);
        return;
    }
    const Utf8Table& table = Utf8Forms();
    // No character takes more than three bytes.
    const std::size_t old = out.size();
    out.resize(old + 3 * cp1252.size());
    char* const begin = out.data();
    char* o = begin + old;
    for (char ch : cp1252) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            *o++ = ch;
        } else if (c >= 0xA0) {
            // U+00A0..U+00FF: two bytes, the same in every code page.
            *o++ = static_cast<char>(0xC0 | (c >> 6));
            *o++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            std::memcpy(o, table.bytes[c].data(), 3);
            o += table.length[c];
        }
    }
    out.resize(static_cast<std::size_t>(o - begin));
}

}  // namespace vrk
