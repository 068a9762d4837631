#include "tools/name_forms.h"

#include "platform/files.h"
#include "platform/process.h"
#include "text/string_helpers.h"

namespace vrk {

std::string SourceBase(const std::string& fileName) {
    if (fileName.empty()) return "";
    const std::size_t slash = fileName.rfind(PathSeparator);
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = fileName.rfind('.');
    // A dot in a directory name is no extension's dot.
    if (dot != std::string::npos && dot >= nameStart && dot + 1 + 4 >= fileName.size())
        return fileName.substr(0, dot + 1);
    return fileName + ".";
}

std::string ExpandNameForm(const std::string& entry, const std::string& base, bool allRules) {
    if (!entry.empty() && entry[0] == '%') {
        const std::size_t dot = entry.rfind('.');
        return dot == std::string::npos ? base + entry : base + entry.substr(dot + 1);
    }
    if (!allRules) return entry;
    const std::size_t pct = entry.find('%');
    if (pct != std::string::npos) {
        const std::string rest = pct + 2 <= entry.size() ? entry.substr(pct + 2) : "";
        return entry.substr(0, pct) + base + rest;
    }
    // A program here has no ".EXE": the source name without its dot.
    if (entry == "0") return base.empty() ? "" : base.substr(0, base.size() - 1);
    return entry;
}

bool NeedsSourceBase(const std::string& entry, bool allRules) {
    if (TrimBlanks(entry) == "0") return allRules;
    for (const std::string& word : SplitCommandWords(entry)) {
        if (!word.empty() && word[0] == '%') return true;
        if (allRules && word.find('%') != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> EntryArguments(const std::string& entry, const std::string& base, bool allRules) {
    if (allRules && TrimBlanks(entry) == "0") return {ExpandNameForm("0", base, true)};
    std::vector<std::string> words = SplitCommandWords(entry);
    // "0" names the program only as the whole entry; as one word of many
    // it stays an argument.
    for (std::string& word : words)
        if (word != "0") word = ExpandNameForm(word, base, allRules);
    return words;
}

}  // namespace vrk
