// Files keep every byte the user did not change, through the real
// program: TAB-indented sources, a Makefile, a TSV table, CR LF and UTF-8
// files with TABs, a file read past an unclean end and a partial load
// come back byte for byte, an edited line changes only where it was
// edited, a typed line is indented with TABs where the file is; make
// reads the recipes it read before; "Sichern mit Tabs" shows and
// changes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/scratch_dir.h"
#include "tests/script_runner.h"

namespace vrk::test {
namespace {

// A file's lines, each with its own line end ("" after a last line that
// has none).
struct FileLines {
    std::vector<std::string> text, ends;

    explicit FileLines(const std::string& bytes) {
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t lf = bytes.find('\n', at);
            std::string line = bytes.substr(at, lf == std::string::npos ? std::string::npos : lf - at);
            std::string end = lf == std::string::npos ? "" : "\n";
            if (!end.empty() && !line.empty() && line.back() == '\r') {
                line.pop_back();
                end = "\r\n";
            }
            text.push_back(line);
            ends.push_back(end);
            at = lf == std::string::npos ? bytes.size() : lf + 1;
        }
    }
    std::string Bytes() const {
        std::string bytes;
        for (std::size_t i = 0; i < text.size(); ++i) bytes += text[i] + ends[i];
        return bytes;
    }
    // Line n (1-based) reads `line`.
    std::string With(int n, const std::string& line) const {
        FileLines f = *this;
        f.text[static_cast<std::size_t>(n - 1)] = line;
        return f.Bytes();
    }
    // `line` follows line n, which gets a line end when it had none.
    std::string After(int n, const std::string& line, const std::string& lineEnd) const {
        FileLines f = *this;
        const std::size_t i = static_cast<std::size_t>(n - 1);
        f.text.insert(f.text.begin() + static_cast<long>(i) + 1, line);
        f.ends.insert(f.ends.begin() + static_cast<long>(i) + 1, f.ends[i]);
        if (f.ends[i].empty()) f.ends[i] = lineEnd;
        return f.Bytes();
    }
};

std::vector<std::string> Repeat(const std::string& line, int n) { return std::vector<std::string>(n, line); }

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

// Each file loaded through the open dialog and saved under new names:
// unedited, then with one indented line edited at its end (" x"), in its
// middle ("x" typed at middleCol) and at its start ("x"), then with "neu"
// typed in a new line under it (auto-indented like it).
TEST(Tabs, EveryFileComesBackByteForByteAndAnEditChangesOnlyItself) {
    std::string partial, partialKept;
    for (int i = 1; i <= 16302; ++i) {
        const std::string line = "\tzeile " + std::to_string(i) + "\n";
        partial += line;
        if (i <= 16300) partialKept += line;
    }
    struct Case {
        const char* what;
        std::string name, bytes;
        std::vector<std::string> answers;  // the load's questions
        std::string kept;                  // what the text holds of the file ("" for all of it)
        int line, middleCol;
        std::string atEnd, inMiddle, atStart;
        std::string typed;  // the new line; "" when the full store has no room for it
    };
    const Case cases[] = {
        {"a TAB-indented C file", "quelle.c",
         "/* Kopf */\nstruct foo {\n\tint\t\ta;\t/* erstes */\n\tchar\t*name;\n};\n", {}, "", 3, 25,
         "\tint\t\ta;\t/* erstes */ x", "\tint\t\txa;\t/* erstes */", "x\tint\t\ta;\t/* erstes */", "\tneu"},
        {"a Makefile", "Makefile", "all: prog\n\nprog: main.o\n\tcc -o prog main.o\n", {}, "", 4, 12,
         "\tcc -o prog main.o x", "\tcc x-o prog main.o", "x\tcc -o prog main.o", "\tneu"},
        {"a TSV table", "tabelle.tsv", "name\tanzahl\tpreis\napfel\t3\t1.20\nbirne\t12\t0.90\n", {}, "", 2, 10,
         "apfel\t3\t1.20 x", "apfel\t3x\t1.20", "xapfel\t3\t1.20", "neu"},
        {"a CR LF file with TABs", "config.ini", "[abschnitt]\r\n\tschluessel\t= wert\r\n\tanderer\t= 2\r\n", {},
         "", 2, 12, "\tschluessel\t= wert x", "\tschxluessel\t= wert", "x\tschluessel\t= wert", "\tneu"},
        {"a UTF-8 file with TABs and umlauts", "gruss.txt",
         "\xC3\x9C" "berschrift\n\tGr\xC3\xBC\xC3\x9F" "e\taus K\xC3\xB6ln\n\tzweite Zeile\n", {}, "", 2, 12,
         "\tGr\xC3\xBC\xC3\x9F" "e\taus K\xC3\xB6ln x", "\tGr\xC3\xBCx\xC3\x9F" "e\taus K\xC3\xB6ln",
         "x\tGr\xC3\xBC\xC3\x9F" "e\taus K\xC3\xB6ln", "\tneu"},
        {"control bytes read past an unclean end", "roh.txt", "eins\x01\tzwei\n\tdrei\x02\tvier", {"click \"&OK\""},
         "", 2, 11, "\tdrei\x02\tvier x", "\tdrxei\x02\tvier", "x\tdrei\x02\tvier", "\tneu"},
        {"a partial load", "lang.txt", partial, {"click \"&Laden\"", "click \"&OK\""}, partialKept, 2, 11,
         "\tzeile 2 x", "\tzexile 2", "x\tzeile 2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> script;
        const auto open = [&](const std::string& name) {
            Append(script, {"cmd 102", "set 1152 " + name, "click 1"});
            Append(script, c.answers);
        };
        const auto saveAs = [&](const std::string& name) { Append(script, {"cmd 106", "set 1152 " + name, "click 1"}); };
        const std::vector<std::string> toLine = Repeat("key Down", c.line - 1);
        open(c.name);
        saveAs("u-" + c.name);
        open(c.name);
        Append(script, toLine);
        Append(script, {"key End", "type  x"});
        saveAs("e-" + c.name);
        open(c.name);
        Append(script, toLine);
        script.push_back("key Home");
        Append(script, Repeat("key Right", c.middleCol - 1));
        script.push_back("type x");
        saveAs("m-" + c.name);
        open(c.name);
        Append(script, toLine);
        Append(script, {"key Home", "type x"});
        saveAs("s-" + c.name);
        if (!c.typed.empty()) {
            open(c.name);
            Append(script, toLine);
            Append(script, {"key End", "key Enter", "type neu"});
            saveAs("n-" + c.name);
        }
        script.push_back("dump");
        ScriptOptions options;
        options.workFiles[c.name] = c.bytes;
        // The store as small as it can be, so that the file is longer.
        options.windowsFiles["VRK.INI"] = "[Linux]\r\nMaxZeilen=16300\r\n";
        const ScriptRun run = RunScript(script, options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.dumps.size(), 1u) << run.out;
        EXPECT_FALSE(run.LastDump()["TextModified"].Bool());

        const FileLines file(c.kept.empty() ? c.bytes : c.kept);
        EXPECT_EQ(run.WorkFile("u-" + c.name), file.Bytes());
        EXPECT_EQ(run.WorkFile("e-" + c.name), file.With(c.line, c.atEnd));
        EXPECT_EQ(run.WorkFile("m-" + c.name), file.With(c.line, c.inMiddle));
        EXPECT_EQ(run.WorkFile("s-" + c.name), file.With(c.line, c.atStart));
        if (!c.typed.empty()) {
            const std::string lineEnd = c.bytes.find("\r\n") != std::string::npos ? "\r\n" : "\n";
            EXPECT_EQ(run.WorkFile("n-" + c.name), file.After(c.line, c.typed, lineEnd));
        }
        // Nothing saved over the file itself.
        EXPECT_EQ(run.WorkFile(c.name), c.bytes);
    }
}

// What `make -n` says it would run in dir; "" when make is missing.
std::string MakeDryRun(const std::string& dir) {
    const std::string command = "make -n -C '" + dir + "' --no-print-directory 2>&1";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return "";
    std::string out;
    char buf[256];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
    return out;
}

TEST(Tabs, MakeRunsTheRecipesAfterARecipeWasEditedAndOneTyped) {
    if (std::system("make --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no make";
    ScriptOptions options;
    options.workFiles["Makefile"] =
        "CC = cc\nall: prog\nprog: main.o util.o\n\t$(CC) -o prog main.o util.o\n"
        "main.o: main.c\n\t$(CC) -c main.c\nutil.o: util.c\n\t$(CC) -c util.c\n";
    options.workFiles["main.c"] = "int main(void) { return 0; }\n";
    options.workFiles["util.c"] = "int util;\n";
    options.args = {"Makefile"};
    // A recipe edited at its end; a recipe typed under another, which
    // auto-indent indents with blanks.
    std::vector<std::string> script = Repeat("key Down", 5);
    Append(script, {"key End", "type  -O2", "key Up", "key Up", "key End", "key Enter", "type @echo fertig",
                    "cmd 105", "dump"});
    ScratchDir before;
    for (const auto& [name, bytes] : options.workFiles) before.Write(name, bytes);
    ASSERT_EQ(MakeDryRun(before.Dir()), "cc -c main.c\ncc -c util.c\ncc -o prog main.o util.o\n");
    const ScriptRun run = RunScript(script, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(run.LastDump()["TextModified"].Bool());
    EXPECT_EQ(run.WorkFile("Makefile"),
              "CC = cc\nall: prog\nprog: main.o util.o\n\t$(CC) -o prog main.o util.o\n\t@echo fertig\n"
              "main.o: main.c\n\t$(CC) -c main.c -O2\nutil.o: util.c\n\t$(CC) -c util.c\n");
    EXPECT_EQ(MakeDryRun(run.workDir), "cc -c main.c -O2\ncc -c util.c\ncc -o prog main.o util.o\necho fertig\n");
}

// "Sichern mit Tabs" is checked for a file indented with TABs; off, every
// TAB is written as blanks; on again, the file's TABs come back and a
// typed line is indented with TABs. A file indented with blanks has it
// off; a new text named Makefile by Save as has it on.
TEST(Tabs, SaveWithTabsShowsAndChangesTheForm) {
    ScriptOptions options;
    options.workFiles["tabs.c"] = "int f(void)\n{\n\treturn 1;\t/* eins */\n}\n";
    options.workFiles["blanks.c"] = "int f(void)\n{\n        return 1;\n}\n";
    const ScriptRun run = RunScript(
        {"cmd 102", "set 1152 tabs.c", "click 1", "dump", "cmd 217", "dump", "cmd 105", "cmd 217", "key Down",
         "key Down", "key End", "key Enter", "type x;", "cmd 105", "dump", "cmd 102", "set 1152 blanks.c", "click 1",
         "dump", "cmd 101", "type all:", "key Enter", "type         cc x.c", "cmd 106", "set 1152 Makefile", "click 1",
         "dump", "cmd 357", "dump"},
        options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 6u) << run.out;
    const auto checked = [](const JsonValue& dump) {
        const JsonValue* item = MenuItemOf(dump, 217);
        EXPECT_NE(item, nullptr);
        return item && (*item)["checked"].Bool();
    };
    const JsonValue* item = MenuItemOf(run.dumps[0], 217);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ((*item)["caption"].Str(), "Sichern mit Ta&bs");
    EXPECT_EQ((*item)["popup"].Str(), "&Bearbeiten");
    EXPECT_TRUE(checked(run.dumps[0]));
    EXPECT_TRUE(run.dumps[0]["form"]["tabs"].Bool());
    EXPECT_FALSE(run.dumps[0]["TextModified"].Bool());
    EXPECT_FALSE(checked(run.dumps[1]));
    EXPECT_FALSE(run.dumps[1]["form"]["tabs"].Bool());
    EXPECT_TRUE(run.dumps[1]["TextModified"].Bool());
    EXPECT_TRUE(checked(run.dumps[2]));
    EXPECT_EQ(run.WorkFile("tabs.c"), "int f(void)\n{\n\treturn 1;\t/* eins */\n\tx;\n}\n");
    EXPECT_FALSE(checked(run.dumps[3]));
    EXPECT_FALSE(run.dumps[3]["form"]["tabs"].Bool());
    EXPECT_TRUE(checked(run.dumps[4]));
    EXPECT_EQ(run.WorkFile("Makefile"), "all:\n\tcc x.c\n");
    const JsonValue* english = MenuItemOf(run.dumps[5], 217);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ((*english)["caption"].Str(), "Save with ta&bs");
}

// A name for make given on the command line to a file not there yet
// names a new text indented with TABs.
TEST(Tabs, ANewTextNamedForMakeOnTheCommandLineIsIndentedWithTabs) {
    ScriptOptions options;
    options.args = {"regeln.mk"};
    const ScriptRun run = RunScript({"dump", "type all:", "key Enter", "type         cc x.c", "cmd 105", "dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.dumps.size(), 2u) << run.out;
    EXPECT_TRUE(run.dumps[0]["form"]["tabs"].Bool());
    EXPECT_EQ(run.WorkFile("regeln.mk"), "all:\n\tcc x.c\n");
}

TEST(Tabs, SwitchedOffEveryTabIsWrittenAsBlanks) {
    ScriptOptions options;
    options.workFiles["tabs.c"] = "{\n\treturn 1;\t/* eins */\n}\n";
    options.args = {"tabs.c"};
    const ScriptRun run = RunScript({"cmd 217", "cmd 105", "dump"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.WorkFile("tabs.c"), "{\n        return 1;       /* eins */\n}\n");
    EXPECT_FALSE(run.LastDump()["TextModified"].Bool());
}

}  // namespace
}  // namespace vrk::test
