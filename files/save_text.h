// Saving the text under its file name.
#pragma once

namespace vrk {

struct App;

// Writes every line followed by CR LF to CurrentFileName; clears
// TextModified and EditCount when the file was written. False when
// nothing was saved: the text has no file name yet (choosing one comes
// with "save as"), or writing failed (the error is shown).
// This is the basic form: backups and the syntax marks file come with the
// full saving.
bool SaveText(App& app);

}  // namespace vrk
