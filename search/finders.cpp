/*
 * Searches the stored lines for a literal term and turns each hit into the marked block. FindKey
 * tests one line, FindInRange carries it from SearchLine to SearchEndLine, and FindNextOccurrence
 * supplies the term and options from the settings. Each hit must then go through TakeHit, which
 * moves SearchCol on and sets SearchContinues; without it the next call would find the same place
 * again. The search step and the replace run share these two calls, and the replace run changes
 * the text after TakeHit. Columns are 1-based with 0 for no hit, while the indices inside
 * Occurrence and FindKey are 0-based.
 */
#include "search/finders.h"

#include <algorithm>
#include <array>

#include "app/app.h"
#include "app/menu_state.h"
#include "app/message_dialog.h"
#include "platform/charset.h"
#include "search/search_next.h"
#include "text/ansi_case.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/string_helpers.h"
#include "text/text_store.h"

namespace vrk {

namespace {

// The upper-case form of every byte, from the one rule in text/.
const std::array<unsigned char, 256>& UpperTable() {
    // Built on the first call and then kept, so that comparing a byte costs one lookup and no
    // upper-cased copy of the line is needed.
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        std::string all(256, '\0');
        for (int c = 0; c < 256; ++c) all[c] = static_cast<char>(c);
        const std::string upper = UpperCaseAnsi(all);
        for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(upper[c]);
        return t;
    }();
    return table;
}

// Digits, underscore and hyphen count as well, so "foo" in "foo-bar" is not a whole word.
bool IsWholeWordChar(char c) { return WholeWordChars().find(c) != std::string::npos; }

// 0-based index of the first occurrence at or after index start, npos
// when none. Ignoring case, key is the term in capitals.
std::size_t Occurrence(const std::string& line, const std::string& key, std::size_t start,
                       bool caseSensitive) {
    if (caseSensitive) return line.find(key, start);
    const auto& upper = UpperTable();
    // Only the line's byte goes through the table, because the key is in capitals already. The
    // casts matter: where char is signed, a byte from 0x80 up would otherwise become a negative
    // index.
    auto same = [&upper](char a, char b) {
        return upper[static_cast<unsigned char>(a)] == static_cast<unsigned char>(b);
    };
    auto it = std::search(line.begin() + static_cast<std::ptrdiff_t>(start), line.end(), key.begin(),
                          key.end(), same);
    return it == line.end() ? std::string::npos : static_cast<std::size_t>(it - line.begin());
}

// FindInLine with the term as Occurrence takes it.
int FindKey(const std::string& line, const std::string& key, int from, bool caseSensitive, bool wholeWord) {
    // An empty key would match at every position, so it is ruled out before Occurrence.
    if (key.empty()) return 0;
    const std::size_t start = static_cast<std::size_t>(std::max(from, 1) - 1);
    // Also keeps start within the line, which the iterator arithmetic in Occurrence relies on.
    // With 5 characters, a key of 3 and from 4, start is 3 and 3 + 3 > 5 gives no hit.
    if (start + key.size() > line.size()) return 0;
    const std::size_t at = Occurrence(line, key, start, caseSensitive);
    if (at == std::string::npos) return 0;
    if (wholeWord) {
        // The line's two ends act as spaces, so a term that fills the whole line passes the test.
        const char before = at == 0 ? ' ' : line[at - 1];
        const std::size_t end = at + key.size();
        const char after = end >= line.size() ? ' ' : line[end];
        if (IsWholeWordChar(before) || IsWholeWordChar(after)) return 0;
    }
    return static_cast<int>(at) + 1;
}

}  // namespace

const std::string& WholeWordChars() {
    static const std::string chars = [] {
        const std::string umlauts = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF";
        return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890_-" + umlauts +
               AnsiToOem(umlauts);
    }();
    return chars;
}

int FindInLine(const std::string& line, const std::string& term, int from, bool caseSensitive,
               bool wholeWord) {
    return FindKey(line, caseSensitive ? term : UpperCaseAnsi(term), from, caseSensitive, wholeWord);
}

