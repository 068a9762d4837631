/*
 * Checks the exact text JsonWriter builds: values go into a fresh writer, and Text() is compared
 * with the expected JSON for escapes, CP1252 input and the commas between nested values.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <string>

namespace vrk {
namespace {

TEST(JsonTest, EscapesQuotesBackslashesAndControlCharacters) {
    // The length passed for "nul\0x" keeps the x: built from the bare literal, the string would
    // end at the NUL.
    const std::pair<std::string, std::string> cases[] = {
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\VRK", R"("C:\\VRK")"},
        {"a\tb\r\nc", R"("a\tb\r\nc")"},
        {std::string("\x01\x1F\x7F", 3), R"("\u0001\u001f\u007f")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"\b\f/", R"("\b\f/")"},
    };
    for (const auto& [in, out] : cases) {
        JsonWriter w;
        w.String(in);
        EXPECT_EQ(w.Text(), out);
    }
}

TEST(JsonTest, WritesCp1252AsUtf8) {
    JsonWriter w;
    // The literal is split before the e because a hex escape takes in all hex digits that follow;
    // \xDFe would not fit a char.
    w.String("Gr\xFC\xDF" "e \x80 \x84" "x\x93");
    EXPECT_EQ(w.Text(), "\"Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xE2\x80\x9Ex\xE2\x80\x9C\"");
}

TEST(JsonTest, NestsObjectsAndArraysWithCommas) {
    JsonWriter w;
    w.BeginObject();
    w.Key("lines").StringArray({"a", "b"});
    w.Key("empty").StringArray({});
    w.Key("n").Int(-3);
    w.Key("inner").BeginObject().Key("on").Bool(true).Key("off").Bool(false).EndObject();
    w.Key("list").BeginArray().Int(1).BeginObject().EndObject().Null().Raw("[7]").EndArray();
    w.Key("Einr\xFC" "cken").Int(1);
    w.EndObject();
    EXPECT_EQ(w.Text(),
              R"({"lines":["a","b"],"empty":[],"n":-3,"inner":{"on":true,"off":false},)"
              R"("list":[1,{},null,[7]],"Einr)" "\xC3\xBC" R"(cken":1})");
}

}  // namespace
}  // namespace vrk
