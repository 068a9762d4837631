// The settings file VRK.INI in the Windows directory: read once at
// start-up, written when the user confirms quitting.
#pragma once

namespace vrk {

struct App;

// Applies the default editor font, then sets SettingsRead when the
// settings file exists and could be read to its end.
// This is the basic form: the keys are parsed once the settings file
// feature is written.
void ReadSettingsFile(App& app);

// Writes the settings file, unless NoSettingsWrite (/I).
// This is the basic form: it writes nothing yet.
void WriteSettingsFile(App& app);

}  // namespace vrk
