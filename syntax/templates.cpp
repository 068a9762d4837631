/*
 * Reads template files and keeps one of them active. ScanTemplates fills the catalogue of titles
 * and the map from file types to titles, and must run before a load, since a title is found
 * through the catalogue. LoadTemplate reads the file, has ParseTemplate build a complete
 * TemplateDefinition from its bytes, and replaces the one in app.syntax after the read has
 * succeeded. The functions at the end decide when that happens: at startup, when a text is loaded
 * or saved under another name, and on refresh.
 */
#include "syntax/templates.h"

#include <algorithm>

#include "app/app.h"
#include "app/command_ids.h"
#include "app/menus.h"
#include "app/status_line.h"
#include "platform/files.h"
#include "syntax/line_marks.h"
#include "text/ansi_case.h"
#include "text/string_helpers.h"

namespace vrk {

namespace {

constexpr int MaxCommentTypes = 8;
constexpr int MaxFoldPairs = 8;
constexpr int MaxFileTypes = 8;
constexpr const char* DefaultPunctuation = "!?'`\xB4.,;:+-*/\\<>=";
constexpr const char* DefaultBrackets = "()[]{}<>";
constexpr const char* DefaultQuotes = "\"'\xB4`";

bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// The characters from the 1-based position on ("" beyond the end).
std::string From(const std::string& s, std::size_t pos1) {
    return pos1 - 1 < s.size() ? s.substr(pos1 - 1) : std::string();
}

}  // namespace

// Lines end at LF, and one CR before it is dropped. A last line without LF counts, while an LF at
// the very end adds no empty line: "a", CR, LF, "b", LF gives two lines, as does the same without
// the last LF. Empty input gives none.
std::vector<std::string> SplitFileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < bytes.size()) {
        std::size_t lf = bytes.find('\n', from);
        if (lf == std::string::npos) lf = bytes.size();
        std::size_t end = lf;
        if (end > from && bytes[end - 1] == '\r') --end;
        lines.push_back(bytes.substr(from, end - from));
        from = lf + 1;
    }
    return lines;
}

