// The settings file VRK.INI in the Windows directory: read once at
// start-up, written when the user confirms quitting. Every key is
// described once in app/settings_table.h.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

struct App;

// Sets every key's default (and the default editor font at once), then
// reads SettingsFile when it exists. SettingsRead is set when the file
// could be read; every line counts, the last one with or without its line
// break.
void LoadSettings(App& app);

// Writes the whole settings file, unless NoSettingsWrite (/I), making its
// directory first when it is missing (each new level open to the user
// only). In database mode the command file first gets LineCount, even
// under /I. The old file is replaced only by a completely written new
// one; when that fails the old file stays and the error message is shown.
void SaveSettings(App& app);

// Whether the start picture is to show: read from the settings file
// before anything else is (the key Startbild, default 1; 0 skips it).
bool StartPictureWanted(App& app);

// The quiet halves. SetSettingDefaults gives every key read from the file
// its default. ParseSettings reads the file's bytes line by line into the
// fields (lines of any length, the last one with or without its line
// break). FormatSettings gives the bytes of the file for the present
// state, the window and the clock.
void SetSettingDefaults(App& app);
void ParseSettings(App& app, std::string_view bytes);
std::string FormatSettings(App& app);

}  // namespace vrk
