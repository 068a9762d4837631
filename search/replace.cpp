#include "search/replace.h"

#include "app/app.h"
#include "app/menu_state.h"
#include "app/message_dialog.h"
#include "search/finders.h"
#include "search/search_next.h"
#include "syntax/line_marks.h"
#include "text/block.h"
#include "text/caret.h"
#include "text/cursor_moves.h"
#include "text/editor_view.h"
#include "text/string_helpers.h"
#include "text/text_store.h"

namespace vrk {

namespace {

// Puts the replacement in place of the block's occurrence in line L:
// within the line width, or split hard at the width onto a new line
// below, or not at all when the store has no line left.
void ReplaceOccurrence(App& app, int L, int p) {
    TextStore& t = app.text;
    SearchState& s = app.search;
    const std::string& term = app.settings.SuchenNach;
    const std::string& with = app.settings.ErsetzenMit;
    const std::string& line = t.TextLines(L);
    std::string replaced = line.substr(0, static_cast<std::size_t>(p - 1)) + with;
    const std::size_t after = static_cast<std::size_t>(p - 1) + term.size();
    if (after < line.size()) replaced.append(line, after, std::string::npos);

    if (Len(replaced) <= t.LineWidth) {
        SetLine(t, L, std::move(replaced));
        MarkLine(app, L);
        ++s.ReplaceCount;
    } else if (HasRoomForLine(t)) {
        const std::size_t width = static_cast<std::size_t>(t.LineWidth);
        InsertLines(t, L + 1, {replaced.substr(width)});
        ++s.SearchEndLine;
        replaced.resize(width);
        SetLine(t, L, std::move(replaced));
        MarkLine(app, L);
        MarkLine(app, L + 1);
        ++s.ReplaceCount;
    } else {
        ++s.RefusedCount;
    }
    s.SearchCol += Len(with) - 1;
    ClearBlockAndRepaint(app);
    t.TextModified = true;
}

}  // namespace

std::string ReplaceSummaryText(const App& app) {
    const SearchState& s = app.search;
    const std::string& term = app.settings.SuchenNach;
    const std::string& with = app.settings.ErsetzenMit;
    std::string text;
    if (s.HitCount == 0) {
        text = app.Tr("Der gesuchte Text|<" + term + ">|wurde \xFC""berhaupt nicht gefunden!|Es wurden keine Ersetzungen vorgenommen.",
                      "The text|<" + term + ">|was not found at all!|No replacements have been done.");
    } else {
        const std::string hits = std::to_string(s.HitCount);
        const std::string done = std::to_string(s.ReplaceCount);
        text = app.Tr("Der Text <" + term + ">|wurde insgesamt " + hits + " mal gefunden!|Davon wurden " + done +
                          " Fundstellen durch|<" + with + "> ersetzt.",
                      "The text <" + term + ">|was found " + hits + " times.|It was replaced " + done +
                          " times by|<" + with + ">.");
    }
    if (s.RefusedCount > 0) {
        const std::string refused = std::to_string(s.RefusedCount);
        text += app.Tr("|" + refused + " Ausdr\xFC""cke wurden nicht ersetzt, da kein Zeilenspeicher mehr|frei ist.",
                       "|" + refused + " times no replacements were made because line-space was full.");
    }
    return text;
}

void ReplaceRun(App& app) {
    TextStore& t = app.text;
    SearchState& s = app.search;
    const bool ask = app.settings.SofortErsetzen;
    const bool caseSensitive = app.settings.GrossKlein;
    const int linesBefore = t.LineCount();
    bool changed = false;
    if (!ask) {
        const Rect main = app.host.WindowRect(app.mainWnd);
        OpenProgress(app, main.left + 50, main.top + 50, app.Tr("Suchen und Ersetzen", "Search and replace"));
        SetProgressTitle(app, app.Tr("Suche und Ersetze Fundstellen...", "Processing..."));
    }
    s.ReplaceAborted = false;

    bool found = true;
    while (found && !s.ReplaceAborted && s.SearchLine <= s.SearchEndLine) {
        const int p = FindNextOccurrence(app, caseSensitive);
        found = p != 0;
        if (!found) break;
        const int L = s.SearchLine;
        if (!ask && s.SearchEndLine > 0)
            SetProgressValue(app, "Bisher: ", static_cast<int>(static_cast<long long>(L) * 100 / s.SearchEndLine));
        TakeHit(app, p);
        s.Answer = 1;
        if (ask) {
            ShowFoundLine(app, L);
            RefreshMenuState(app);
            RepaintAll(app);
            const std::string& term = app.settings.SuchenNach;
            const std::string& with = app.settings.ErsetzenMit;
            s.Answer = ShowMessage(app, MessageKind::Question, app.Tr("Suchen und Ersetzen", "Search and replace"),
                                   app.Tr("M\xF6""chten Sie dieses Vorkommen von|<" + term + ">|durch|<" + with +
                                              ">|ersetzen?",
                                          "Do you want to replace|<" + term + ">|with|<" + with + ">|here?"),
                                   "", "&Ja|&Nein|&Abbruch");
        }
        if (s.Answer == 1) {
            ReplaceOccurrence(app, L, p);
            changed = true;
        } else if (s.Answer == 3) {
            s.SearchCol += Len(app.settings.ErsetzenMit) - 1;
            s.ReplaceAborted = true;
        }
        // Skipping (and a question closed without an answer) goes on one
        // column after the occurrence's start.
    }
    if (!s.ReplaceAborted) {
        CloseProgress(app);
        RepaintAll(app);
        ShowMessage(app, MessageKind::Information, "Meldung", ReplaceSummaryText(app), "", "&OK");
    }
    if (changed) {
        // Lines grew and the text may have gained lines: the scroll ranges
        // and the position field follow.
        RecomputeLongestLine(app);
        if (t.LineCount() != linesBefore) UpdateCaret(app);
    }
    RepaintAll(app);

    if (!ask) CloseProgress(app);
    if (t.TextModified) RefreshMenuState(app);
}

}  // namespace vrk