namespace {

// "0"/empty: off; "1": on with the built-in set; else on with the value.
void ReadSwitchedSet(const std::string& value, const char* builtIn, bool& on, std::string& chars) {
    // The first character alone decides, so a set of the file's own cannot begin with 0 or 1.
    if (value.empty() || value[0] == '0') {
        on = false;
        chars.clear();
    } else {
        on = true;
        chars = value[0] == '1' ? builtIn : value;
    }
}

void ReadCommand(const std::string& rest, TemplateCommand& c) {
    c.defined = !rest.empty();
    c.text = c.defined ? TrimBlanks(rest) : "";
}

// A numbered key line ("KSTART1=/*"): the digit at digitPos (1-based)
// must be 1..8 and the value from valuePos on, trimmed, not empty.
bool NumberedValue(const std::string& line, std::size_t digitPos, std::size_t valuePos, std::string& value) {
    // The callers' length tests keep digitPos inside the line. In "KSTART1=(*" the digit is at 7
    // and the value starts at 9. The digit is checked for its range and then dropped: entries are
    // stored in the order of the file.
    const char d = line[digitPos - 1];
    const int n = d >= '0' && d <= '9' ? d - '0' : 0;
    value = TrimBlanks(From(line, valuePos));
    return n >= 1 && n <= 8 && !value.empty();
}

void ReadTypes(const std::string& rest, std::vector<std::string>& types) {
    std::string list = rest;
    // The comma added at the end closes the last type, so find always succeeds: ",PAS,INC" becomes
    // "PAS,INC," and gives PAS and INC. A further TYP line adds to the same list until it has
    // eight.
    if (!list.empty() && list[0] == ',') list.erase(0, 1);
    list += ',';
    std::size_t from = 0;
    while (from < list.size()) {
        const std::size_t comma = list.find(',', from);
        if (static_cast<int>(types.size()) < MaxFileTypes) types.push_back(list.substr(from, comma - from));
        from = comma + 1;
    }
}

// One stripped, non-empty line that is no comment.
void ReadLine(TemplateDefinition& d, const std::string& line) {
    // Fourteen characters hold the longest keys, such as "INTERPUNKTION="; a longer key would need
    // a larger number here. This copy is in upper case for the comparison, while the values are
    // cut from the line as written.
    const std::string key = UpperCaseAnsi(line.substr(0, std::min<std::size_t>(line.size(), 14)));
    if (StartsWith(key, "AUTOR=")) { d.Author = TrimBlanks(From(line, 7)); return; }
    if (StartsWith(key, "HINWEIS=")) { d.Note = TrimBlanks(From(line, 9)); return; }
    if (StartsWith(key, "RELEASE=")) { d.Release = TrimBlanks(From(line, 9)); return; }
    if (StartsWith(key, "TITEL=")) { d.Title = TrimBlanks(From(line, 7)); return; }
    if (StartsWith(key, "HILFE=")) { d.HelpFile = TrimBlanks(From(line, 7)); return; }
    if (StartsWith(key, "GROSSKLEIN=")) return;
    if (StartsWith(key, "GANZWORT=")) {
        const std::string v = From(line, 10);
        d.WholeWords = !(v.empty() || v[0] == '0');
        return;
    }
    if (StartsWith(key, "AUTOKORREKTUR=")) return;
    std::string value;
    if (StartsWith(key, "TYP=") && line.size() > 4) { ReadTypes(From(line, 5), d.FileTypes); return; }
    if (StartsWith(key, "FSTART") && line.size() > 8) {
        // FSTART opens a pair and FENDE fills the one opened last, so each FENDE has to follow its
        // FSTART in the file. The digits are not compared.
        if (NumberedValue(line, 7, 9, value) && static_cast<int>(d.FoldPairs.size()) < MaxFoldPairs)
            d.FoldPairs.emplace_back(value, "");
        return;
    }
    if (StartsWith(key, "FENDE") && line.size() > 7) {
        if (NumberedValue(line, 6, 8, value) && !d.FoldPairs.empty()) d.FoldPairs.back().second = value;
        return;
    }
    if (StartsWith(key, "KSTART") && line.size() > 8) {
        if (NumberedValue(line, 7, 9, value) && d.CommentTypeCount < MaxCommentTypes) {
            // The count and both vectors grow together, so with the unused entry 0 the count is
            // the index of the last type. Its end stays empty unless a KENDE line follows.
            ++d.CommentTypeCount;
            d.CommentStart.push_back(value);
            d.CommentEnd.emplace_back();
        }
        return;
    }
    if (StartsWith(key, "KENDE") && line.size() > 7) {
        if (NumberedValue(line, 6, 8, value) && d.CommentTypeCount > 0) d.CommentEnd.back() = value;
        return;
    }
    if (StartsWith(key, "INTERPUNKTION=")) {
        ReadSwitchedSet(From(line, 15), DefaultPunctuation, d.Punctuation, d.PunctuationChars);
        return;
    }
    if (StartsWith(key, "KLAMMERN=")) {
        ReadSwitchedSet(From(line, 10), DefaultBrackets, d.Brackets, d.BracketPairs);
        return;
    }
    if (StartsWith(key, "ZEICHENKETTEN=")) {
        ReadSwitchedSet(From(line, 15), DefaultQuotes, d.Strings, d.QuoteChars);
        return;
    }
    if (StartsWith(key, "ADDLOAD=")) {
        const std::string rest = From(line, 9);
        d.AddLoad = !rest.empty();
        d.AddLoadPrefix = UpperCaseAnsi(rest);
        return;
    }
    if (StartsWith(key, "RUNFORM=")) { ReadCommand(From(line, 9), d.CompilerEntry); return; }
    if (StartsWith(key, "VIEWER=")) { ReadCommand(From(line, 8), d.ViewerEntry); return; }
    if (StartsWith(key, "SHOWFORM=")) { ReadCommand(From(line, 10), d.ProtocolEntry); return; }
    if (StartsWith(key, "CHECKFORM=")) { ReadCommand(From(line, 11), d.ResultEntry); return; }

    // Whatever matched no key is a keyword line. Entry 0 is reserved, hence the minus 1; beyond
    // 1000 keywords further lines are dropped.
    if (static_cast<int>(d.Keywords.size()) - 1 >= SyntaxState::MaxKeywords) return;
    // The first semicolon separates the keyword from its form. A line without one gets an empty
    // form, so that both vectors keep the same length and share their index.
    const std::size_t semi = line.find(';');
    if (semi == std::string::npos) {
        d.Keywords.push_back(line);
        d.KeywordForms.emplace_back();
    } else {
        d.Keywords.push_back(TrimBlanks(line.substr(0, semi)));
        d.KeywordForms.push_back(TrimBlanks(line.substr(semi + 1)));
    }
}

// The exchange sort the table has always had: for every entry, each
// earlier entry that is greater changes places with it. Its order of
// equal keys is its own, and typed keywords are corrected by it.
void SortKeywords(TemplateDefinition& d) {
    // Entry 0 takes no part. C, A, B becomes A, C, B at i = 2 and A, B, C at i = 3. The comparison
    // uses a parallel copy in upper case, and all three vectors are swapped together so that a
    // form stays with its keyword.
    const int n = static_cast<int>(d.Keywords.size()) - 1;
    std::vector<std::string> upper(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) upper[i] = UpperCaseAnsi(d.Keywords[i]);
    auto less = [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    };
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j < i; ++j)
            if (less(upper[i], upper[j])) {
                std::swap(upper[i], upper[j]);
                std::swap(d.Keywords[i], d.Keywords[j]);
                std::swap(d.KeywordForms[i], d.KeywordForms[j]);
            }
}

