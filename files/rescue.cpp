#include "files/rescue.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include "app/app.h"
#include "app/message_dialog.h"
#include "app/startup.h"
#include "files/open_commands.h"
#include "files/save_text.h"
#include "files/text_digest.h"
#include "platform/files.h"
#include "platform/private_dir.h"

namespace vrk {

namespace {

// The file in the rescue directory that lists the rescue files offered
// at a start, one name a line.
constexpr const char* OfferedList = ".offered";
// More names than any one second can need; the loop ends on a real error.
constexpr int MaxCounter = 999;
// The rescue directory's last levels, "vrk/rescue", are the program's own
// (the levels above are the user's): real directories of the user's, open
// to the user alone.
constexpr int OwnLevels = 2;

// The text's bytes as a save writes them, in the text's own form.
std::string SavedBytes(const App& app) {
    return TextFileBytes(app.text, app.file.Form, app.originals);
}

std::string TwoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

bool AllDigits(const std::string& s, std::size_t from, std::size_t count) {
    if (from + count > s.size()) return false;
    return std::all_of(s.begin() + static_cast<long>(from), s.begin() + static_cast<long>(from + count),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// What orders rescue files: the moment in the name, then the counter.
struct RescueStamp {
    std::string moment;  // "YYYYMMDD-HHMMSS"
    int counter = 1;
};

// Reads the moment and counter from a rescue file's name; false for a
// name that is no rescue file's.
bool ParseRescueName(const std::string& name, RescueStamp& stamp) {
    if (name.size() < 4 || name.substr(name.size() - 4) != ".txt") return false;
    std::string stem = name.substr(0, name.size() - 4);
    stamp.counter = 1;
    // "-N" after the moment: the moment's own "-HHMMSS" has six digits.
    const std::size_t dash = stem.rfind('-');
    if (dash != std::string::npos && dash + 1 < stem.size() && stem.size() - dash - 1 <= 3 &&
        AllDigits(stem, dash + 1, stem.size() - dash - 1)) {
        stamp.counter = std::stoi(stem.substr(dash + 1));
        stem.resize(dash);
    }
    constexpr std::size_t MomentLength = 15;  // YYYYMMDD-HHMMSS
    if (stem.size() < MomentLength + 2) return false;
    const std::size_t at = stem.size() - MomentLength;
    if (stem[at - 1] != '-' || stem[at + 8] != '-' || !AllDigits(stem, at, 8) || !AllDigits(stem, at + 9, 6))
        return false;
    stamp.moment = stem.substr(at);
    return true;
}

std::vector<std::string> OfferedNames(const std::string& dir) {
    std::vector<std::string> names;
    std::string bytes;
    if (!ReadWholeFile(JoinPath(dir, OfferedList), bytes)) return names;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        if (end > pos) names.push_back(bytes.substr(pos, end - pos));
        pos = end + 1;
    }
    return names;
}

}  // namespace

std::string RescueFileName(const std::string& currentFile, const DateTime& moment, int counter) {
    std::string base = FileNameOf(currentFile);
    if (base.empty()) base = "unbenannt";
    std::string name = base + "-" + std::to_string(moment.year) + TwoDigits(moment.month) +
                       TwoDigits(moment.day) + "-" + TwoDigits(moment.hour) + TwoDigits(moment.minute) +
                       TwoDigits(moment.second);
    if (counter > 1) name += "-" + std::to_string(counter);
    return name + ".txt";
}

std::string WriteRescueFile(App& app) {
    const std::string& dir = app.env.RescueDir;
    PrivateDir rescue(dir, OwnLevels, true);
    if (!rescue.IsOpen()) return "";
    const std::string bytes = SavedBytes(app);
    const DateTime now = app.host.Now();
    for (int counter = 1; counter <= MaxCounter; ++counter) {
        const std::string name = RescueFileName(app.text.CurrentFileName, now, counter);
        // A name anything holds is passed over: no file is ever replaced,
        // not even the text's own when it lives in the rescue directory,
        // and no link there is followed.
        switch (rescue.Create(name, bytes)) {
        case PrivateDir::NewFile::Written: return JoinPath(dir, name);
        case PrivateDir::NewFile::NameTaken: continue;
        case PrivateDir::NewFile::Failed: return "";
        }
    }
    return "";
}

void RemoveRescueFile(App& app, const std::string& file) {
    PrivateDir rescue(app.env.RescueDir, OwnLevels, false);
    if (rescue.IsOpen()) rescue.Remove(FileNameOf(file));
}

void NoteKeptText(App& app) {
    app.file.keptText = TextDigest{};
    app.file.keptTextPending = true;
}

void TakeKeptTextDigest(App& app) {
    FileInfoState& f = app.file;
    if (!f.keptTextPending) return;
    f.keptTextPending = false;
    // Once the text was edited, what it was is gone: nothing is known.
    if (!app.text.TextModified) f.keptText = DigestOf(app.text);
}

int EndOnSignal(App& app, int signal) {
    // A text typed into and put back as it was (a character typed and
    // deleted again) holds nothing its file or a new text lacks.
    const bool changed = app.text.TextModified && !(app.file.keptText.known && app.file.keptText == DigestOf(app.text));
    if (changed) {
        const std::string kept = WriteRescueFile(app);
        if (kept.empty())
            std::fprintf(stderr, "vrk: ended by signal %d; the text could not be kept in %s\n", signal,
                         app.env.RescueDir.c_str());
        else
            std::fprintf(stderr, "vrk: ended by signal %d; the text is kept in %s\n", signal, kept.c_str());
        std::fflush(stderr);
    }
    CleanUpBeforeExit(app);
    return 128 + signal;
}

std::string NewestUnofferedRescueFile(const std::string& dir) {
    // What a link in the directory's place leads to holds no texts this
    // user's runs kept, nor does a link or a directory under a rescue name.
    const PrivateDir rescue(dir, OwnLevels, false);
    if (!rescue.IsOpen()) return "";
    const std::vector<std::string> offered = OfferedNames(dir);
    std::string best;
    RescueStamp bestStamp;
    for (const std::string& name : ListMatching(dir, "*.txt")) {
        RescueStamp stamp;
        if (!ParseRescueName(name, stamp) || !rescue.HoldsFile(name)) continue;
        if (std::find(offered.begin(), offered.end(), name) != offered.end()) continue;
        if (best.empty() || std::tie(stamp.moment, stamp.counter, name) >
                                std::tie(bestStamp.moment, bestStamp.counter, best)) {
            best = name;
            bestStamp = stamp;
        }
    }
    return best.empty() ? "" : JoinPath(dir, best);
}

void MarkRescueFileOffered(const std::string& dir, const std::string& file) {
    // Names of files that are gone are dropped on the way.
    std::string bytes;
    const std::string added = FileNameOf(file);
    for (const std::string& name : OfferedNames(dir))
        if (name != added && PathExists(JoinPath(dir, name))) bytes += name + "\n";
    bytes += added + "\n";
    WriteFileAtomically(JoinPath(dir, OfferedList), bytes);
}

void OfferRescuedText(App& app) {
    const std::string& dir = app.env.RescueDir;
    const std::string file = NewestUnofferedRescueFile(dir);
    if (file.empty()) return;
    const int answer =
        ShowMessage(app, MessageKind::Information, "Meldung",
                    app.Tr("VRK wurde beendet, ohne den Text zu sichern.|Er liegt in|" + file +
                               "|Jetzt \xF6"
                               "ffnen?",
                           "VRK was ended without saving the text.|It is kept in|" + file + "|Open it now?"),
                    "", "&Ja|&Nein");
    MarkRescueFileOffered(dir, file);
    if (answer != 1 || !AskDiscardChanges(app, "einen neuen Text \xF6""ffnen.")) return;
    app.file.PendingFileName = file;
    OpenCommand(app, false, true);
}

}  // namespace vrk
