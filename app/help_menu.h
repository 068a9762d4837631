// The help of the active syntax template: its help file shown in our own
// help viewer (item 410), and the keyword look-up in it (Ctrl+F1). No
// program is ever started with a name read from a template.
#pragma once

#include <string>

#include "platform/help_page.h"

namespace vrk {

struct App;

// The help file the active template names, as the template writes it;
// "" when it names none.
std::string TemplateHelpFile(const App& app);
// That name as a path: a relative name lies in the template directory.
std::string TemplateHelpPath(const App& app);

// The title and text the viewer shows for a template's help file: our
// help format opens at its contents topic (or the topic for keyword), any
// other text is one plain page. False when the file cannot be read.
bool TemplateHelpPage(App& app, const std::string& path, const std::string& keyword, std::string& title,
                      std::string& text);
// The same page with its links to the file's other topics.
bool TemplateHelpPage(App& app, const std::string& path, const std::string& keyword, HelpPage& page);
// Shows that page in the viewer (the contents for an empty keyword); an
// alert when the file cannot be read.
void ShowTemplateHelpTopic(App& app, const std::string& path, const std::string& keyword);

// Item 410.
void ShowTemplateHelp(App& app);
// Ctrl+F1: the topic for the marked columns of the cursor line, or for
// the word at the cursor without a block.
void ShowTemplateKeywordHelp(App& app);

}  // namespace vrk
