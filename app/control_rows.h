// A row of a dialog's control table with its caption in both languages,
// the way the program's dialogs write their tables.
#pragma once

#include "platform/controls.h"

namespace vrk {

struct ControlRow {
    int id;
    ControlClass cls;
    const char* german;
    const char* english;
    int x, y, w, h;
    unsigned style;
    int maxChars = 0;  // edits: at most this many characters (0: no limit)
};

// The control of a row, captioned in the interface language.
inline ControlSpec RowControl(bool germanUi, const ControlRow& row) {
    ControlSpec c = MakeControl(row.id, row.cls, germanUi ? row.german : row.english,
                                Rect::At(row.x, row.y, row.w, row.h), row.style);
    c.maxChars = row.maxChars;
    return c;
}

}  // namespace vrk
