#include "app/settings_file.h"

#include "app/app.h"
#include "platform/files.h"
#include "text/editor_view.h"

namespace vrk {

void ReadSettingsFile(App& app) {
    app.startup.SettingsRead = false;
    SelectEditorFont(app, app.settings.Zeichensatz);
    if (!FileExists(app, app.env.SettingsFile)) return;
    std::string bytes;
    if (!ReadWholeFile(app.env.SettingsFile, bytes)) return;
    app.startup.SettingsRead = true;
}

void WriteSettingsFile(App& app) {
    if (app.flags.NoSettingsWrite) return;
    // The settings are written here once the settings file feature exists.
}

}  // namespace vrk
