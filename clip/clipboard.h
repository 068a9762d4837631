// Cut, Copy and Paste of the marked block. Two clipboards: the program's
// own clipboard file (ClipboardFile), which keeps the block's shape and
// bytes exactly, and the system clipboard shared with other programs.
// ClipFormat chooses: 1 the own file only (Paste does nothing while the
// system clipboard holds another program's text), 2 the own file and the
// system clipboard, Paste preferring another program's text, 3 the system
// clipboard only. Under the switch /C (NoClipboard) the three commands do
// nothing.
#pragma once

#include <string>

namespace vrk {

struct App;

// Menu 201/202/203, context menu 270/271/272, toolbar 805/806/807,
// Ctrl+X/C/V, Shift+Delete, Shift+Insert.
void CutBlock(App& app);
void CopyBlock(App& app);
void PasteBlock(App& app);

// The ways the three commands take.
void CutToClipboardFile(App& app);
void CopyToClipboardFile(App& app);
void CutToWindows(App& app);
void CopyToWindows(App& app);
void PasteFromClipboardFile(App& app);
void PasteFromWindows(App& app);

// True while the system clipboard holds the block the last own Cut or
// Copy put there beside the own clipboard file (ClipFormat 2): Paste then
// takes the file, which keeps the block's shape.
bool SystemClipboardHoldsOwnBlock(App& app);

// The own clipboard file's form in file (the marker line, the lines)
// pasted at the cursor: a "JAUS1JAUS" piece typed into the line, the
// lines after "JAUS2JAUS" (or all lines, without a marker) inserted
// before the cursor line.
void PasteOwnForm(App& app, const std::string& file);
// How PasteOtherText went: a piece of one line typed, lines inserted, the
// file not written (reported), the insert stopped before any line came in
// (reported by it), memory too short (not yet reported; the text is as it
// was).
enum class OtherTextPasted { Typed, Inserted, NotWritten, NotInserted, OutOfMemory };
// Another program's text pasted at the cursor: a piece of one line typed,
// several lines (or a text of 32760 bytes or more) written to file and
// inserted before the cursor line. The text is used up.
OtherTextPasted PasteOtherText(App& app, std::string& text, const std::string& file);

// Memory ran short: nothing was pasted, the text is as it was / the
// paste stopped while typing a piece of one line, as far as it came.
void ReportNothingPasted(App& app);
void ReportPasteStopped(App& app);
// The warning that a text from the system held characters the program's
// character set lacks, and how many: they are pasted as '?'.
void ReportUnmappable(App& app, int count);
// The message of a failed paste from the system clipboard: 1 and 3 the
// clipboard refused access, 2 it held no text data, 4 the text could not
// be passed on.
void ReportPasteError(App& app, int error);

}  // namespace vrk
