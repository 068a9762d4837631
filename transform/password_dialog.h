// The password dialog of the encryption commands.
#pragma once

#include <string>

namespace vrk {

struct App;

inline constexpr int PasswordDialogNumber = 40;
inline constexpr int IdPasswordPrompt = 4001;
inline constexpr int IdPasswordLabel = 4002;
inline constexpr int IdPasswordField = 4003;

// What counts of a password: DES uses 16 characters, XOR one; the field
// takes no more.
inline constexpr int DesPasswordChars = 16;
inline constexpr int XorPasswordChars = 1;

// The dialog titled for encrypting or decrypting; the field masked unless
// the setting Sternchen is on. Returns the entry without leading and
// trailing blanks, "" when cancelled. The field is emptied before the
// dialog closes.
std::string AskPassword(App& app, bool encrypt, int maxChars);
// For encrypting: the password, then the same dialog again to confirm
// it. Passwords that differ are reported and give "", as a cancel does.
std::string AskNewPassword(App& app, int maxChars);

}  // namespace vrk
