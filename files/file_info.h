// Facts about the current file (date, time, attributes, size), the
// directory the file dialogs start in, and the name files are opened by.
#pragma once

#include <string>

#include "platform/types.h"

namespace vrk {

struct App;
struct FileFacts;

// "DD.MM.YYYY" and "HH:MM:SS".
std::string DateText(const DateTime& t);
std::string TimeText(const DateTime& t);
// "N+" for a plain file, else "A- V- D- S- H- R-" with "+" for each
// attribute the file has.
std::string AttributeText(const FileFacts& facts);

// Fills FileDate, FileTime, FileAttributes and FileSize from
// CurrentFileName; what cannot be read says "unbekannt".
void ReadFileInfo(App& app);
// LastDirectory becomes the directory of the path, which also becomes the
// current directory. Errors are ignored.
void EnterFileDirectory(App& app, const std::string& path);
// The name an existing file is opened by (its real spelling on disk);
// "" when there is no such file.
std::string ToShortPath(const std::string& path);
// The file facts of a text without a file: today's date and time, no
// names, not yet saved.
void ForgetFile(App& app);

}  // namespace vrk
