// The open and save file dialogs, built as the program's other dialogs
// are (so scripts work them like any dialog): the file-name edit 1152,
// the file-type list 1136, the list of matching files 1120, the list of
// directories 1121 and the directory shown 1088; OK 1 and Cancel 2.
#pragma once

#include <string>
#include <vector>

namespace vrk {

struct App;

inline constexpr int FileDialogNumber = 1536;
inline constexpr int IdDirectoryText = 1088;
inline constexpr int IdFileTypeLabel = 1089;
inline constexpr int IdFileNameLabel = 1090;
inline constexpr int IdDirectoryLabel = 1091;
inline constexpr int IdFileList = 1120;
inline constexpr int IdDirectoryList = 1121;
inline constexpr int IdFileTypeList = 1136;
inline constexpr int IdFileNameEdit = 1152;

// Option bits the dialog obeys.
inline constexpr unsigned PathMustExist = 0x800;
inline constexpr unsigned FileMustExist = 0x1000;

struct FileDialogRequest {
    bool save = false;               // the save dialog (else open)
    std::string title;               // cp1252
    std::string directory;           // shown first, with a trailing separator
    std::string fileName;            // the edit's first text
    // Description and pattern list ("*.TXT;*.DOC") pairs, in their order.
    std::vector<std::pair<std::string, std::string>> filters;
    int filterIndex = 0;             // 0-based, the one shown first
    unsigned options = 0;            // OpenDialogOptions / SaveDialogOptions
    // Filled when the user chose a file:
    std::string chosen;              // the full name (cp1252)
    int chosenFilter = 0;            // 0-based
};

// Runs the dialog; false when it was cancelled. The user picks a file
// from the list (or types its name, relative to the directory shown or
// full), changes directory by a double click in the directory list or
// by typing a directory's name, and narrows the list by the file type or
// by typing a mask ("*.C"). An open dialog with FileMustExist refuses a
// name that finds no file, and PathMustExist one whose directory is
// missing. Overwriting is asked about by the caller, not here.
bool RunFileDialog(App& app, FileDialogRequest& request);

// The directory names the directory list shows for a directory: "[..]"
// (except at the root), then "[name]" for each subdirectory.
std::vector<std::string> DirectoryListItems(const std::string& directory,
                                            const std::vector<std::string>& subdirectories);
// A full name with "." and ".." worked out and no doubled separators.
std::string NormalizePath(const std::string& path);

}  // namespace vrk
