// The toolbar along the top of the main window: sixteen owner-drawn
// picture buttons that forward their commands to the main window, and the
// two drop-down lists of the clipbooks.
#pragma once

#include <array>

#include "platform/message.h"

namespace vrk {

struct App;
class Canvas;

inline constexpr int FirstToolbarButton = 801;
inline constexpr int LastToolbarButton = 816;
inline constexpr int ClipbookList = 817;       // the clipbooks by title
inline constexpr int ClipbookEntryList = 818;  // the entries of the active clipbook
inline constexpr int ToolbarButtonWidth = 22;
inline constexpr int ToolbarButtonHeight = 20;
// The toolbar's once-a-second timer of the quick-info check.
inline constexpr int QuickInfoTimerId = 1;

struct ToolbarButton {
    int id;
    int x;
    const char* caption;  // the quick-info text, German only, with its leading blank
};

inline constexpr std::array<ToolbarButton, 16> ToolbarButtons{{
    {801, 5, " Neuen Text anlegen"},
    {802, 27, " Bestehenden Text Laden (F3)"},
    {803, 49, " Aktuellen Text Sichern (F2)"},
    {804, 71, " Aktuellen Text Drucken"},
    {805, 101, " Aktuellen Block Ausschneiden (^X)"},
    {806, 123, " Aktuellen Block Kopieren (^C)"},
    {807, 145, " Block vom Clipboard Einf\xFC" "gen (^P)"},
    {808, 175, " Suchen von Textbegriffen (^S)"},
    {809, 197, " Weitersuchen von Textbegriffen (^W)"},
    {810, 219, " Ersetzen von Textbegriffen (^E)"},
    {811, 241, " N\xE4" "chsten Textbegriff Ersetzen (^N)"},
    {812, 271, " Text compilieren"},
    {813, 293, " Fehlerprotokoll zeigen"},
    {814, 315, " Ergebnisdatei starten"},
    {815, 345, " Hilfe zu VRK (F1)"},
    {816, 375, " Ende von VRK (Alt-F4)"},
}};

// Creates the toolbar with its buttons and lists and starts the
// once-a-second quick-info check.
void CreateToolbar(App& app);
// The procedure of the toolbar window.
int ToolbarProc(App& app, const Message& msg);
// Paints button id (801..816) onto its 22 x 20 canvas, raised or pressed.
void DrawToolbarButton(Canvas& canvas, int id, bool pressed);

// Shows or hides a button (801..816); a hidden button leaves its place empty.
void ShowToolbarButton(App& app, int id, bool shown);
bool ToolbarButtonShown(const App& app, int id);

// Shutdown: the timers of the toolbar and the status line stop; the quick
// info, the toolbar and the status line go, in that order.
void KillToolbarTimers(App& app);
void DestroyToolbarWindows(App& app);

}  // namespace vrk
