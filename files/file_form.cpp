#include "files/file_form.h"

#include <array>
#include <cstring>

#include "platform/charset.h"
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

    std::size_t i = 0;
    if (!pending_.empty()) {
        // Complete the sequence the last chunk cut off.
        const std::size_t n = SequenceLength(static_cast<unsigned char>(pending_[0]));
        const std::size_t take = std::min(n - pending_.size(), bytes.size());
        pending_.append(bytes.substr(0, take));
        i = take;
        if (pending_.size() < n) return;
        char32_t u = 0;
        if (!DecodeSequence(reinterpret_cast<const unsigned char*>(pending_.data()), n, u)) {
            valid_ = false;
            return;
        }
        multiByte_ = true;
        const bool mark = u == 0xFEFF && start - static_cast<long long>(n - take) == 0;
        if (!mark && UnicodeToAnsi(u) < 0) foreign_ = true;
        pending_.clear();
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    while (i < size) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = SequenceLength(p[i]);
        if (n == 0) {
            valid_ = false;
            return;
        }
        if (i + n > size) {
            pending_.assign(bytes.substr(i));
            return;
        }
        char32_t u = 0;
        if (!DecodeSequence(p + i, n, u)) {
            valid_ = false;
            return;
        }
        multiByte_ = true;
        if (!foreign_) {
            const bool latin = u >= 0xA0 && u <= 0xFF;
            const bool mark = u == 0xFEFF && start + static_cast<long long>(i) == 0;
            if (!latin && !mark && UnicodeToAnsi(u) < 0) foreign_ = true;
        }
        i += n;
    }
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

void AppendInForm(std::string& out, std::string_view cp1252, const FileForm& form) {
    if (!form.utf8) {
        out.append(cp1252);
        return;
    }
    const Utf8Table& table = Utf8Forms();
    for (char ch : cp1252) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out += ch;
        else
            out.append(table.bytes[c].data(), table.length[c]);
    }
}

}  // namespace vrk
