// What another program does to a file while the editor runs, for the
// script's `write` action.
#pragma once

#include <string>

namespace vrk {

// Writes bytes to path (a host name, UTF-8) as most programs save: into a
// new file beside it that then takes its place, so that the file gets a
// new inode and a new modification time. A symbolic link keeps pointing
// to the file it names; a replaced file keeps its permissions, a new one
// gets those the umask leaves. False and the reason when it cannot be
// written (the old file then stays as it was).
bool WriteAsOtherProgram(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace vrk
