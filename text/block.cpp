/*
 * Sets the block's coordinates and flag together, then refreshes the command states from them.
 */
#include "text/block.h"

#include "app/app.h"
#include "app/menu_state.h"
#include "text/editor_view.h"

namespace vrk {

void ClearBlock(App& app) {
    TextStore& t = app.text;
    t.BlockStartLine = t.BlockEndLine = t.BlockStartCol = t.BlockEndCol = -1;
    t.BlockActive = false;
    RefreshMenuState(app);
}

void SelectAll(App& app) {
    TextStore& t = app.text;
    t.BlockStartLine = 1;
    t.BlockEndLine = t.LineCount;
    t.BlockStartCol = 1;
    // The widest possible column, so the last line is covered whatever its length.
    t.BlockEndCol = TextStore::MaxLineWidth;
    t.BlockActive = true;
    RefreshMenuState(app);
    RepaintAll(app);
}

}  // namespace vrk
