#include "app/status_line.h"

#include "app/app.h"

namespace vrk {

// The status-line window shows MessageText when it paints.
void SetStatusText(App& app, const std::string& text) { app.status.MessageText = text; }

}  // namespace vrk
