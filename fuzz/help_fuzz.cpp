// The help file: parsed into topics, every topic found by its title and
// keys, shown through the help menu's paths (contents, the topic list, a
// key from the input), and read as a template's help file.
#include <cstdlib>

#include "app/help.h"
#include "app/help_menu.h"
#include "app/message_dialog.h"
#include "fuzz/fuzz_app.h"

using namespace vrk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string key = input.ConsumeRandomLengthString(40);
    const bool english = input.ConsumeBool();
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    const std::vector<HelpTopic> topics = ParseHelpFile(bytes);
    for (std::size_t i = 0; i < topics.size() && i < 50; ++i) {
        if (!FindHelpTopic(topics, topics[i].title)) std::abort();
        for (const std::string& k : topics[i].keys) FindHelpTopic(topics, k);
    }
    FindHelpTopic(topics, key);

    fuzz::Editor editor;
    App& app = editor.app;
    app.settings.GermanUi = !english;
    app.env.HelpFile = fuzz::WriteScratch("VRK.HLP", bytes);
    for (const HelpTopic& t : topics) {
        TopicTitle(app, t);
        TopicText(app, t);
    }
    for (const std::string& k : {std::string(), std::string("cmd_CONTENTS"), std::string("cmd_SEARCH"), key})
        ShowHelp(app, k);
    std::string title, text;
    TemplateHelpPage(app, app.env.HelpFile, key, title, text);
    TemplateHelpPage(app, app.env.HelpFile, "", title, text);
    return 0;
}