// Relies on the sorted order, in which words with the same first character stand side by side.
// AND, ARRAY, BEGIN from index 1 on give A the range 1 to 2 and B the range 3 to 3. A first index
// of 0 can mean none because keywords start at 1 or later. The punctuation entries in front are
// not indexed.
void BuildIndex(TemplateDefinition& d) {
    d.KeywordIndex.fill({0, 0});
    for (int k = d.FirstKeyword; k <= d.KeywordCount; ++k) {
        const std::string& w = d.Keywords[k];
        if (w.empty()) continue;
        const unsigned char c = static_cast<unsigned char>(w[0]);
        if (c <= 31 || d.KeywordIndex[c].first != 0) continue;
        int last = k;
        while (last < d.KeywordCount && !d.Keywords[last + 1].empty() &&
               static_cast<unsigned char>(d.Keywords[last + 1][0]) == c)
            ++last;
        d.KeywordIndex[c] = {k, last};
    }
}

}  // namespace

// Starts from an empty definition, so nothing of an earlier template survives. The order of the
// steps counts: surplus lines are cut while still in file order, sorting comes next, and the
// punctuation goes in after it so that it stays in front.
TemplateDefinition ParseTemplate(const std::string& bytes, const std::string& textMark) {
    TemplateDefinition d;
    d.CommentStart.emplace_back();
    d.CommentEnd.emplace_back();
    for (const std::string& raw : SplitFileLines(bytes)) {
        const std::string line = TrimBlanks(raw);
        if (line.empty() || line[0] == ';') continue;
        ReadLine(d, line);
    }
    // The punctuation characters go in front of the keywords and count
    // towards the table's capacity: the file's last keyword lines give way.
    const std::size_t punctuation =
        d.Punctuation ? std::min<std::size_t>(d.PunctuationChars.size(), SyntaxState::MaxKeywords) : 0;
    // The 17 built-in punctuation characters leave room for 983 keywords; with entry 0 the vectors
    // are then cut to 984.
    const std::size_t keep = SyntaxState::MaxKeywords - punctuation;
    if (d.Keywords.size() - 1 > keep) {
        d.Keywords.resize(keep + 1);
        d.KeywordForms.resize(keep + 1);
    }
    d.KeywordLineCount = static_cast<int>(d.Keywords.size()) - 1;
    SortKeywords(d);
    for (std::size_t i = 1; i < d.Keywords.size(); ++i) d.Keywords[i] = UpperCaseAnsi(d.Keywords[i]);
    for (std::string& c : d.CommentStart) c = UpperCaseAnsi(c);
    for (std::string& c : d.CommentEnd) c = UpperCaseAnsi(c);
    for (auto& [s, e] : d.FoldPairs) {
        s = UpperCaseAnsi(s);
        e = UpperCaseAnsi(e);
    }
    d.Keywords[0] = d.KeywordForms[0] = textMark;
    // Each character goes in at index 1 and pushes the earlier ones back, so they end up reversed:
    // ".,;" puts the semicolon at 1, the comma at 2 and the full stop at 3, and FirstKeyword
    // becomes 4.
    for (std::size_t i = 0; i < punctuation; ++i) {
        const std::string c(1, d.PunctuationChars[i]);
        d.Keywords.insert(d.Keywords.begin() + 1, c);
        d.KeywordForms.insert(d.KeywordForms.begin() + 1, c);
    }
    d.KeywordCount = static_cast<int>(d.Keywords.size()) - 1;
    d.FirstKeyword = static_cast<int>(punctuation) + 1;
    BuildIndex(d);
    return d;
}

