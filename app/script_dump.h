// The program state a script's "dump" prints.
#pragma once

namespace vrk {

struct App;
class JsonWriter;

// Writes the app's members (lines, cursor, view, block, modified state,
// file name, title, settings, the status line and quick info and the
// toolbar as their windows show them, messages shown since the last dump)
// into the JSON object the writer has open; clears the message record.
void WriteAppState(App& app, JsonWriter& out);

}  // namespace vrk
