// The marking passes written out one by one, position by position, as
// plainly as they can be read: the measure the fast marking is compared
// with. Two mends are part of it: with WholeWords off a keyword inside a
// word is coloured but not corrected, and nothing is corrected at a caret.
#pragma once

#include <string>

#include "syntax/syntax_state.h"
#include "text/ansi_case.h"

namespace vrk::test {

// Returns one digit for each character of line: 0 plain, 1 keyword, 2 punctuation, 5 comment, 6
// textMark; 3 and 4 serve both brackets and strings. Each pass writes over the ones before, so
// their order decides which mark wins. line itself is changed where a keyword has a preferred
// form.
inline std::string ReferenceMarks(const TemplateDefinition& d, const std::string& textMark, std::string& line) {
    const std::string idents = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
    // The blank on either side lets the neighbours of the first and last character be read without
    // special cases. Position p, counted from 1, is therefore line[p - 2]: in " IF " the keyword
    // starts at p = 2, which is line[0].
    const std::string s = " " + UpperCaseAnsi(line) + " ";
    const int len = static_cast<int>(s.size());
    // Mid(s, p, k) and InStr(from, s, x), 1-based; 0 when not found.
    auto mid = [&](int p, int k) -> std::string {
        if (p < 1 || p > len) return "";
        return s.substr(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(k));
    };
    auto instr = [&](int from, const std::string& x) -> int {
        const std::size_t at = s.find(x, static_cast<std::size_t>(from - 1));
        return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
    };
    auto isIdent = [&](const std::string& c) { return !c.empty() && idents.find(c) != std::string::npos; };
    auto isQuote = [&](int p) { return !mid(p, 1).empty() && d.QuoteChars.find(mid(p, 1)) != std::string::npos; };
    std::string m(static_cast<std::size_t>(len), '0');
    auto set = [&](int p, char c) { m[static_cast<std::size_t>(p - 1)] = c; };

    if (d.Punctuation)
        for (int p = 2; p <= len - 1; ++p)
            if (d.PunctuationChars.find(mid(p, 1)) != std::string::npos) set(p, '2');
    if (d.Brackets) {
        // Works on a copy in which each finished pair is blanked, so the last opening bracket left
        // is always the next to take. Inner pairs come first and are then covered by the outer
        // one: "(a(b))" ends as 344443.
        std::string w = s;
        for (std::size_t i = 0; i + 1 < d.BracketPairs.size(); i += 2) {
            const char open = d.BracketPairs[i], close = d.BracketPairs[i + 1];
            for (;;) {
                const std::size_t lo = w.rfind(open);
                const int o = lo == std::string::npos ? 0 : static_cast<int>(lo) + 1;
                int c = 0;
                if (o > 0) {
                    const std::size_t lc = w.find(close, static_cast<std::size_t>(o - 1));
                    c = lc == std::string::npos ? 0 : static_cast<int>(lc) + 1;
                }
                // Without a closing bracket c is 0 and the search ends for this kind of pair, so
                // in "(a)(" the open bracket at the end leaves everything unmarked.
                if (o == 0 || c < o) break;
                for (int p = o; p <= c; ++p) set(p, '4');
                set(o, '3');
                set(c, '3');
                w[static_cast<std::size_t>(o - 1)] = ' ';
                w[static_cast<std::size_t>(c - 1)] = ' ';
                if (o >= c) break;
            }
        }
    }
    if (d.Strings) {
        int q = 0;
        for (int p = 1; p <= len; ++p) {
            if (isQuote(p)) {
                set(p, '4');
                // An odd count means inside a string, whichever quote character opened it. The
                // quotes get 4 and the text between them 3, so "ab" with its quotes gives 4334.
                ++q;
            } else if (q % 2 == 1) {
                set(p, '3');
            }
        }
    }
    // Kept so that the comment pass can take back keyword corrections made inside a comment.
    const std::string before = line;
    if (d.KeywordLineCount > 0) {
        int p = 1, q = 0;
        while (p <= len - 1) {
            if (d.Strings && isQuote(p)) ++q;
            const unsigned char c = static_cast<unsigned char>(s[static_cast<std::size_t>(p - 1)]);
            const auto [first, last] = d.KeywordIndex[c];
            if (first != 0) {
                // The index gives the range of keywords for this first character. It is searched
                // from the end, and the first that fits is taken, so a later entry wins over an
                // earlier one.
                for (int j = last; j >= first; --j) {
                    const std::string& kw = d.Keywords[static_cast<std::size_t>(j)];
                    const int k = static_cast<int>(kw.size());
                    if (mid(p, k) != kw) continue;
                    const bool whole = !isIdent(mid(p - 1, 1)) && !isIdent(mid(p + k, 1));
                    if (d.WholeWords && !whole) continue;
                    if (q % 2 == 1) continue;
                    const std::string& form = d.KeywordForms[static_cast<std::size_t>(j)];
                    if (!form.empty() && whole)
                        for (int i = 0; i < k && i < static_cast<int>(form.size()); ++i)
                            line[static_cast<std::size_t>(p - 2 + i)] = form[static_cast<std::size_t>(i)];
                    for (int i = p; i <= p + k - 1; ++i) set(i, '1');
                    // Moves to the keyword's last character; the step below then goes on behind
                    // it, so no second keyword can start inside.
                    p = p + k - 1;
                    break;
                }
            }
            ++p;
        }
    }
    for (int t = 1; t <= d.CommentTypeCount; ++t) {
        const std::string& a = d.CommentStart[static_cast<std::size_t>(t)];
        const std::string& e = d.CommentEnd[static_cast<std::size_t>(t)];
        // A comment type counts only if its start, and its end if it has one, both occur in this
        // line.
        if (!(instr(1, a) > 0 && (e.empty() || instr(1, e) > 0))) continue;
        const int la = static_cast<int>(a.size()), le = static_cast<int>(e.size());
        int p = 0, q = 0, start = 0, end = 0;
        while (p <= len - 1) {
            ++p;
            if (isQuote(p)) ++q;
            if (mid(p, la) == a && q % 2 == 0) {
                start = p;
                if (e.empty()) {
                    end = len - 1;
                    p = len;
                } else {
                    p = p + la;
                }
            }
            if (start >= 1 && (e.empty() || mid(p, le) == e)) {
                if (!e.empty()) end = p + le - 1;
                for (int i = start; i <= end; ++i) {
                    set(i, '5');
                    if (i - 1 >= 1 && i - 1 <= static_cast<int>(line.size()))
                        line[static_cast<std::size_t>(i - 2)] = before[static_cast<std::size_t>(i - 2)];
                }
                start = 0;
                if (!e.empty()) p = p + le - 1;
            }
        }
    }
    const std::string mark = UpperCaseAnsi(textMark);
    // The search resumes one position further on, so overlapping hits are marked too: "aa" marks
    // all of "aaa".
    if (!mark.empty())
        for (int p = instr(1, mark); p > 0; p = p + 1 <= len ? instr(p + 1, mark) : 0)
            for (int i = p; i < p + static_cast<int>(mark.size()); ++i) set(i, '6');
    // Cuts off the marks of the two added blanks.
    return m.substr(1, line.size());
}

}  // namespace vrk::test
