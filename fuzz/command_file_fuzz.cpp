// Command files: a file starting with "$C$" loaded as a text carries out
// the rest as a start-up command line (switches and a file name); the
// same bytes go to the command-line interpreter directly too.
#include "app/command_line.h"
#include "files/load_text.h"
#include "fuzz/fuzz_app.h"

using namespace vrk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    fuzz::WriteScratch("brief.txt", "eins\r\nzwei\r\n");
    {
        fuzz::Editor editor;
        editor.QueueAnswers(input, 4);
        const std::string line = input.ConsumeRandomLengthString(256);
        SplitCommandLine(line);
        editor.app.env.CommandLine = line;
        InterpretCommandLine(editor.app);
    }
    fuzz::Editor editor;
    editor.QueueAnswers(input, 4);
    const std::string file = fuzz::WriteScratch("command.txt", "$C$" + input.ConsumeRemainingBytesAsString());
    LoadTextFile(editor.app, file);
    return 0;
}
