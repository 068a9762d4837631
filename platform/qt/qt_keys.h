// Keys between Qt and the Windows virtual-key codes the editor expects.
#pragma once

#include <Qt>
#include <QString>

namespace vrk {

// A virtual-key code that no Qt key stands for travels in a key event as
// this base plus the code (a range of values Qt leaves unused).
inline constexpr int RawVirtualKeyBase = 0x01FE0000;

// The virtual-key code of a Qt key (0 when it has none). Keypad keys
// (KeypadModifier) give the numeric-pad codes; shifted symbols give the
// code of the key that carries them on a US keyboard.
int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers mods);

// The virtual-key code of a key event: the key's own code, else the code
// of the key that types the event's single character (a letter its
// letter key, a digit its digit key, a small umlaut its umlaut key), as a keyboard
// layout the host has no table for, or a typed character without a key,
// still comes from some key; 0 when neither gives one.
int VirtualKeyOfEvent(int qtKey, Qt::KeyboardModifiers mods, const QString& text);

// The Qt key for a virtual-key code (0 when there is none).
int QtKeyFromVirtual(int vk);

// The character code the key itself types regardless of the layout:
// 13 Enter, 9 Tab, 8 Backspace, 27 Escape; -1 for all other keys.
int FixedKeyChar(int qtKey);

// The text a US keyboard sends with the key (what a real key press
// carries in its event): letters by Shift, digits, Space, the fixed
// control characters; Ctrl with a letter gives the control character.
QString KeyEventText(int qtKey, Qt::KeyboardModifiers mods);

// The key named in a script ("A", "7", "F5", "PageUp", "Enter", ... or a
// virtual-key code 1..255 of one to three digits, where a single digit is
// the digit's own key and "07" the code 7); 0 when the name is unknown.
// keypad: the key sits on the numeric pad (codes 0x60..0x6F).
int QtKeyFromName(const QString& name, bool& keypad);

}  // namespace vrk
