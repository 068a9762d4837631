// The dump's keys of the compiler commands and printing.
#pragma once

namespace vrk {

struct App;
class JsonWriter;

// "started": every program start since the last dump (argv, pid, 0 when
// the start failed, protocol or null), then cleared; "print": the last
// print job (null when there was none) with every text and line drawn.
void WriteToolsState(App& app, JsonWriter& out);

}  // namespace vrk
