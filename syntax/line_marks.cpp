#include "syntax/line_marks.h"

#include <array>
#include <cstring>
#include <vector>

#include "app/app.h"
#include "app/message_dialog.h"
#include "files/long_lines.h"
#include "syntax/templates.h"
#include "text/ansi_case.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk {

namespace {

using CharSet = std::array<bool, 256>;

CharSet SetOf(const std::string& chars) {
    CharSet set{};
    for (const char c : chars) set[static_cast<unsigned char>(c)] = true;
    return set;
}

// Word characters are the ASCII letters, digits and the underscore, so an umlaut next to a keyword
// counts as a word boundary.
const CharSet& IdentifierChars() {
    static const CharSet set =
        SetOf("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_");
    return set;
}

unsigned char At(const std::string& s, int p) { return static_cast<unsigned char>(s[static_cast<std::size_t>(p)]); }

// Whether word stands in s at the 1-based position p (s holds one
// sentinel before position 1 and after the last position len).
bool StandsAt(const std::string& s, int len, int p, const std::string& word) {
    const int k = static_cast<int>(word.size());
    if (k == 0 || p < 1 || p + k - 1 > len) return false;
    // Words are short and most differ early: compared here, not by a call.
    const char* at = s.data() + p;
    for (int i = 0; i < k; ++i)
        if (at[i] != word[static_cast<std::size_t>(i)]) return false;
    return true;
}

// The upper-case form of every byte, as UpperCaseAnsi gives it.
const std::array<char, 256>& UpperCaseBytes() {
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = UpperCaseAnsi(std::string(1, static_cast<char>(c)))[0];
        return t;
    }();
    return table;
}

// Whether the character stands in w at one of the positions 1..len.
bool Holds(const std::string& w, int len, char ch) {
    return len > 0 && std::memchr(w.data() + 1, ch, static_cast<std::size_t>(len)) != nullptr;
}

// What the bracket pass of one line reuses from pair to pair.
struct PairWork {
    std::vector<int> closes;
    std::vector<std::pair<int, int>> pairs;  // found right to left
};

// The bracket pass for one pair on the work copy W: the last opening
// bracket is matched with the first closing one after it, both blanked
// in W, until an opening bracket has no closing one after it. Only the
// outermost pairs of a nest keep "3" at their ends; everything between
// a pair is "4".
void MarkPair(std::string& w, int len, std::string& m, char open, char close, PairWork& work) {
    // Without both brackets in the line there is no pair to find.
    if (!Holds(w, len, open) || !Holds(w, len, close)) return;
    if (open == close || open == ' ' || close == ' ') {
        // Pairs the scan below cannot stand for: taken one match at a time.
        for (;;) {
            int o = 0, c = 0;
            for (int i = len; i >= 1; --i)
                if (w[static_cast<std::size_t>(i)] == open) {
                    o = i;
                    break;
                }
            if (o == 0) return;
            for (int i = o; i <= len; ++i)
                if (w[static_cast<std::size_t>(i)] == close) {
                    c = i;
                    break;
                }
            if (c < o) return;
            for (int i = o; i <= c; ++i) m[static_cast<std::size_t>(i)] = '4';
            m[static_cast<std::size_t>(o)] = m[static_cast<std::size_t>(c)] = '3';
            w[static_cast<std::size_t>(o)] = w[static_cast<std::size_t>(c)] = ' ';
            if (o >= c) return;
        }
    }
    std::vector<int>& closes = work.closes;
    std::vector<std::pair<int, int>>& pairs = work.pairs;
    closes.clear();
    pairs.clear();
    for (int i = len; i >= 1; --i) {
        const char ch = w[static_cast<std::size_t>(i)];
        if (ch == close) {
            closes.push_back(i);
        } else if (ch == open) {
            if (closes.empty()) break;
            const int c = closes.back();
            closes.pop_back();
            pairs.emplace_back(i, c);
            w[static_cast<std::size_t>(i)] = w[static_cast<std::size_t>(c)] = ' ';
        }
    }
    int reach = 0;
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        const auto [o, c] = *it;
        if (o < reach) continue;  // inside a pair already painted
        for (int i = o + 1; i < c; ++i) m[static_cast<std::size_t>(i)] = '4';
        m[static_cast<std::size_t>(o)] = m[static_cast<std::size_t>(c)] = '3';
        reach = c;
    }
}

