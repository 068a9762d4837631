#include "files/backup.h"

#include "platform/files.h"
#include "text/ansi_case.h"

namespace vrk {

std::string BackupNameFor(const std::string& fileName, bool bakFormat) {
    // Only the last component counts: a "." in a directory's name is no
    // extension.
    const std::string dir = DirectoryOf(fileName);
    const std::string file = FileNameOf(fileName);
    const std::size_t dot = file.rfind('.');
    const int len = static_cast<int>(file.size());
    const int dotPos = dot == std::string::npos ? 0 : static_cast<int>(dot) + 1;  // 1-based
    if (file.empty() || dotPos < len - 4) return "";
    return dir + file.substr(0, static_cast<std::size_t>(dotPos)) + (bakFormat ? "BAK" : "DUP");
}

std::string MarkupFileFor(const std::string& fileName) {
    const std::string dir = DirectoryOf(fileName);
    const std::string file = FileNameOf(fileName);
    const std::size_t dot = file.rfind('.');
    // A leading dot (".bashrc") starts the name, not an extension.
    if (dot == std::string::npos || dot == 0) return fileName + ".VRK";
    // A text named *.VRK would be overwritten by its own marks.
    if (UpperCaseAnsi(file.substr(dot + 1)) == "VRK") return "";
    return dir + file.substr(0, dot + 1) + "VRK";
}

}  // namespace vrk
