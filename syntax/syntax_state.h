// The syntax templates: the catalogue of template files, the template
// loaded now, and the state of marking (the hint list, the line the
// caret left). Operations: syntax/templates.h, syntax/line_marks.h,
// syntax/keyword_hints.h, syntax/text_mark.h, syntax/syntax_dialog.h.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace vrk {

// One template file of the catalogue.
struct TemplateFile {
    std::string path;   // full name of the file
    std::string title;  // the rest of its "TITEL=" line
};

// The file types one template serves: ",PAS,INC," (upper case).
struct TemplateTypes {
    std::string title;
    std::string types;
};

// A command line the template names for the compiler tools.
struct TemplateCommand {
    bool defined = false;  // the key's line held something after "="
    std::string text;      // the rest of the line, trimmed
};

// Everything one template file defines; reset by each load.
struct TemplateDefinition {
    std::string Title, Author, Release, Note, HelpFile;
    std::vector<std::string> FileTypes;  // at most 8, as written
    bool WholeWords = true;
    bool Punctuation = false;
    std::string PunctuationChars;
    bool Brackets = false;
    std::string BracketPairs;  // opening and closing character, pair by pair
    bool Strings = false;
    std::string QuoteChars;
    std::vector<std::string> CommentStart, CommentEnd;  // 1-based: index 0 unused
    int CommentTypeCount = 0;
    std::vector<std::pair<std::string, std::string>> FoldPairs;  // FSTART / FENDE
    bool AddLoad = false;
    std::string AddLoadPrefix;  // upper case
    TemplateCommand CompilerEntry, ViewerEntry, ProtocolEntry, ResultEntry;
    // Entry 0 is the text mark; the punctuation characters follow, then
    // the keywords in their sorted order (upper case).
    std::vector<std::string> Keywords{""}, KeywordForms{""};
    int KeywordCount = 0;
    int KeywordLineCount = 0;
    int FirstKeyword = 1;
    // Per character code: first and last index of the keywords starting
    // with it (0 = none).
    std::array<std::pair<int, int>, 256> KeywordIndex{};
};

struct SyntaxState {
    static constexpr int MaxTemplates = 30;
    static constexpr int MaxKeywords = 1000;

    std::vector<TemplateFile> TemplateCatalog;
    std::vector<TemplateTypes> TemplateTypeMap;
    bool TemplatesDisabled = false;

    // The title of the template actually loaded ("" for none); the setting
    // SyntaxVorlage may name one that was never loaded.
    std::string ActiveTemplate;
    TemplateDefinition Template;

    // The keyword hint list (a list box in the main window).
    bool HintListCreated = false;
    bool HintsShown = false;
    std::vector<std::string> HintItems;
    int HintX = 0, HintY = 0;

    // Marking after a line: the line the caret stands on and its text
    // when the caret came there, to mark it once the caret leaves it.
    int WatchedLine = 0;
    std::string WatchedText;
    // A keyword that ended right at the caret was left uncorrected; the
    // line is marked again once the caret moves away from there.
    int DeferredLine = 0;
    int DeferredCol = 0;
};

}  // namespace vrk
