// The clipbooks: the files of named text pieces in the program
// directory's CLIPBOOK folder, as the last scan found them, and the one
// whose entries the toolbar's entry list offers.
#pragma once

#include <string>
#include <vector>

namespace vrk {

struct ClipbookState {
    std::string ClipbookDir;  // ProgramDir + "CLIPBOOK/"
    int ClipbookCount = 0;    // clipbooks the last scan found
    // Entries 1..ClipbookCount (element 0 unused): each file's name
    // without its final ".CBK" ...
    std::vector<std::string> ClipbookTitles{""};
    // ... and the file's name as it stands on disk.
    std::vector<std::string> ClipbookFiles{""};
    std::string ActiveClipbookFile;  // full name of the clipbook entries come from
};

}  // namespace vrk
