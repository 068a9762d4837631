// The help file: parsed into topics, every topic found by its title and
// keys, shown through the help menu's paths (contents, the search page, a
// key from the input) with their links, each link followed, the key from
// the input searched for, and read as a template's help file.
#include <cstdlib>

#include "app/help.h"
#include "app/help_menu.h"
#include "app/message_dialog.h"
#include "fuzz/fuzz_app.h"

using namespace vrk;

namespace {

// Links lie inside the text, in order, none over another, none empty.
void CheckLinks(const HelpPage& page) {
    int end = 0;
    for (const HelpLink& l : page.links) {
        if (l.start < end || l.length <= 0 || l.start + l.length > static_cast<int>(page.text.size())) std::abort();
        end = l.start + l.length;
    }
}

}  // namespace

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
    for (const std::string& k : {std::string(), std::string("cmd_CONTENTS"), std::string("cmd_SEARCH"), key}) {
        ShowHelp(app, k);
        CheckLinks(editor.host.helpPage);
    }
    for (const HelpTopic& t : topics) {
        const HelpPage page = TopicPage(app, topics, t);
        CheckLinks(page);
        // Following a link shows the topic it names.
        for (std::size_t i = 0; i < page.links.size() && i < 20; ++i) {
            ShowHelpFilePage(app, HelpSource::Own, "", page);
            editor.host.AskHelp(HelpRequestKind::Link, page.links[i].target);
            if (editor.host.helpTitle != TopicTitle(app, *FindHelpTopic(topics, page.links[i].target))) std::abort();
        }
    }
    editor.host.SearchHelp(key);
    CheckLinks(editor.host.helpPage);
    std::string title, text;
    TemplateHelpPage(app, app.env.HelpFile, key, title, text);
    TemplateHelpPage(app, app.env.HelpFile, "", title, text);
    return 0;
}
