// Counting lines, characters and words of the text or the marked block,
// and the dialog that shows the counts with the facts of the file.
#pragma once

#include <functional>
#include <string>

namespace vrk {

struct App;
struct TextStore;

// Ids of the statistics dialog.
inline constexpr int StatisticsDialogNumber = 9;
inline constexpr int IdStatFrame = 900;
inline constexpr int IdStatHeading = 901;
inline constexpr int IdStatFile = 903;
inline constexpr int IdStatShortNameLabel = 904;
inline constexpr int IdStatShortName = 905;
inline constexpr int IdStatFrom = 907;
inline constexpr int IdStatLines = 909;
inline constexpr int IdStatLongest = 911;
inline constexpr int IdStatWords = 913;
inline constexpr int IdStatChars = 915;
inline constexpr int IdStatSpace = 917;
inline constexpr int IdStatAutosaves = 919;
inline constexpr int IdStatLoadedSaved = 921;

struct TextCounts {
    bool inBlock = false;  // the marked block was counted, not the whole text
    int longest = 0, longestLine = 1;
    int shortest = 0, shortestLine = 1;
    long long characters = 0;
    long long space = 0;  // bytes with CR LF after every line
    long long words = 0;
};

// Counts the whole text, or the block's lines and columns when one is
// marked; perLine (may be empty) hears every line number counted.
TextCounts CountText(const TextStore& t, const std::function<void(int)>& perLine = {});
// The words of one examined piece: its blank runs after a non-blank, plus
// one when it is not empty.
long long CountWords(const std::string& s);

// "Speichermangel im Pfad!" / "Platz im Pfad reicht aus" by the free bytes
// beside an existing file; "" when the file does not exist.
std::string DiskNote(App& app, long long space);

// The command: counts with the progress window, refreshes the scroll
// ranges after a count of the whole text, shows the dialog.
void ShowStatistics(App& app);

}  // namespace vrk
