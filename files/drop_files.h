// Files dropped from the file manager onto the main window: the ones that
// are not of a binary type are listed, the user picks one and loads it
// as the new text or adds it as a block.
#pragma once

#include <string>

namespace vrk {

struct App;
struct Message;

inline constexpr int DropDialogNumber = 1030;
inline constexpr int IdDropCountLabel = 100;
inline constexpr int IdDropCount = 101;
inline constexpr int IdDropFilesLabel = 102;
inline constexpr int IdDropList = 103;
inline constexpr int IdDropFound = 105;
inline constexpr int IdDropWhatNow = 106;
inline constexpr int IdDropAsBlock = 6;
inline constexpr int IdDropAsText = 1;

// The extensions of dropped files that are refused: fields of four
// characters, a dot, the extension and blanks.
inline constexpr const char* BinaryExtensions =
    ".RS .O  .OBJ.EXE.COM.DLL.DRV.LNK.GID.GRP.BMP.GIF.MPG.JPG.PIC.RES.ICN.ICO";

// The four characters the type of a file is told by: from the last "." of
// its last path component on (the component's first four characters when
// it has none), upper case, filled with blanks.
std::string DropExtension(const std::string& name);
// True when the name's extension is one of BinaryExtensions.
bool IsBinaryName(const std::string& name);

// The main window's dropped-files message (the names and the drop point).
void DropFiles(App& app, const Message& drop);

}  // namespace vrk
