// The entries of a directory with their kind, size and time, for the
// listings typed into the text.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace vrk {

struct DirEntry {
    std::string name;         // cp1252
    bool directory = false;
    long long size = 0;       // bytes; 0 for a directory
    DateTime modified;        // local time of the last change
};

// The entries of the directory (cp1252 name, looked up ignoring case)
// whose names match the DOS mask, ignoring case, sorted as ListMatching
// sorts them. False when the directory cannot be read.
bool ListDirectory(const std::string& ansiDir, const std::string& mask,
                   std::vector<DirEntry>& entries);

}  // namespace vrk