// The marks of the line; with `corrected`, also the line with the
// keyword forms written into it (the marks are those of the line as
// given either way).
std::string Scan(const TemplateDefinition& d, const std::string& textMark, const std::string& line, int caretCol,
                 std::string* corrected, bool* deferred) {
    if (deferred) *deferred = false;
    if (corrected) *corrected = line;
    const int n = static_cast<int>(line.size());
    const int len = n + 2;
    // S: the upper-case line between two blanks at positions 1..len, with
    // a sentinel before and after; M: one digit per position of S.
    std::string s(static_cast<std::size_t>(len) + 2, '\0');
    s[1] = ' ';
    const std::array<char, 256>& upper = UpperCaseBytes();
    for (int i = 0; i < n; ++i)
        s[static_cast<std::size_t>(i) + 2] = upper[static_cast<unsigned char>(line[static_cast<std::size_t>(i)])];
    s[static_cast<std::size_t>(len)] = ' ';
    std::string m(static_cast<std::size_t>(len) + 2, '0');

    if (d.Punctuation) {
        const CharSet punct = SetOf(d.PunctuationChars);
        for (int p = 2; p <= len - 1; ++p)
            if (punct[At(s, p)]) m[static_cast<std::size_t>(p)] = '2';
    }
    if (d.Brackets) {
        std::string w = s;
        PairWork work;
        for (std::size_t i = 0; i + 1 < d.BracketPairs.size(); i += 2)
            MarkPair(w, len, m, d.BracketPairs[i], d.BracketPairs[i + 1], work);
    }
    const CharSet quotes = SetOf(d.QuoteChars);
    if (d.Strings) {
        int q = 0;
        for (int p = 1; p <= len; ++p) {
            if (quotes[At(s, p)]) {
                m[static_cast<std::size_t>(p)] = '4';
                ++q;
            } else if (q % 2 == 1) {
                m[static_cast<std::size_t>(p)] = '3';
            }
        }
    }
    if (d.KeywordLineCount > 0) {
        const CharSet& ident = IdentifierChars();
        int q = 0;
        for (int p = 1; p <= len - 1; ++p) {
            if (d.Strings && quotes[At(s, p)]) ++q;
            const auto [first, last] = d.KeywordIndex[At(s, p)];
            if (first == 0) continue;
            const bool freeBefore = !ident[At(s, p - 1)];
            if (d.WholeWords && !freeBefore) continue;  // no keyword can count here
            for (int j = last; j >= first; --j) {
                const std::string& kw = d.Keywords[static_cast<std::size_t>(j)];
                if (!StandsAt(s, len, p, kw)) continue;
                const int k = static_cast<int>(kw.size());
                const bool whole = freeBefore && !ident[At(s, p + k)];
                if (d.WholeWords && !whole) continue;
                if (q % 2 == 1) continue;
                const std::string& form = d.KeywordForms[static_cast<std::size_t>(j)];
                if (corrected && !form.empty() && whole) {
                    if (caretCol > 0 && p - 1 + k == caretCol) {
                        if (deferred) *deferred = true;
                    } else {
                        const std::size_t count = std::min(static_cast<std::size_t>(k), form.size());
                        corrected->replace(static_cast<std::size_t>(p - 2), count, form, 0, count);
                    }
                }
                std::memset(m.data() + p, '1', static_cast<std::size_t>(k));
                p += k - 1;
                break;
            }
        }
    }
    for (int t = 1; t <= d.CommentTypeCount; ++t) {
        const std::string& a = d.CommentStart[static_cast<std::size_t>(t)];
        const std::string& e = d.CommentEnd[static_cast<std::size_t>(t)];
        if (a.empty() || s.find(a) == std::string::npos) continue;
        if (!e.empty() && s.find(e) == std::string::npos) continue;
        const int la = static_cast<int>(a.size()), le = static_cast<int>(e.size());
        int p = 0, q = 0, start = 0, end = 0;
        while (p <= len - 1) {
            ++p;
            if (quotes[At(s, p)]) ++q;
            if (q % 2 == 0 && StandsAt(s, len, p, a)) {
                start = p;
                if (e.empty()) {
                    end = len - 1;
                    p = len;
                } else {
                    p += la;
                }
            }
            if (start >= 1 && (e.empty() || StandsAt(s, len, p, e))) {
                if (!e.empty()) end = p + le - 1;
                std::memset(m.data() + start, '5', static_cast<std::size_t>(end - start + 1));
                // Corrections never reach into a comment.
                if (corrected)
                    for (int i = std::max(start, 2); i <= std::min(end, n + 1); ++i)
                        (*corrected)[static_cast<std::size_t>(i - 2)] = line[static_cast<std::size_t>(i - 2)];
                start = 0;
                if (!e.empty()) p += le - 1;
            }
        }
    }
    if (!textMark.empty()) {
        const std::string mark = UpperCaseAnsi(textMark);
        for (std::size_t at = s.find(mark, 1); at != std::string::npos && static_cast<int>(at) <= len;
             at = s.find(mark, at + 1))
            std::memset(m.data() + at, '6', mark.size());
    }
    m.erase(0, 2);
    m.resize(static_cast<std::size_t>(n));
    return m;
}

}  // namespace

