// What the program knows about the current file besides its lines: the
// names it is opened by, its date, size and attributes, and when it was
// loaded and saved. Operations: files/file_info.h, files/load_text.h.
#pragma once

#include <string>
#include <vector>

#include "files/file_form.h"
#include "files/text_digest.h"
#include "platform/disk_stamp.h"

namespace vrk {

struct FileInfoState {
    std::string ShortFileName;    // the name the current file is opened by
    std::string OemFileName;      // the same as the file system is handed it
    std::string PendingFileName;  // chosen by a caller of OpenCommand(false, ...)
    // "unbekannt" when no value could be read.
    std::string FileDate = "unbekannt";        // "DD.MM.YYYY"
    std::string FileTime = "unbekannt";        // "HH:MM:SS"
    std::string FileAttributes = "unbekannt";  // "N+" or "A- V- D- S- H- R-" with "+" for set bits
    std::string FileSize = "unbekannt";        // bytes, decimal
    std::string LoadedAt;         // "DD.MM.YYYY/HH:MM:SS" (+ " Uhr")
    std::string SavedAt;          // the same for the last save; "(noch nicht)" after a load
    FileForm Form;                // how the text is written to its file
    // What the load under way could not keep, told once when it is done.
    struct LoadLoss {
        long long leftOut = 0;  // lines after the first MaxLines
        bool estimated = false;  // leftOut is estimated from the part of the file read
        long long shortened = 0;  // lines split (longer than MaxLineWidth) or cut to the line width
    } loss;
    bool NeedsMarking = false;    // the whole text still has to be syntax-marked
    // The marks file's lines by text line while a load is under way; a
    // line takes them when they still fit it once the load is done.
    std::vector<std::string> MarksRead;
    std::string AddLoadPrefix;    // the active template's ADDLOAD key, upper case

    // The file as it was when the text was loaded from it or saved to it
    // (unknown for a new text), and the change on disk last told of.
    DiskStamp diskStamp;
    DiskStamp diskChangeTold;
    bool diskCheckRunning = false;  // the question after a change is open

    // The text as it was last loaded, saved or started anew: a text marked
    // as modified that still matches it has nothing a signal's end could lose.
    // Taken at the next second after that moment, while the text is still
    // unmodified (pending until then; never known when an edit came first).
    TextDigest keptText;
    bool keptTextPending = false;

    int commandFileDepth = 0;     // command files being carried out (no nesting)
};

}  // namespace vrk
