// What the script dump shows of the syntax marking: the marks of every
// line, the template, the hint list.
#pragma once

namespace vrk {

struct App;
class JsonWriter;

// Writes the keys "marks", "template" and "hints" into the open object.
void WriteSyntaxState(App& app, JsonWriter& out);

}  // namespace vrk
