// Cut, Copy and Paste of the marked block. Two clipboards: the program's
// own clipboard file (ClipboardFile), which keeps the block's shape and
// bytes exactly, and the system clipboard shared with other programs.
// ClipFormat chooses: 1 the own file only (Paste does nothing while the
// system clipboard holds text), 2 the own file, Paste preferring the
// system clipboard's text, 3 the system clipboard only. Under the switch
// /C (NoClipboard) the three commands do nothing.
#pragma once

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

// The message of a failed paste from the system clipboard: 1 and 3 the
// clipboard refused access, 2 it held no text data, 4 the text could not
// be passed on.
void ReportPasteError(App& app, int error);

}  // namespace vrk
