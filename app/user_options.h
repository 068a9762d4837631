// The user options: indentation, the line-end marks and their colour.
#pragma once

namespace vrk {

struct App;

// Ids of the user options dialog.
inline constexpr int UserOptionsDialogNumber = 4;
inline constexpr int IdAutoIndent = 400;      // Einrücken
inline constexpr int IdListIndent = 401;      // ListeEinrücken, enabled by 400
inline constexpr int IdShowLineEnds = 402;    // ZeilenEnden
inline constexpr int IdLineEndChar = 403;     // ZeilenEndenZeichen
inline constexpr int IdLineEndColourLabel = 404;
inline constexpr int IdLineEndColour = 405;   // Farbe_7

// Runs the dialog; OK stores the values in memory. The text area is
// repainted however it closes.
void OpenUserOptions(App& app);

}  // namespace vrk
