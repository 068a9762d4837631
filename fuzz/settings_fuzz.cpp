// The settings file: a whole start-up of the program with this VRK.INI
// (the reader, then every value put to use: window, fonts, colours,
// lists), a paint of the main window, and the file written from the
// values read, once settled, gives the same file when read again.
#include <cstdio>
#include <cstdlib>

#include "app/settings_file.h"
#include "app/startup.h"
#include "fuzz/fuzz_app.h"

using namespace vrk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool env = [] {
        ::setenv("VRK_WINDOWS_DIR", (fuzz::ScratchDir() + "windows").c_str(), 1);
        ::setenv("VRK_PROGRAM_DIR", (fuzz::ScratchDir() + "program").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (fuzz::ScratchDir() + "runtime").c_str(), 1);
        fuzz::WriteScratch("program/VRK.HLP", "#TOPIC Inhaltsverzeichnis\nHilfe\n");
        fuzz::WriteScratch("runtime/.keep", "");
        return true;
    }();
    (void)env;
    FuzzedDataProvider input(data, size);
    FakeHost host;
    App app{host};
    fuzz::WriteScratch("windows/VRK.INI", input.ConsumeRemainingBytesAsString());
    RunProgram(app, "");
    if (host.WindowExists(app.mainWnd)) {
        RecordingCanvas canvas;
        host.Invalidate(app.mainWnd, nullptr);
        host.PaintInvalid(app.mainWnd, canvas);
    }
    // Reading fills empty entries with their defaults and trims what it
    // reads, so the file settles within two round trips and then stays
    // as it is.
    ParseSettings(app, FormatSettings(app));
    ParseSettings(app, FormatSettings(app));
    const std::string written = FormatSettings(app);
    ParseSettings(app, written);
    const std::string again = FormatSettings(app);
    if (again != written) {
        std::fwrite(written.data(), 1, written.size(), stderr);
        std::fputs("\n-----\n", stderr);
        std::fwrite(again.data(), 1, again.size(), stderr);
        std::abort();
    }
    CleanUpBeforeExit(app);
    return 0;
}
