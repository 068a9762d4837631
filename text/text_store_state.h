// The text store's fields: the lines and their marks, the cursor and
// view, the block and the modified state. Operations: text/text_store.h.
#pragma once

#include <string>
#include <vector>

namespace vrk {

struct TextStore {
    static constexpr int MaxLines = 16300;
    static constexpr int MinLineWidth = 20;
    static constexpr int MaxLineWidth = 32000;

    TextStore();

    // Lines 1..LineCount; element 0 is never text; every element above
    // LineCount is "". Both arrays hold MaxLines + 1 elements.
    std::vector<std::string> TextLines;
    std::vector<std::string> LineMarks;  // one mark digit per character of the line
    int LineCount = 1;                   // never below 1
    int LineWidth = MaxLineWidth;        // MinLineWidth..MaxLineWidth; setting ZeilenBreite
    int LongestLine = 0;
    int TabSize = 8;                     // tab stop distance 1..16; setting TabSize
    std::string WordChars;               // characters that form words

    // Cursor and view; CursorLine = TopLine + CursorRow - 1 and
    // CursorCol = FirstCol + CursorScreenCol - 1 (SyncCursor).
    int CursorLine = 1;
    int CursorCol = 1;
    int TopLine = 1;
    int FirstCol = 1;
    int CursorRow = 1;
    int CursorScreenCol = 1;
    int VisibleLines = 1;
    int VisibleCols = 1;
    bool InsertMode = true;

    // The marked block; all four -1 when there is none.
    int BlockStartLine = -1;
    int BlockEndLine = -1;
    int BlockStartCol = -1;
    int BlockEndCol = -1;
    bool BlockActive = false;

    bool TextModified = false;
    int EditCount = 0;                 // character messages since load/save/new
    std::string CurrentFileName;       // "" for a text without a file
    std::string DatabaseModeFile;      // command file while in database mode

    // The private slots of SaveView/RestoreView and SaveBlock/RestoreBlock.
    struct {
        int CursorScreenCol = 1, CursorRow = 1, FirstCol = 1, TopLine = 1;
    } savedView;
    struct {
        int StartLine = -1, EndLine = -1, StartCol = -1, EndCol = -1;
    } savedBlock;
};

}  // namespace vrk
