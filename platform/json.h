// A small JSON writer for the script dump (strings are given in cp1252
// and written as UTF-8).
#pragma once

#include <string>
#include <vector>

namespace vrk {

class JsonWriter {
public:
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
    std::string out_;
    std::vector<bool> first_;  // per open container: no element written yet
    bool afterKey_ = false;
};

}  // namespace vrk
