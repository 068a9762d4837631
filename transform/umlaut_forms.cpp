/*
 * Swaps the German umlauts and sharp s with their two-letter spellings, using one table for both
 * directions. RewriteBlockUmlauts applies either conversion, passed in as a function, to the lines
 * or columns of the block.
 */
#include "transform/umlaut_forms.h"

#include <array>
#include <string_view>

#include "app/app.h"
#include "syntax/line_marks.h"
#include "text/text_store.h"
#include "transform/block_frame.h"

namespace vrk {

namespace {

struct Form {
    char umlaut;
    std::string_view pair;
};

constexpr std::array<Form, 7> Forms = {{
    {'\xC4', "Ae"}, {'\xD6', "Oe"}, {'\xDC', "Ue"}, {'\xE4', "ae"},
    {'\xF6', "oe"}, {'\xFC', "ue"}, {'\xDF', "ss"},
}};

}  // namespace

std::string UmlautsToPairs(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        std::string_view pair;
        // Each umlaut stands in the table once, so at most one form matches; an empty pair
        // afterwards means the character is copied.
        for (const Form& f : Forms)
            if (f.umlaut == c) pair = f.pair;
        if (pair.empty())
            out += c;
        else
            out += pair;
    }
    return out;
}

// One pass per pair from the left; an umlaut is never part of a pair, so
// no pass makes a new occurrence and repeating it finds none.
std::string PairsToUmlauts(const std::string& s) {
    std::string text = s;
    for (const Form& f : Forms) {
        std::string out;
        out.reserve(text.size());
        for (std::size_t i = 0; i < text.size();) {
            // Matches are taken from the left without overlap, so "sss" becomes a sharp s followed
            // by s.
            if (text.compare(i, f.pair.size(), f.pair) == 0) {
                out += f.umlaut;
                i += f.pair.size();
            } else {
                out += text[i++];
            }
        }
        text = std::move(out);
    }
    return text;
}

void RewriteBlockUmlauts(App& app, std::string (*convert)(const std::string&)) {
    TextStore& t = app.text;
    const bool whole = IsLineBlock(t);
    for (int n = t.BlockStartLine; n <= LastBlockLine(t); ++n) {
        // This refers to the stored line, so the converted text is built completely before SetLine
        // replaces it.
        const std::string& line = t.TextLines(n);
        if (whole)
            SetLine(t, n, convert(line));
        else
            SetLine(t, n, ReplaceColumns(line, t.BlockStartCol, t.BlockEndCol,
                                         convert(std::string(ColumnRange(line, t.BlockStartCol, t.BlockEndCol)))));
        MarkLine(app, n);
    }
}

}  // namespace vrk
