// The main window's title: "-A- VRK [name]" ("--- " without autosave),
// with "(bearbeitet) " before the name once the text was changed.
#pragma once

#include <string>

namespace vrk {

struct App;

// The title for a file name; "" stands for a text without a name.
std::string TitleFor(const App& app, const std::string& name);
void SetTitle(App& app, const std::string& name);
// The title from the modified state, the file name and database mode.
void RefreshTitle(App& app);

}  // namespace vrk
