// The shortcut texts: the five phrases of F5..F9 and the generated texts
// (date, time, weekday, user), typed at the cursor through the typing
// path, and the dialog that edits the phrases.
#pragma once

#include <string>

namespace vrk {

struct App;

// Ids of the phrase dialog.
inline constexpr int PhraseDialogNumber = 3;
inline constexpr int IdPhraseKeyLabel = 300;
inline constexpr int IdPhraseKeyList = 301;
inline constexpr int IdPhraseTextLabel = 303;
inline constexpr int IdPhraseText = 304;

// The characters phrase s types: a final "^" becomes Enter (13); other
// control bytes (below 32, and 127) are left out, so a hand-edited
// settings file cannot make a phrase delete text.
std::string PhraseKeystrokes(const std::string& s);
// Types phrase n (1..5) at the cursor, replacing a marked block; then
// refreshes the menu state (also for other n).
void InsertPhrase(App& app, int n);

// The generated text of kind 1 date "DD.MM.YYYY", 2 time "HH:MM:SS",
// 3 the German weekday, 4 company + " / " + user; "" for other kinds.
std::string InfoText(const App& app, int kind);
// Types InfoText and a blank, replacing a marked block; nothing for "".
void InsertInfo(App& app, int kind);

// With showDialog, runs the phrase dialog (every change stays, however it
// closes); in both cases the captions of the phrase items are rebuilt.
void EditPhrases(App& app, bool showDialog);

}  // namespace vrk
