// The clipbooks that come with the program: CR LF throughout, plain
// cp1252 text, at least six entries of unique names, and every line of an
// entry one that inserting types (only ";" comments are passed over).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "clip/clipbook_format.h"

namespace vrk {
namespace {

// Binary mode lets the CR LF pairs reach the test unchanged. A file that can't be opened gives an
// empty string, which the caller's first assertion catches.
std::string ReadShipped(const std::string& name) {
    std::ifstream in(std::string(VRK_RESOURCE_DIR) + "/CLIPBOOK/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ShippedClipbooks, AreWellFormedAndEveryLineInserts) {
    const struct {
        const char* file;
        // Names are compared as cp1252 bytes. "\xDC" stands apart from "berschriften" because a
        // hex escape takes in every hex digit that follows, and "be" would become part of it.
        std::vector<std::string> names;  // entries it must have
    } books[] = {
        {"C.CBK", {"main", "Include-Guard", "for-Schleife", "while-Schleife", "switch", "struct", "Kommentar"}},
        {"HTML.CBK",
         {"Seitenger\xFCst", "\xDC" "berschriften", "Liste", "Link", "Tabelle", "Formular"}},
        {"BRIEFE.CBK",
         {"Anschrift", "Betreff", "Anrede f\xF6rmlich", "Anrede pers\xF6nlich", "Gru\xDF f\xF6rmlich",
          "Gru\xDF herzlich"}},
    };
    for (const auto& book : books) {
        SCOPED_TRACE(book.file);
        const std::string bytes = ReadShipped(book.file);
        ASSERT_FALSE(bytes.empty());
        // With the closing CR LF certain, a CR always has a byte after it, and the loop below
        // leaves no unfinished last line behind.
        ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        std::vector<std::string> lines;
        std::string line;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Unsigned, so that umlauts compare as values above 127 and not as negative numbers.
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c == '\r') {
                ASSERT_EQ(bytes[i + 1], '\n') << "line " << lines.size() + 1;
                lines.push_back(line);
                line.clear();
                ++i;
                continue;
            }
            // The five values above 127 are the ones cp1252 leaves undefined. A tab, or an LF
            // without its CR, is below 32 and fails here too.
            ASSERT_TRUE(c >= 32 && c != 127 && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D)
                << "byte " << int(c) << " in line " << lines.size() + 1;
            line += bytes[i];
        }
        std::set<std::string> names;
        bool inEntry = false;
        for (const std::string& l : lines) {
            SCOPED_TRACE(l);
            if (IsHeaderLine(l)) {
                EXPECT_TRUE(names.insert(EntryNameOf(l)).second) << "a second entry of that name";
                inEntry = true;
                continue;
            }
            const EntryLine e = ReadEntryLine(l);
            // Ahead of the first header even an empty line fails, as its first character can't be
            // ";".
            if (!inEntry || e.kind == EntryLineKind::Skipped) {
                EXPECT_EQ(l.substr(0, 1), ";") << "not a comment";
            }
            // At most 71 characters. Header lines have already left the loop body and are not
            // measured.
            EXPECT_LT(l.size(), 72u);  // typed without wrapping
        }
        EXPECT_GE(names.size(), 6u);
        for (const std::string& name : book.names) EXPECT_EQ(names.count(name), 1u) << name;
    }
}

}  // namespace
}  // namespace vrk