int FindInRange(const TextStore& t, SearchState& s, const std::string& term, bool caseSensitive,
                bool wholeWord) {
    // A line number outside the text, such as the -1 an empty term leaves in the search state,
    // reads as an empty line. That line is static because a reference to it is returned.
    auto lineAt = [&t](int n) -> const std::string& {
        static const std::string none;
        return n >= 1 && n <= t.LineCount() ? t.TextLines(n) : none;
    };
    // The capitals once for the whole range.
    const std::string key = caseSensitive ? term : UpperCaseAnsi(term);
    int p = FindKey(lineAt(s.SearchLine), key, s.SearchCol, caseSensitive, wholeWord);
    // SearchCol applies to the first line only and is not reset when the line advances; TakeHit
    // sets it for the line of the hit.
    while (p == 0 && s.SearchLine < s.SearchEndLine) {
        ++s.SearchLine;
        p = FindKey(lineAt(s.SearchLine), key, 1, caseSensitive, wholeWord);
    }
    return p;
}

int FindNextOccurrence(App& app, bool caseSensitive) {
    SearchState& s = app.search;
    // SearchContinues is cleared before looking, so after a miss it stays false until TakeHit sets
    // it again.
    if (app.text.BlockActive || s.SearchContinues) ClearBlockAndRepaint(app);
    s.SearchContinues = false;
    return FindInRange(app.text, s, app.settings.SuchenNach, caseSensitive, app.settings.GanzWort);
}

void TakeHit(App& app, int p) {
    TextStore& t = app.text;
    SearchState& s = app.search;
    t.BlockStartLine = t.BlockEndLine = s.SearchLine;
    t.BlockStartCol = p;
    // Both block columns are inclusive: a term of 3 characters at column 5 marks 5 to 7.
    t.BlockEndCol = p + Len(app.settings.SuchenNach) - 1;
    t.BlockActive = true;
    // One column on lets hits overlap: "aa" in "aaa" is found at 1 and at 2. After a replacement,
    // ReplaceOccurrence adds its length less 1, so 4 characters put in at column 5 continue at 9.
    s.SearchCol = p + 1;
    s.SearchContinues = true;
    ++s.HitCount;
}

namespace {

bool SearchStep(App& app, bool caseSensitive, bool report) {
    const int p = FindNextOccurrence(app, caseSensitive);
    if (p == 0) {
        if (report)
            ShowMessage(app, MessageKind::Information, "Meldung",
                        SearchResultText(app, caseSensitive, app.search.HitCount), "", "&OK");
        return false;
    }
    TakeHit(app, p);
    RefreshMenuState(app);
    ShowFoundLine(app, app.search.SearchLine);
    RepaintAll(app);
    return true;
}

}  // namespace

bool FindCaseSensitive(App& app, bool report) { return SearchStep(app, true, report); }

bool FindIgnoringCase(App& app) { return SearchStep(app, false, true); }

std::string SearchResultText(const App& app, bool caseSensitiveFinder, int hits) {
    const std::string& term = app.settings.SuchenNach;
    const std::string n = std::to_string(hits);
    const bool fromStart = !caseSensitiveFinder || app.settings.TextAnfang;
    // In the German texts the literal is split after \xFC because the following "be" are hex
    // digits and would be read as part of the escape.
    if (hits == 0) {
        if (fromStart)
            return app.Tr("Der gesuchte Text|<" + term + ">|wurde \xFC""berhaupt nicht gefunden!",
                          (caseSensitiveFinder ? "The text|<" : "The text |<") + term +
                              ">|was not found at all!");
        return app.Tr("Der gesuchte Text|<" + term + ">|wurde ab der Cursorposition \xFC""berhaupt nicht gefunden!",
                      "The text|<" + term + ">|was not found at all (from cursor-pos to end)!");
    }
    if (fromStart)
        return app.Tr("Der Text <" + term + ">|wurde insgesamt " + n + " mal gefunden!",
                      "The text <" + term + ">|was found " + n + " times!");
    return app.Tr("Der Text <" + term + ">|wurde insgesamt " + n + " mal ab der Cursorposition gefunden!",
                  "The text <" + term + ">|was found " + n + "times (from cursor-pos to end)!");
}

}  // namespace vrk
