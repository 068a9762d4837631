/*
 * Turns a "#" command into lines of text and gets them into the document by way of a file.
 * CommandLineOutput recognises the command and collects its lines; RunCommandLine joins them,
 * writes them to the scratch file and has InsertFileAsBlock load that file. Each step runs only
 * when the one before it succeeded, so a failed listing or write ends the command before anything
 * is inserted.
 */
#include "files/command_lines.h"

#include <algorithm>
#include <cstdio>

#include "app/app.h"
#include "files/insert_block.h"
#include "platform/dir_listing.h"
#include "platform/files.h"
#include "platform/safe_write.h"
#include "text/string_helpers.h"

namespace vrk {

namespace {

std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// The directory and the mask of a listing. An empty mask lists the
// current directory; a directory's name lists everything in it; a mask
// written with two leading separators loses one.
bool SplitMask(const std::string& given, std::string& dir, std::string& mask) {
    std::string m = given;
    if (m.starts_with("//")) m.erase(0, 1);
    if (m.empty()) {
        dir = CurrentDir();
        mask = "*.*";
    } else if (IsDirectory(m)) {
        dir = m;
        mask = "*.*";
    } else {
        // A mask without a directory, such as "*.TXT", searches the current directory.
        dir = DirectoryOf(m);
        if (dir.empty()) dir = CurrentDir();
        mask = FileNameOf(m);
    }
    return IsDirectory(dir);
}

bool Listing(const std::string& given, bool detailed, std::vector<std::string>& lines) {
    std::string dir, mask;
    if (!SplitMask(given, dir, mask)) return false;
    std::vector<DirEntry> entries;
    if (!ListDirectory(dir, mask, entries)) return false;
    if (!detailed) {
        for (const DirEntry& e : entries) lines.push_back(e.directory ? e.name + "/" : e.name);
        return true;
    }
    // Name, size (or <DIR>), date and time in columns.
    std::size_t width = 12;
    // Names get at least 12 places, or as many as the longest needs; a directory counts one more
    // for its "/", so the resize below never cuts a name.
    for (const DirEntry& e : entries) width = std::max(width, e.name.size() + (e.directory ? 1 : 0));
    for (const DirEntry& e : entries) {
        std::string name = e.directory ? e.name + "/" : e.name;
        name.resize(width, ' ');
        std::string size = e.directory ? "<DIR>" : std::to_string(e.size);
        // Right-aligned: 1234 gets 8 blanks in front, "<DIR>" gets 7. Longer numbers stay whole
        // and push the date to the right.
        if (size.size() < 12) size.insert(0, 12 - size.size(), ' ');
        const DateTime& t = e.modified;
        lines.push_back(name + " " + size + "  " + TwoDigits(t.day) + "." + TwoDigits(t.month) +
                        "." + std::to_string(t.year) + "  " + TwoDigits(t.hour) + ":" +
                        TwoDigits(t.minute) + ":" + TwoDigits(t.second));
    }
    return true;
}

// The words the program was started with (German only).
void CommandReport(const App& app, std::vector<std::string>& lines) {
    const std::vector<std::string>& args = app.env.CommandArgs;
    // Element 0 is neither counted nor listed: three elements give n = 2 and the lines numbered 1
    // and 2.
    const int n = args.empty() ? 0 : static_cast<int>(args.size()) - 1;
    if (n == 0) {
        lines.push_back("Keine Kommandozeilen-Parameter erhalten");
        return;
    }
    lines.push_back("Kommandozeilen-Parameter beim Start: " + std::to_string(n) + " St\xFC""ck:");
    for (int i = 1; i <= n; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%3d", i);
        lines.push_back(std::string(static_cast<std::size_t>(app.text.TabSize), ' ') + number + ": " +
                        args[static_cast<std::size_t>(i)]);
    }
    lines.push_back("");
}

// The scratch file the output goes through, made at start-up (or now,
// when start-up did not make it).
std::string CommandScratchFile(App& app) {
    StartupState& s = app.startup;
    // The name is kept once made, so later commands write to the same file; a failed attempt
    // leaves it empty and is repeated by the next command.
    if (s.CommandTempFile.empty()) {
        s.CommandTempFile = MakeTempFile("TMP");
        if (!s.CommandTempFile.empty()) s.TempFiles.push_back(s.CommandTempFile);
    }
    return s.CommandTempFile;
}

}  // namespace

bool CommandLineOutput(App& app, const std::string& cmd, std::vector<std::string>& lines) {
    // Listing and CommandReport only append, so old lines must go first.
    lines.clear();
    // The mask is whatever follows the command word, with its blanks trimmed: "#FILES *.C" gives
    // "*.C", and "#FILES" alone gives an empty mask.
    if (cmd.starts_with("#FILES")) return Listing(TrimBlanks(cmd.substr(6)), true, lines);
    if (cmd.starts_with("#DIR")) return Listing(TrimBlanks(cmd.substr(4)), false, lines);
    if (cmd.starts_with("#CMD")) {
        CommandReport(app, lines);
        return true;
    }
    return false;
}

void RunCommandLine(App& app, const std::string& cmd) {
    std::vector<std::string> lines;
    if (!CommandLineOutput(app, cmd, lines)) return;
    const std::string scratch = CommandScratchFile(app);
    if (scratch.empty()) return;
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    if (WriteFileSafely(scratch, bytes) != WriteOutcome::Written) return;
    InsertFileAsBlock(app, scratch, false);
}

}  // namespace vrk
