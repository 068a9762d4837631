// A small JSON writer for the script dump (strings are given in cp1252
// and written as UTF-8).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace vrk {

class JsonWriter {
public:
    JsonWriter() = default;
    // Writes what it holds to the sink whenever that grows past a bound,
    // so that a large document never stands in memory whole; Flush writes
    // the rest. Text() then holds only what was not written yet.
    explicit JsonWriter(std::FILE* sink) : sink_(sink) {}
    void Flush();
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(const std::string& key);
    JsonWriter& String(const std::string& cp1252);
    JsonWriter& Int(long long v);
    JsonWriter& Bool(bool v);
    JsonWriter& Null();
    // Inserts an already written JSON value.
    JsonWriter& Raw(const std::string& json);
    JsonWriter& StringArray(const std::vector<std::string>& cp1252);
    const std::string& Text() const { return out_; }

private:
    void Separate();
    // Passes what is held to the sink once it is large.
    void Spill() {
        if (sink_ && out_.size() >= SpillBytes) Flush();
    }
    static constexpr std::size_t SpillBytes = 1 << 20;
    std::FILE* sink_ = nullptr;
    std::string out_;
    std::vector<bool> first_;  // per open container: no element written yet
    bool afterKey_ = false;
};

}  // namespace vrk
