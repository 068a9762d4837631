// Printing the whole text on the default printer: the print dialog and
// batch printing from the command line.
#pragma once

#include <string>

namespace vrk {

struct App;

inline constexpr int PrintDialogNumber = 70;
inline constexpr int IdPrintHeader = 700;
inline constexpr int IdPrintFooter = 701;
inline constexpr int IdPrintNumbers = 702;
inline constexpr int IdPrintWrap = 703;
inline constexpr int IdPrintLayoutGroup = 790;
inline constexpr int IdPrintOptionsGroup = 791;
inline constexpr int IdPrintHelp = 799;

// 115, 804: the dialog, then the print job.
void PrintCommand(App& app);
// /D1 (with line numbers), /D2 (without): the loaded file printed without
// a dialog, then the main window is closed. A missing file, a missing
// printer or a failed job print nothing more, beep and end with exit code 1.
void PrintBatch(App& app, const std::string& mode);

}  // namespace vrk
