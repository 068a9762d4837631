// A page of the help viewer: a topic's title and text with the links in
// it, and what the viewer asks the program for (a link followed, the
// contents, a search).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vrk {

// A run of the page's text that leads to another page.
struct HelpLink {
    int start = 0;       // offset of its first character in the text
    int length = 0;      // characters
    std::string target;  // what the viewer hands back when it is followed
};

// The viewer's own captions, in the interface language.
struct HelpViewerTexts {
    std::string contents = "&Inhalt";
    std::string back = "&Zur\xFC" "ck";
    std::string search = "&Suchen";
    std::string searchHint = "Suchbegriffe";
};

struct HelpPage {
    std::string title;  // cp1252
    std::string text;   // cp1252, lines joined by "\n"
    std::vector<HelpLink> links;  // in text order, none overlapping
    // Lines (from 0) on a light red ground: those of a compiler's protocol
    // that hold a key word.
    std::vector<int> marked;
    HelpViewerTexts texts;
    // The search page: the search field takes the focus.
    bool focusSearch = false;
};

enum class HelpRequestKind {
    Link,      // a link was followed: its target
    Contents,  // the contents button
    Search,    // the search field's words
};

// Called by the viewer for the page it shows; the answer is a new page.
using HelpRequestHandler = std::function<void(HelpRequestKind kind, const std::string& text)>;

}  // namespace vrk
