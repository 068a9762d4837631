// The names of the files kept beside a text: the backup of its previous
// version and the file of its syntax marks.
#pragma once

#include <string>

namespace vrk {

// The backup name of a file: the name up to and including the last "." of
// its last component, then "BAK" (bakFormat) or "DUP". Only an extension
// of up to four characters gets a backup; a name of at most four
// characters without a "." gets "BAK" or "DUP" alone (in its directory).
// "" when no backup is made.
std::string BackupNameFor(const std::string& fileName, bool bakFormat);

// The marks file of a text file: the name up to and including the last
// "." of its last component followed by "VRK", or "." + "VRK" appended to
// a name without one (a leading "." is no extension's). "" for a text
// named *.VRK: it has no marks file.
std::string MarkupFileFor(const std::string& fileName);

}  // namespace vrk
