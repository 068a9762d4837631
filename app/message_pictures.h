// The pictures of the message dialog and the alert box, drawn in code:
// one 48 x 48 square each.
#pragma once

#include "platform/canvas.h"

namespace vrk {

enum class MessagePicture {
    Warning = 1,      // yellow triangle, red exclamation mark
    Question = 2,     // yellow speech bubble, question mark
    Error = 3,        // red disc, yellow cross
    Information = 4,  // blue speech bubble, "i"
    ProgramIcon = 5,  // the "VRK" emblem
    Pause = 6,        // dark blue dots: shown while the picture rests
};

inline constexpr int MessagePictureSize = 48;

// Draws the picture into the 48 x 48 square whose top-left corner is origin.
void DrawMessagePicture(Canvas& canvas, MessagePicture picture, Point origin = {});

}  // namespace vrk
