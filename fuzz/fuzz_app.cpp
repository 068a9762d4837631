/*
 * Sets up what a fuzz run works on: files in a per-process temporary directory and an editor
 * window on the fake host. The Editor constructor builds the window, sizes it and points the
 * program's directories at that scratch directory, so files put there by WriteScratch lie where
 * the editor looks. Dialog answers and text are given to a finished Editor afterwards. SplitLines
 * and TypedEntry work on plain strings and need no editor.
 */
#include "fuzz/fuzz_app.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/main_window.h"
#include "clip/clipbook_format.h"
#include "tests/text_fill.h"
#include "text/editor_view.h"
#include "text/text_store.h"

namespace vrk::fuzz {

namespace {

struct Scratch {
    Scratch() {
        // mkdtemp replaces the X's in place, hence the writable string. If it fails, path stays
        // empty and the destructor removes nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "vrk-fuzz-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path = std::string(made) + "/";
    }
    ~Scratch() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

}  // namespace

const std::string& ScratchDir() {
    static const Scratch scratch;
    return scratch.path;
}

std::string WriteScratch(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = ScratchDir() + name;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before its name is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path.string();
}

Editor::Editor() {
    // The smallest store, so that inputs reach its edges.
    SetMaxLines(app.text, TextStore::LeastMaxLines);
    WindowSpec win;
    win.mainWindow = true;
    win.rect = Rect::At(30, 30, 640, 480);
    // The window procedure keeps this pointer, so the Editor must stay at its address; its copying
    // is deleted for that.
    app.mainWnd = host.CreateWindow(win, [this](const Message& m) { return MainWindowProc(app, m); });
    SelectEditorFont(app, 1);
    host.SetClientSize(app.mainWnd, 640, 480);
    Message size;
    size.kind = MsgKind::Size;
    size.wParam = SizeRestored;
    size.x = 640;
    size.y = 480;
    host.Send(app.mainWnd, size);
    app.env.ProgramDir = ScratchDir();
    app.env.WindowsDir = ScratchDir();
    app.env.SettingsFile = ScratchDir() + "VRK.INI";
    app.startup.BlockTempFile = WriteScratch("TMPblock", "");
}

void Editor::QueueAnswers(FuzzedDataProvider& input, int count) {
    for (int i = 0; i < count; ++i) {
        const unsigned pick = input.ConsumeIntegral<unsigned char>();
        // The step runs later, when a dialog opens, so it holds its byte by value and doesn't
        // touch the input. An input that has run out gives 0, the first button.
        host.QueueStep([pick](FakeDialog& d, const FakeDialog::Deliver& deliver) {
            std::vector<int> buttons;
            for (const auto& c : d.controls)
                if (c.desc.cls == ControlClass::Button && c.visible && c.enabled) buttons.push_back(c.desc.id);
            if (buttons.empty()) {
                DialogEvent cancel;
                cancel.kind = DialogEventKind::Command;
                cancel.id = IdCancel;
                deliver(cancel);
                return;
            }
            // With 3 buttons enabled, a byte of 7 presses buttons[1].
            d.UserClick(buttons[pick % buttons.size()], deliver);
        });
    }
}

std::vector<std::string> Editor::Lines() const { return AllLines(app.text); }

void Editor::SetLines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        if (kept.size() == static_cast<std::size_t>(app.text.MaxLines())) break;
        kept.push_back(line.substr(0, TextStore::MaxLineWidth));
    }
    test::FillText(app.text, kept);
    RecomputeLongestLine(app);
}

std::vector<std::string> SplitLines(const std::string& bytes, std::size_t max) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // The <= lets an empty last line through: "a\n" gives "a" and "", and empty bytes give one
    // empty line.
    while (pos <= bytes.size() && lines.size() < max) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        pos = end + 1;
    }
    return lines;
}

std::string TypedEntry(const std::vector<std::string>& lines, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < lines.size(); ++i) {
        const EntryLine e = ReadEntryLine(lines[i]);
        if (e.kind == EntryLineKind::End) break;
        // A skipped line adds neither text nor a break.
        if (e.kind == EntryLineKind::Skipped) continue;
        out += e.text;
        if (e.lineBreak) out += '\n';
    }
    return out;
}

}  // namespace vrk::fuzz
