// How much room the file system holding a path has left.
#pragma once

#include <string>

namespace vrk {

// The bytes an unprivileged user may still write on the file system that
// holds the directory of ansiName (cp1252); -1 when it cannot be asked.
long long FreeBytesBeside(const std::string& ansiName);

}  // namespace vrk
