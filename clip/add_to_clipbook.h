// Adding the marked block to a clipbook as a new entry: the dialog of the
// block's context menu, and the writing of the entry.
#pragma once

#include <string>
#include <vector>

namespace vrk {

struct App;
struct TextStore;

inline constexpr int AddBlockDialogNumber = 1500;
inline constexpr int IdClipbookLabel = 1500;
inline constexpr int IdClipbookChoice = 1501;
inline constexpr int IdEntryNameLabel = 1510;
inline constexpr int IdEntryName = 1511;
inline constexpr int IdNoLineBreak = 1520;
inline constexpr int IdBlockPreview = 1521;

// The preview stays below this many characters.
inline constexpr std::size_t PreviewLimit = 32000;

// The dialog, then the block appended to the chosen clipbook, which is
// activated again so that the entry list shows the new entry.
void AddBlockToClipbook(App& app);
// Appends the marked block as the entry header to the clipbook file:
// the whole entry or nothing. Refused with a message when the file is
// gone, already holds an entry of that name, or a block line cannot be
// carried by the format.
void AppendEntry(App& app, const std::string& file, const std::string& header, bool noLineBreak);

// The block's lines: of each line from the block's first to its last,
// the characters of the block's columns.
std::vector<std::string> BlockLines(const TextStore& t);
// The dialog's preview of those lines, each followed by CR LF, cut off
// with " ... und so weiter / and more ... " before it reaches PreviewLimit.
std::string BlockPreview(const std::vector<std::string>& lines);

}  // namespace vrk
