// The about box: the program's emblems, name, version and notice.
#pragma once

#include "platform/canvas.h"

namespace vrk {

struct App;

inline constexpr int AboutDialogNumber = 2;
inline constexpr int IdAboutIconFirst = 100;  // .. 105: the six emblems
inline constexpr int IdAboutVersion = 110;
inline constexpr int IdAboutNoticeFirst = 111;  // .. 116

// The program's three icons (101..103), each 32 x 32 pixels from origin.
void DrawProgramIcon(Canvas& canvas, int icon, Point origin = {});

// Modal; returns when the box is closed. The title is the same in both
// languages.
void ShowAbout(App& app);

}  // namespace vrk
