/*
 * Builds JSON text in out_ through chained calls. Keys and values first pass through Separate,
 * which places commas using first_, a stack with one flag per open object or array, and afterKey_.
 * The caller must follow each key with one value and close each Begin with its matching End.
 */
#include "platform/json.h"

#include <cstdio>

#include "platform/charset.h"

namespace vrk {

namespace {

void AppendQuoted(std::string& out, const std::string& cp1252) {
    out += '"';
    for (char ch : AnsiToUtf8(cp1252)) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

}  // namespace

void JsonWriter::Flush() {
    // Without a sink the text stays in out_.
    if (!sink_ || out_.empty()) return;
    std::fwrite(out_.data(), 1, out_.size(), sink_);
    out_.clear();
}

// For [1,2], 1 finds the flag true and clears it; 2 finds it false and gets the comma.
void JsonWriter::Separate() {
    Spill();
    // Key has already settled the comma, so its value takes none.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (first_.empty()) return;
    if (!first_.back()) out_ += ',';
    first_.back() = false;
}

JsonWriter& JsonWriter::BeginObject() {
    Separate();
    out_ += '{';
    // Pushed after Separate, which must update the enclosing level's flag.
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    out_ += '}';
    if (!first_.empty()) first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Separate();
    out_ += '[';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    out_ += ']';
    if (!first_.empty()) first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(const std::string& key) {
    Separate();
    AppendQuoted(out_, key);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(const std::string& cp1252) {
    Separate();
    AppendQuoted(out_, cp1252);
    return *this;
}

JsonWriter& JsonWriter::Int(long long v) {
    Separate();
    out_ += std::to_string(v);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool v) {
    Separate();
    out_ += v ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    Separate();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::Raw(const std::string& json) {
    Separate();
    // Inserted unescaped, so it must be one complete JSON value.
    out_ += json;
    return *this;
}

JsonWriter& JsonWriter::StringArray(const std::vector<std::string>& cp1252) {
    BeginArray();
    for (const std::string& s : cp1252) String(s);
    return EndArray();
}

}  // namespace vrk
