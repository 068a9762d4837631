// A small JSON reader for the script dumps of end-to-end tests. Strings
// stay UTF-8; numbers are read as double.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/charset.h"

namespace vrk::test {

struct JsonMember;

// kind tells which field was filled; the others keep their defaults. The getters do not look at
// kind: Int of a string is 0, and Str of a number is "". As a missing member or element gives a
// null value, lookups can be chained without checks in between.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;  // in their order in the text

    // Also true for a member that is missing; Has tells it from one written as null.
    bool IsNull() const { return kind == Kind::Null; }
    bool Has(const std::string& key) const;
    // A member or an element; a null value when there is none.
    const JsonValue& operator[](const std::string& key) const;
    const JsonValue& operator[](std::size_t i) const;
    std::size_t size() const;
    // Cuts toward zero, so 2.9 gives 2. The number has to fit an int.
    int Int() const { return static_cast<int>(number); }
    bool Bool() const { return boolean; }
    const std::string& Str() const { return text; }
    // An element that is no string gives "", so the result has as many entries as the array.
    std::vector<std::string> Strings() const {
        std::vector<std::string> out;
        for (const JsonValue& v : items) out.push_back(v.text);
        return out;
    }

private:
    static const JsonValue& Missing();
};

// A named member of an object. The functions that use the members come
// after it: a member type is whole only here.
struct JsonMember {
    std::string first;
    JsonValue second;
};

// One shared constant value, so the reference that operator[] returns stays valid and callers
// cannot change it.
inline const JsonValue& JsonValue::Missing() {
    static const JsonValue none;
    return none;
}
inline bool JsonValue::Has(const std::string& key) const {
    for (const auto& m : members)
        if (m.first == key) return true;
    return false;
}
// Searches from the front, so of members with the same name the first counts.
inline const JsonValue& JsonValue::operator[](const std::string& key) const {
    for (const auto& m : members)
        if (m.first == key) return m.second;
    return Missing();
}
inline const JsonValue& JsonValue::operator[](std::size_t i) const {
    return i < items.size() ? items[i] : Missing();
}
// 0 for kinds other than array and object; for a string it is not the length.
inline std::size_t JsonValue::size() const { return kind == Kind::Array ? items.size() : members.size(); }

namespace json_detail {

// A recursive descent over the text, with i_ at the next unread byte. The reading methods return
// false at the first mistake and leave i_ near it, which gives Parse its offset.
class Reader {
public:
    explicit Reader(const std::string& s) : s_(s) {}

    bool Parse(JsonValue& out, std::string& error) {
        if (!Value(out)) {
            error = "bad JSON at offset " + std::to_string(i_);
            return false;
        }
        // Blanks may follow the value, other text may not: "{} x" fails at offset 3.
        Blank();
        if (i_ != s_.size()) {
            error = "text after the JSON value at offset " + std::to_string(i_);
            return false;
        }
        return true;
    }

private:
    void Blank() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
    }
    // Moves i_ just on a match, so Value can try one word after another at the same place.
    bool Literal(const char* word) {
        const std::string w(word);
        if (s_.compare(i_, w.size(), w) != 0) return false;
        i_ += w.size();
        return true;
    }
    // Reads four digits, the highest first: "00e4" gives 0xE4. The length is checked up front, so
    // the loop needs no check of its own.
    bool Hex4(unsigned& u) {
        if (i_ + 4 > s_.size()) return false;
        u = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s_[i_++];
            u <<= 4;
            if (c >= '0' && c <= '9') u |= c - '0';
            else if (c >= 'a' && c <= 'f') u |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') u |= c - 'A' + 10;
            else return false;
        }
        return true;
    }
    // Appends to out, which therefore has to be empty at the start. Bytes outside escapes are
    // taken over one by one, which keeps UTF-8 sequences whole.
    bool String(std::string& out) {
        if (i_ >= s_.size() || s_[i_] != '"') return false;
        ++i_;
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= s_.size()) return false;
            const char e = s_[i_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned u = 0;
                if (!Hex4(u)) return false;
                // Characters above FFFF are written as two escapes. D83D and DE00 give 0x10000 +
                // (0x3D << 10) + 0x200 = 0x1F600.
                if (u >= 0xD800 && u < 0xDC00 && s_.compare(i_, 2, "\\u") == 0) {
                    i_ += 2;
                    unsigned low = 0;
                    if (!Hex4(low)) return false;
                    u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(out, static_cast<char32_t>(u));
                break;
            }
            default: return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }
    // Needs a fresh v: null returns without setting anything, and false does not touch boolean, so
    // both rely on the defaults.
    bool Value(JsonValue& v) {
        Blank();
        if (i_ >= s_.size()) return false;
        const char c = s_[i_];
        if (c == '{') {
            v.kind = JsonValue::Kind::Object;
            ++i_;
            Blank();
            // Handled ahead of the loop, which demands a member in each turn. For the same reason
            // a comma before the closing brace is an error: String finds no quote there.
            if (i_ < s_.size() && s_[i_] == '}') return ++i_, true;
            for (;;) {
                Blank();
                std::string key;
                if (!String(key)) return false;
                Blank();
                if (i_ >= s_.size() || s_[i_++] != ':') return false;
                JsonValue member;
                if (!Value(member)) return false;
                v.members.push_back({std::move(key), std::move(member)});
                Blank();
                if (i_ >= s_.size()) return false;
                if (s_[i_] == ',') { ++i_; continue; }
                if (s_[i_] == '}') return ++i_, true;
                return false;
            }
        }
        if (c == '[') {
            v.kind = JsonValue::Kind::Array;
            ++i_;
            Blank();
            if (i_ < s_.size() && s_[i_] == ']') return ++i_, true;
            for (;;) {
                JsonValue item;
                if (!Value(item)) return false;
                v.items.push_back(std::move(item));
                Blank();
                if (i_ >= s_.size()) return false;
                if (s_[i_] == ',') { ++i_; continue; }
                if (s_[i_] == ']') return ++i_, true;
                return false;
            }
        }
        if (c == '"') {
            v.kind = JsonValue::Kind::String;
            return String(v.text);
        }
        if (Literal("true")) { v.kind = JsonValue::Kind::Bool; v.boolean = true; return true; }
        if (Literal("false")) { v.kind = JsonValue::Kind::Bool; return true; }
        if (Literal("null")) return true;
        // What is none of the above must be a number. strtod relies on the NUL that ends c_str,
        // and end tells how far it read; end == start means there was no number, as at the ] of
        // "[1,]".
        const char* start = s_.c_str() + i_;
        char* end = nullptr;
        v.number = std::strtod(start, &end);
        if (end == start) return false;
        v.kind = JsonValue::Kind::Number;
        i_ += static_cast<std::size_t>(end - start);
        return true;
    }

    // Held by reference, so the text must outlive the reader.
    const std::string& s_;
    std::size_t i_ = 0;
};

}  // namespace json_detail

// Resets out, because Value counts on the defaults. After a failure out may hold the part read so
// far; error is written on failure alone.
inline bool ParseJson(const std::string& text, JsonValue& out, std::string& error) {
    out = JsonValue{};
    return json_detail::Reader(text).Parse(out, error);
}

}  // namespace vrk::test
