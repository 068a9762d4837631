// Syntax template files: the catalogue of the files in the program's
// "template" directory, loading one of them as the active template, and
// the moments a template is chosen (start-up, loading a file, Save as).
#pragma once

#include <string>
#include <vector>

#include "syntax/syntax_state.h"

namespace vrk {

struct App;

// The lines of a file: LF ends a line, a CR before it is dropped; bytes
// after the last LF make a line too.
std::vector<std::string> SplitFileLines(const std::string& bytes);

// Fills a definition from the bytes of a template file (cp1252, lines
// ended by LF, a CR before it dropped): every key, the keyword table in
// its sorted order with the punctuation characters in front, upper case,
// and its index. textMark becomes entry 0.
TemplateDefinition ParseTemplate(const std::string& bytes, const std::string& textMark);

// Rebuilds the catalogue and the type map (at most 30 files, by name
// ignoring case).
void ScanTemplates(App& app);
// Makes the catalogue entry with that title the active template; nothing
// when there is none. A file that cannot be read leaves the previous
// template and says so in the status line.
void LoadTemplate(App& app, const std::string& title);
// Loads the template whose type list holds the extension (the last such
// entry), unless it is the loaded one.
void SelectTemplateForExtension(App& app, const std::string& extension);

// No template is available, or templates are switched off (/Y).
bool TemplatesOff(const App& app);
// Highlighting is on and templates may be used.
bool HighlightingActive(const App& app);
// The catalogue entry of that title (the last one), or nullptr.
const TemplateFile* FindTemplate(const App& app, const std::string& title);

// The extension a file name gives the template choice: the text after the
// last "." of its last path component, the whole component without one.
std::string TemplateExtensionOf(const std::string& fileName);

// A file is being loaded: the template by the policy SyntaxBeiDateiNeu.
void ChooseTemplateForLoad(App& app, const std::string& fileName);
// After Save as under a new name: the template by the new extension when
// SyntaxBeimSichernAnpassen asks for it. True when another template was
// loaded (the text is then marked anew).
bool ChooseTemplateAfterSaveAs(App& app, const std::string& fileName);
// Start-up: the template of the setting SyntaxVorlage, with highlighting
// on; a text loaded before it came is marked by it unless its marks came
// from its marks file.
void LoadStartupTemplate(App& app);
// The menu's "&Aktualisieren": templates scanned again and the active one
// reloaded when highlighting is on.
void RefreshTemplates(App& app);

}  // namespace vrk
