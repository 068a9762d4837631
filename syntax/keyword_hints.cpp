/*
 * Offers the template keywords that match the letters before the caret in one list box, which is
 * created once and then only filled, moved, shown or hidden. ShowKeywordHints collects the matches
 * in app.syntax and sets HintsShown and CompletionListShown together. Other code may clear the
 * second flag alone; SyncKeywordHints takes that difference as the order to hide the box.
 */
#include "syntax/keyword_hints.h"

#include <algorithm>

#include "app/app.h"
#include "app/status_line.h"
#include "syntax/templates.h"
#include "text/ansi_case.h"

namespace vrk {

namespace {

constexpr int ListSize = 200;

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// Digits end a word: in "x2wri" only "wri" is taken.
bool IsWordPart(char c) {
    const char u = UpperCaseAnsi(std::string(1, c))[0];
    return IsLetter(u) || u == '_' || u == '$' || u == '!';
}

}  // namespace

void CreateKeywordHintList(App& app) {
    // The flag makes a repeated call harmless, so ShowKeywordHints can call this each time.
    if (app.syntax.HintListCreated || !app.mainWnd) return;
    app.host.CreateControls(app.mainWnd,
                            {MakeControl(KeywordHintListId, ControlClass::ListBox, "",
                                         Rect::At(0, 0, ListSize, ListSize),
                                         StyleHidden | StyleSorted | StyleVScroll | StyleBorder)});
    app.syntax.HintListCreated = true;
}

void HideKeywordHints(App& app) {
    SyntaxState& s = app.syntax;
    app.mainWindow.CompletionListShown = false;
    if (!s.HintsShown) return;
    s.HintsShown = false;
    if (app.mainWnd) app.host.WindowControls(app.mainWnd).Show(KeywordHintListId, false);
}

void SyncKeywordHints(App& app) {
    if (app.syntax.HintsShown && !app.mainWindow.CompletionListShown) HideKeywordHints(app);
}

void ShowKeywordHints(App& app) {
    if (!HighlightingActive(app)) return;
    SetStatusText(app, "");
    HideKeywordHints(app);
    const TextStore& t = app.text;
    const std::string& line = t.TextLines(t.CursorLine);
    // The caret may stand beyond the end of the line, so the start is cut to the line's length.
    int from = std::min(t.CursorCol - 1, static_cast<int>(line.size()));
    const int end = from;
    while (from > 0 && IsWordPart(line[static_cast<std::size_t>(from - 1)])) --from;
    if (from == end) {
        SetStatusText(app, "Kein Schl\xFCsselwort");
        return;
    }
    std::string w = UpperCaseAnsi(line.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(end - from)));
    // One leading sign is dropped, so "$IF" looks for "IF"; a lone "$" leaves an empty prefix,
    // which matches every keyword.
    if (!IsLetter(w[0])) w.erase(0, 1);

    SyntaxState& s = app.syntax;
    const TemplateDefinition& d = s.Template;
    s.HintItems.clear();
    for (int j = d.FirstKeyword; j <= d.KeywordCount; ++j) {
        const std::string& kw = d.Keywords[static_cast<std::size_t>(j)];
        // The second test skips the keyword's first character, so "IF" also finds "$IFDEF".
        // compare throws when its start lies past the end, hence the check for an empty keyword.
        if (kw.rfind(w, 0) == 0 || (!kw.empty() && kw.compare(1, w.size(), w) == 0)) {
            // A keyword without a preferred form shows itself.
            const std::string& form = d.KeywordForms[static_cast<std::size_t>(j)];
            s.HintItems.push_back(form.empty() ? kw : form);
        }
    }
    const int half = t.VisibleLines / 2;
    s.HintX = (t.CursorScreenCol - 1) * app.view.CharWidth;
    // In the lower half the list ends at the bottom of the caret's row: row 20 with 16-pixel lines
    // gives 320 - 200 = 120.
    s.HintY = t.CursorRow > half ? t.CursorRow * app.view.LineHeight - ListSize
                                 : (t.CursorRow + 2) * app.view.LineHeight;
    CreateKeywordHintList(app);
    Controls& c = app.host.WindowControls(app.mainWnd);
    c.ClearItems(KeywordHintListId);
    for (const std::string& item : s.HintItems) c.AddItem(KeywordHintListId, item);
    c.MoveControl(KeywordHintListId, Rect::At(s.HintX, s.HintY, ListSize, ListSize));
    c.Show(KeywordHintListId, true);
    s.HintsShown = true;
    app.mainWindow.CompletionListShown = true;
}

}  // namespace vrk