std::string ComputeMarks(const TemplateDefinition& tpl, const std::string& textMark, const std::string& line) {
    return Scan(tpl, textMark, line, 0, nullptr, nullptr);
}

MarkedLine MarkAndCorrect(const TemplateDefinition& tpl, const std::string& textMark, const std::string& line,
                          int caretCol) {
    MarkedLine out;
    out.marks = Scan(tpl, textMark, line, caretCol, &out.text, &out.deferred);
    return out;
}

namespace {

// caret: the caret's column when line n is the one being typed, else 0.
void MarkOne(App& app, int n, int caret) {
    TextStore& t = app.text;
    // A line beyond the text is "" with no marks.
    if (n < 1 || n > t.LineCount()) return;
    const std::string& line = t.TextLines(n);
    if (!HighlightingActive(app)) {
        SetMarks(t, n, {});  // all "0"
        return;
    }
    SyntaxState& s = app.syntax;
    MarkedLine marked = MarkAndCorrect(s.Template, app.settings.TextMarke, line, caret);
    // The forms go in as autocorrection: the text counts as unchanged.
    SetLine(t, n, std::move(marked.text), LineChange::Autocorrection);
    SetMarks(t, n, std::move(marked.marks));
    const bool deferred = marked.deferred;
    if (deferred) {
        s.DeferredLine = n;
        s.DeferredCol = t.CursorCol;
    } else if (s.DeferredLine == n) {
        s.DeferredLine = 0;
    }
    if (n == s.WatchedLine) s.WatchedText = line;
}

// Every line with the progress window: marked, or set to plain text.
void ForAllLines(App& app, const std::string& text, bool mark) {
    TextStore& t = app.text;
    OpenProgressNearWindow(app, app.Tr("Syntax-Markierung", "Syntax-marks"));
    SetProgressTitle(app, text);
    for (int i = 1; i <= t.LineCount(); ++i) {
        ShowProgressPercent(app, i, t.LineCount());
        if (mark)
            MarkOne(app, i, 0);  // the whole text: no line is being typed
        else
            SetMarks(t, i, {});  // all "0"
    }
    CloseProgress(app);
    RepaintAll(app);
}

}  // namespace

void MarkLine(App& app, int n) {
    const TextStore& t = app.text;
    MarkOne(app, n, n == t.CursorLine ? t.CursorCol : 0);
}

void MarkAllLines(App& app) {
    // ForAllLines passes no caret column, so nothing is deferred in this run and an older deferral
    // is void.
    app.syntax.DeferredLine = 0;
    ForAllLines(app, app.Tr("Analysiere Schl\xFCsselw\xF6rter...", "Analizing keywords..."), true);
}

void ClearAllMarks(App& app) {
    app.syntax.DeferredLine = 0;
    ForAllLines(app, app.Tr("L\xF6sche Schl\xFCsselw\xF6rter...", "Deleting keywords..."), false);
}

void MarkLineLeftByCaret(App& app) {
    TextStore& t = app.text;
    SyntaxState& s = app.syntax;
    bool repaint = false;
    if (s.DeferredLine != 0 && (s.DeferredLine != t.CursorLine || s.DeferredCol != t.CursorCol)) {
        const int line = s.DeferredLine;
        s.DeferredLine = 0;
        if (line <= t.LineCount()) {
            MarkLine(app, line);
            repaint = true;
        }
    }
    if (t.CursorLine != s.WatchedLine) {
        if (!app.settings.ParseOnTheFly && s.WatchedLine >= 1 && s.WatchedLine <= t.LineCount() &&
            t.TextLines(s.WatchedLine) != s.WatchedText) {
            MarkLine(app, s.WatchedLine);
            repaint = true;
        }
        s.WatchedLine = t.CursorLine;
        s.WatchedText = t.CursorLine >= 1 && t.CursorLine <= t.MaxLines()
                            ? t.TextLines(t.CursorLine)
                            : std::string();
    }
    if (repaint) RepaintAll(app);
}

}  // namespace vrk
