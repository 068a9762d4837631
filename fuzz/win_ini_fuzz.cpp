// WIN.INI: the user and company names read at start-up, and any profile
// string by a section and key from the input.
#include "app/environment.h"
#include "fuzz/fuzz_app.h"

using namespace vrk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool env = [] {
        ::setenv("VRK_WINDOWS_DIR", (fuzz::ScratchDir() + "windows").c_str(), 1);
        ::setenv("VRK_PROGRAM_DIR", (fuzz::ScratchDir() + "program").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (fuzz::ScratchDir() + "runtime").c_str(), 1);
        fuzz::WriteScratch("runtime/.keep", "");
        return true;
    }();
    (void)env;
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(40);
    const std::string key = input.ConsumeRandomLengthString(40);
    FakeHost host;
    App app{host};
    fuzz::WriteScratch("windows/WIN.INI", input.ConsumeRemainingBytesAsString());
    EstablishEnvironment(app, "");
    const std::string value = ProfileString(app, section, key, "-");
    if (value.size() > 1023) std::abort();
    return 0;
}
