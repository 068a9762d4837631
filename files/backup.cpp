#include "files/backup.h"

#include "platform/files.h"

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
    if (dot == std::string::npos) return fileName + ".VRK";
    return dir + file.substr(0, dot + 1) + "VRK";
}

}  // namespace vrk
