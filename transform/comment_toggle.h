// Commenting block lines out and in with the first comment type of the
// active syntax template.
#pragma once

#include <string>

namespace vrk {

struct App;

// The comment markers a template gives (held in upper case, as the
// template reader leaves them); typeCount 0: the template defines none.
struct CommentMarkers {
    int typeCount = 0;
    std::string start;  // of comment type 1
    std::string end;    // of comment type 1; "" runs to the line end
};

// The markers of comment type 1 of the active template.
CommentMarkers ActiveCommentMarkers(const App& app);

// Item Q and Ctrl+K, inside the block frame: with the active template's
// markers.
void ToggleComments(App& app);
// The same with the markers given. Without a comment type nothing
// changes (not even the modified state). When the first block line begins
// with the start marker, every line loses a leading start marker and a
// trailing end marker; otherwise every line gets the start marker in
// front and the end marker behind, unless it has them already. The
// markers go at column 1 and at the line end, not at the indentation.
void ToggleCommentsWith(App& app, const CommentMarkers& markers);

}  // namespace vrk