bool TemplatesOff(const App& app) { return app.syntax.TemplatesDisabled || app.flags.NoSyntax; }

bool HighlightingActive(const App& app) { return app.settings.SyntaxHighlightning && !TemplatesOff(app); }

const TemplateFile* FindTemplate(const App& app, const std::string& title) {
    // The search runs to the end, so of several files with the same title the last one wins. The
    // pointer leads into the catalogue and is valid until ScanTemplates rebuilds it.
    const TemplateFile* found = nullptr;
    if (title.empty()) return nullptr;
    for (const TemplateFile& f : app.syntax.TemplateCatalog)
        if (f.title == title) found = &f;
    return found;
}

void ScanTemplates(App& app) {
    SyntaxState& s = app.syntax;
    s.TemplateCatalog.clear();
    s.TemplateTypeMap.clear();
    if (TemplatesOff(app)) {
        SetMenuEnabled(app, CmdSyntaxDialog, false);
        return;
    }
    const std::string dir = JoinPath(app.env.ProgramDir, "template");
    std::vector<std::string> files;
    for (const std::string& name : ListMatching(dir, "*.TPL")) {
        if (static_cast<int>(files.size()) == SyntaxState::MaxTemplates) break;
        const std::string path = JoinPath(dir, name);
        if (!IsDirectory(path)) files.push_back(path);
    }
    if (files.empty()) {
        s.TemplatesDisabled = true;
        app.settings.SyntaxHighlightning = false;
        SetMenuEnabled(app, CmdSyntaxDialog, false);
        return;
    }
    for (const std::string& path : files) {
        std::string bytes;
        ReadWholeFile(path, bytes);
        bool hasTitle = false, hasTypes = false;
        std::string title, types;
        for (const std::string& raw : SplitFileLines(bytes)) {
            const std::string line = TrimBlanks(raw);
            const std::string head = UpperCaseAnsi(line.substr(0, std::min<std::size_t>(line.size(), 6)));
            if (!hasTitle && StartsWith(head, "TITEL=")) {
                hasTitle = true;
                title = line.substr(6);
            } else if (!hasTypes && StartsWith(head, "TYP=")) {
                hasTypes = true;
                types = line.substr(4);
            }
            if (hasTitle && hasTypes) break;
        }
        if (!hasTitle) continue;
        s.TemplateCatalog.push_back({path, title});
        if (hasTypes) {
            std::string list = UpperCaseAnsi(types);
            // Commas at both ends let a search for ",PAS," match whole types and not parts of
            // them: "pas,inc" becomes ",PAS,INC,". An empty list becomes ",,", which fits an empty
            // extension.
            if (list.empty() || list.front() != ',') list.insert(0, ",");
            if (list.size() < 2 || list.back() != ',') list += ',';
            s.TemplateTypeMap.push_back({title, list});
        }
    }
}

