// Saving the text automatically every few minutes.
#pragma once

namespace vrk {

struct App;

// Runs one autosave. This is the basic form: it does nothing yet; the
// autosave file and the saving come with the autosave feature.
void RunAutosave(App& app);

}  // namespace vrk
