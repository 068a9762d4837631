#include "clip/primary_selection.h"

#include <new>
#include <string>

#include "app/app.h"
#include "clip/clip_text.h"
#include "clip/clipboard.h"
#include "platform/files.h"
#include "text/block.h"
#include "text/caret.h"
#include "text/mouse.h"
#include "text/text_store.h"
#include "text/undo.h"

namespace vrk {

namespace {

// The scratch file lines pasted from the primary selection go through
// (never the own clipboard file, which keeps the last Cut or Copy).
std::string PrimaryFileName(App& app) {
    std::string& name = app.startup.MoveTempFile;
    if (name.empty()) {
        name = MakeTempFile("TMP");
        if (!name.empty()) app.startup.TempFiles.push_back(name);
    }
    return name;
}

void StopWaiting(App& app) {
    ClipState& c = app.clip;
    if (!c.PrimaryOfferPending) return;
    c.PrimaryOfferPending = false;
    app.host.KillTimer(app.mainWnd, PrimaryOfferTimerId);
}

void ForgetOffer(App& app) {
    ClipState& c = app.clip;
    c.PrimaryStartLine = c.PrimaryStartCol = c.PrimaryEndLine = c.PrimaryEndCol = 0;
    StopWaiting(app);
}

}  // namespace

void OfferBlockAsPrimary(App& app, bool byKey) {
    ClipState& c = app.clip;
    const TextStore& t = app.text;
    if (!BlockExists(t)) {
        // The same block marked anew is offered anew.
        ForgetOffer(app);
        return;
    }
    if (app.flags.NoClipboard || app.mainWindow.ButtonHeld) return;
    if (c.PrimaryStartLine == t.BlockStartLine && c.PrimaryStartCol == t.BlockStartCol &&
        c.PrimaryEndLine == t.BlockEndLine && c.PrimaryEndCol == t.BlockEndCol)
        return;
    if (byKey) {
        // Started anew: the wait ends once the keys rest.
        c.PrimaryOfferPending = true;
        app.host.SetTimer(app.mainWnd, PrimaryOfferTimerId, PrimaryOfferWaitMs);
        return;
    }
    StopWaiting(app);
    c.PrimaryStartLine = t.BlockStartLine;
    c.PrimaryStartCol = t.BlockStartCol;
    c.PrimaryEndLine = t.BlockEndLine;
    c.PrimaryEndCol = t.BlockEndCol;
    // A block that holds no character (columns after the ends of its
    // lines) leaves the selection as it is.
    const std::string text = SystemClipboardText(t);
    if (text.empty()) return;
    c.PrimaryBlock = OwnClipboardText(t);
    app.host.SetPrimarySelection(text);
}

void OfferWaitingBlock(App& app) {
    if (!app.clip.PrimaryOfferPending) return;
    StopWaiting(app);
    OfferBlockAsPrimary(app);
}

void PastePrimaryAt(App& app, int x, int y) {
    if (app.flags.NoClipboard) return;
    // A block still waiting to be offered is what the click pastes.
    OfferWaitingBlock(app);
    ShowPointer(app);
    TextStore& t = app.text;
    ClipState& c = app.clip;
    // Taken before the block goes: it may be the very text offered.
    const bool own = app.host.PrimarySelectionHoldsOwnText();
    std::string text;
    int unmappable = 0;
    bool found = own;
    try {
        found = found || app.host.GetPrimarySelection(text, &unmappable);
    } catch (const std::bad_alloc&) {
        ReportNothingPasted(app);
        return;
    }
    // The paste goes to the point and replaces nothing.
    const bool marked = BlockExists(t) || !NoBlock(t);
    if (!PutCursorAtPoint(app, x, y)) return;
    if (marked) ClearBlockAndRepaint(app);
    if (!found) return;
    if (unmappable > 0) ReportUnmappable(app, unmappable);
    try {
        const std::string file = PrimaryFileName(app);
        if (own) {
            // The own block as the own clipboard file holds one.
            if (file.empty() || !WriteWholeFile(file, c.PrimaryBlock)) {
                ReportPasteError(app, 4);
                return;
            }
            PasteOwnForm(app, file);
        } else if (PasteOtherText(app, text, file) == OtherTextPasted::OutOfMemory) {
            ReportNothingPasted(app);
        }
    } catch (const std::bad_alloc&) {
        ReportPasteStopped(app);
    }
    EndEditRun(app);
}

}  // namespace vrk