// An unknown or empty title changes nothing. The text is not marked here; that is left to the
// callers.
void LoadTemplate(App& app, const std::string& title) {
    const TemplateFile* file = FindTemplate(app, title);
    if (!file) return;
    // The whole file first: a file that cannot be read leaves the
    // template there was.
    std::string bytes;
    app.host.SetPointer(PointerShape::Hourglass);
    if (!ReadWholeFile(file->path, bytes)) {
        app.host.SetPointer(PointerShape::Arrow);
        SetStatusText(app, app.Tr("Die Vorlage " + file->path + " kann nicht gelesen werden.",
                                  "The template " + file->path + " cannot be read."));
        return;
    }
    SyntaxState& s = app.syntax;
    s.Template = ParseTemplate(bytes, app.settings.TextMarke);
    s.ActiveTemplate = title;
    app.settings.SyntaxVorlage = title;
    // The add-load names a text gave belong to the template that was.
    app.file.AddLoadPrefix = s.Template.AddLoad ? s.Template.AddLoadPrefix : "";
    app.host.SetPointer(PointerShape::Arrow);
}

void SelectTemplateForExtension(App& app, const std::string& extension) {
    const std::string wanted = "," + UpperCaseAnsi(extension) + ",";
    const TemplateTypes* hit = nullptr;
    for (const TemplateTypes& t : app.syntax.TemplateTypeMap)
        if (t.types.find(wanted) != std::string::npos) hit = &t;
    if (!hit || hit->title == app.syntax.ActiveTemplate) return;
    LoadTemplate(app, std::string(hit->title));
}

// The directory is cut off first, so that a dot in it does not count. A name without a dot stands
// for itself, so "makefile" can be listed as a type.
std::string TemplateExtensionOf(const std::string& fileName) {
    const std::string name = FileNameOf(fileName);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// Policy 1 and unknown values change nothing. With policy 2, an extension that no template lists
// leaves the loaded template in use.
void ChooseTemplateForLoad(App& app, const std::string& fileName) {
    Settings& s = app.settings;
    switch (s.SyntaxBeiDateiNeu) {
    case 2:
        if (TemplatesOff(app)) break;
        s.SyntaxHighlightning = true;
        SelectTemplateForExtension(app, TemplateExtensionOf(fileName));
        break;
    case 3: s.SyntaxHighlightning = false; break;
    case 4:
        if (TemplatesOff(app)) break;
        s.SyntaxHighlightning = true;
        LoadTemplate(app, std::string(s.SyntaxVorlageBeiDateiNeu));
        break;
    default: break;
    }
}

bool ChooseTemplateAfterSaveAs(App& app, const std::string& fileName) {
    if (!HighlightingActive(app) || !app.settings.SyntaxBeimSichernAnpassen) return false;
    const std::string before = app.syntax.ActiveTemplate;
    SelectTemplateForExtension(app, TemplateExtensionOf(fileName));
    return app.syntax.ActiveTemplate != before;
}

void LoadStartupTemplate(App& app) {
    if (!HighlightingActive(app)) return;
    const std::string before = app.syntax.ActiveTemplate;
    LoadTemplate(app, app.settings.SyntaxVorlage);
    // A text the command line loaded before this template was there is
    // marked by it now, unless its marks came from its marks file.
    if (app.syntax.ActiveTemplate != before && app.file.NeedsMarking) MarkAllLines(app);
}

// Loads again even under the same title, which takes in a file changed on disk. If the title is
// gone from the catalogue, the definition in memory stays and the text is marked by that one.
void RefreshTemplates(App& app) {
    ScanTemplates(app);
    if (!HighlightingActive(app)) return;
    LoadTemplate(app, app.settings.SyntaxVorlage);
    MarkAllLines(app);
}

}  // namespace vrk
