/*
 * Toggles comment markers on the block's lines. ToggleComments takes the markers from the active
 * template and passes them to ToggleCommentsWith, which runs ToggleLines through RunOnBlock.
 */
#include "transform/comment_toggle.h"

#include "app/app.h"
#include "syntax/line_marks.h"
#include "text/text_store.h"
#include "transform/block_frame.h"

namespace vrk {

namespace {

bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

// The size test comes first because the unsigned subtraction would wrap for a line shorter than
// the marker.
bool EndsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

bool ToggleLines(App& app, const CommentMarkers& m) {
    if (m.typeCount == 0) return false;
    TextStore& t = app.text;
    const int first = t.BlockStartLine;
    const int last = LastBlockLine(t);
    if (first > last) return true;
    // Decided once, before the loop rewrites this line, so all lines go the same way.
    const bool uncomment = StartsWith(t.TextLines(first), m.start);
    for (int n = first; n <= last; ++n) {
        std::string line = t.TextLines(n);
        if (uncomment) {
            if (StartsWith(line, m.start)) line.erase(0, m.start.size());
            if (!m.end.empty() && EndsWith(line, m.end)) line.erase(line.size() - m.end.size());
        } else {
            if (!StartsWith(line, m.start)) line.insert(0, m.start);
            if (!m.end.empty() && !EndsWith(line, m.end)) line += m.end;
        }
        SetLine(t, n, std::move(line));
        MarkLine(app, n);
    }
    GoToBlockStart(app);
    return true;
}

}  // namespace

CommentMarkers ActiveCommentMarkers(const App& app) {
    const TemplateDefinition& d = app.syntax.Template;
    CommentMarkers m;
    m.typeCount = d.CommentTypeCount;
    // Comment types count from 1, so entry 1 is read only when there is one.
    if (m.typeCount > 0) {
        m.start = d.CommentStart[1];
        m.end = d.CommentEnd[1];
    }
    return m;
}

void ToggleComments(App& app) { ToggleCommentsWith(app, ActiveCommentMarkers(app)); }

void ToggleCommentsWith(App& app, const CommentMarkers& markers) {
    RunOnBlock(app, [&](App& a) { return ToggleLines(a, markers); });
}

}  // namespace vrk
