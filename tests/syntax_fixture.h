// An editor on the fake host with a program directory of its own whose
// "template" directory the test fills, and helpers to load templates.
#pragma once

#include <string>

#include "syntax/line_marks.h"
#include "syntax/templates.h"
#include "tests/editor_fixture.h"
#include "tests/scratch_dir.h"

namespace vrk::test {

class SyntaxTest : public EditorTest {
public:
    SyntaxTest() {
        app.env.ProgramDir = dir.Dir();
        std::filesystem::create_directory(dir.Path("template"));
    }
    std::string WriteTemplate(const std::string& file, const std::string& bytes) {
        return dir.Write("template/" + file, bytes);
    }
    // Writes the template, scans, loads it with highlighting on.
    void UseTemplate(const std::string& bytes, const std::string& title = "T") {
        WriteTemplate("T.TPL", "TITEL=" + title + "\n" + bytes);
        ScanTemplates(app);
        app.settings.SyntaxHighlightning = true;
        LoadTemplate(app, title);
    }
    // The line's marks after MarkLine, the caret elsewhere.
    std::string Marks(const std::string& line) {
        SetText({line, ""});
        app.text.CursorLine = 2;
        MarkLine(app, 1);
        return std::string(app.text.LineMarks(1));
    }
    void KeyDown(int key, bool ctrl = false, bool shift = false) {
        host.keysHeld[vk::Control] = ctrl;
        host.keysHeld[vk::Shift] = shift;
        Send(MsgKind::KeyDown, key);
        host.keysHeld[vk::Control] = host.keysHeld[vk::Shift] = false;
    }
    void Type(const std::string& text) {
        for (const char c : text) Send(MsgKind::Char, static_cast<unsigned char>(c));
    }
    const TemplateDefinition& Tpl() const { return app.syntax.Template; }

    ScratchDir dir;
};

// The shipped templates, as the build puts them beside the program.
inline std::string ShippedTemplateDir() { return std::string(VRK_RESOURCE_DIR) + "/"; }

}  // namespace vrk::test
