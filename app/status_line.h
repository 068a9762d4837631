// The status line along the bottom of the main window (message field,
// position field, clock), and the state of the toolbar and quick info
// that frame the text area with it.
#pragma once

#include <string>

#include "app/status_line_state.h"
#include "platform/host.h"
#include "platform/types.h"

namespace vrk {

struct App;

// Control ids of the status line's fields.
inline constexpr int StatusTextField = 901;
inline constexpr int PositionField = 904;
inline constexpr int ClockField = 907;
// The line-width marker, a control of the main window.
inline constexpr int LineWidthMarker = 920;
// The status line's minute timer that sets the clock.
inline constexpr int ClockTimerId = 2;

// HoveredControl before the first check: stands for the main window, which
// is no toolbar control, so that the first check always counts as a change.
inline constexpr int HoveredMainWindow = -1;

// Creates the status line with its fields and white lines, the line-width
// marker, and starts the clock timer.
void CreateStatusLine(App& app);
// Places the status line along the bottom of the main window's client area.
void PlaceStatusLine(App& app);
// Replaces the text of the message field; "" clears it.
void SetStatusText(App& app, const std::string& text);
// Replaces the text of the position field.
void SetPositionText(App& app, const std::string& text);
// "DD.MM / HH:MM", e.g. "24.12 / 18:05".
std::string ClockText(const DateTime& now);
// The procedure of the status-line window.
int StatusLineProc(App& app, const Message& msg);

}  // namespace vrk
