#include "search/replace.h"

#include <algorithm>
#include <new>
#include <utility>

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
// Throws when memory is short, with the line (and its marks) as it was.
void ReplaceOccurrence(App& app, int L, int p) {
    TextStore& t = app.text;
    SearchState& s = app.search;
    const std::string& term = app.settings.SuchenNach;
    const std::string& with = app.settings.ErsetzenMit;
    const std::string& line = t.TextLines(L);
    const std::size_t at = static_cast<std::size_t>(p - 1);
    const std::size_t after = std::min(at + term.size(), line.size());
    // Built in room of its exact size: the line keeps no more than it needs.
    std::string replaced;
    replaced.reserve(at + with.size() + (line.size() - after));
    replaced.append(line, 0, at).append(with).append(line, after, std::string::npos);

    if (Len(replaced) <= t.LineWidth) {
        // The old line and marks stay at hand until the new marks are made.
        std::string oldMarks = KeptMarks(t, L);
        std::string old = line;
        const bool modified = t.TextModified;
        SetLine(t, L, std::move(replaced));
        try {
            MarkLine(app, L);
        } catch (const std::bad_alloc&) {
            SetLine(t, L, std::move(old));
            SetMarks(t, L, std::move(oldMarks));
            t.TextModified = modified;
            throw;
        }
        ++s.ReplaceCount;
    } else if (HasRoomForLine(t)) {
        const std::size_t width = static_cast<std::size_t>(t.LineWidth);
        std::string tail = replaced.substr(width);
        replaced.resize(width);
        std::string oldMarks = KeptMarks(t, L);
        std::string old = line;
        const bool modified = t.TextModified;
        InsertLines(t, L + 1, {std::move(tail)});
        SetLine(t, L, std::move(replaced));
        try {
            MarkLine(app, L);
            MarkLine(app, L + 1);
        } catch (const std::bad_alloc&) {
            DeleteLineQuiet(t, L + 1);
            SetLine(t, L, std::move(old));
            SetMarks(t, L, std::move(oldMarks));
            t.TextModified = modified;
            throw;
        }
        ++s.SearchEndLine;
        ++s.ReplaceCount;
    } else {
        ++s.RefusedCount;
    }
    s.SearchCol += Len(with) - 1;
    ClearBlockAndRepaint(app);
    t.TextModified = true;
}

// Memory ran out at the occurrence in line L: it and those after it stay.
void ReportReplaceStopped(App& app, int L) {
    const std::string n = std::to_string(L);
    ReportOutOfMemory(
        app, "Das Ersetzen endet in Zeile " + n + ": diese Fundstelle|und alle weiteren blieben unver\xE4ndert.",
        "Replacing stopped in line " + n + ": this occurrence|and all after it are left unchanged.");
}

}  // namespace

std::string ReplaceSummaryText(const App& app) {
    const SearchState& s = app.search;
    const std::string& term = app.settings.SuchenNach;
    const std::string& with = app.settings.ErsetzenMit;
    std::string text;
    // HitCount decides between the two texts, not ReplaceCount: hits that were all skipped still
    // give the second text, with 0 replacements.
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

namespace {

// Finds the next occurrence and replaces it as asked; false when there
// is none. Throws when memory is short, the occurrence not replaced.
bool ReplaceNext(App& app, bool ask, bool caseSensitive, bool& changed) {
    SearchState& s = app.search;
    const int p = FindNextOccurrence(app, caseSensitive);
    if (p == 0) return false;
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
    return true;
}

}  // namespace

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
    int stoppedAt = 0;  // the line where memory ran out
    while (found && !s.ReplaceAborted && s.SearchLine <= s.SearchEndLine) {
        try {
            found = ReplaceNext(app, ask, caseSensitive, changed);
        } catch (const std::bad_alloc&) {
            stoppedAt = s.SearchLine;
            break;
        }
    }
    if (stoppedAt > 0) {
        // This message ends the run: a summary would need memory again.
        CloseProgress(app);
        RepaintAll(app);
        ReportReplaceStopped(app, stoppedAt);
    } else if (!s.ReplaceAborted) {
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
