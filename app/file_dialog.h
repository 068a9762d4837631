// The open and save file dialogs, built as the program's other dialogs
// are (so scripts work them like any dialog): the file-name edit 1152,
// the file-type list 1136, OK 1 and Cancel 2.
#pragma once

#include <string>
#include <vector>

namespace vrk {

struct App;

inline constexpr int IdFileNameEdit = 1152;
inline constexpr int IdFileTypeList = 1136;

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

// Runs the dialog; false when it was cancelled.
bool RunFileDialog(App& app, FileDialogRequest& request);

}  // namespace vrk
