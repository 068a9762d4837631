// The status line's message field.
#pragma once

#include <string>

namespace vrk {

struct App;

struct StatusLineState {
    std::string MessageText;   // the message field
    std::string PositionText;  // the cursor position field
};

// Replaces the text of the message field; "" clears it.
void SetStatusText(App& app, const std::string& text);

}  // namespace vrk
