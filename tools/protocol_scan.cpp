/*
 * Searches a file for up to three words, ignoring case, by reading it in pieces and keeping only
 * the newest piece and a short tail of the text before it in memory.
 */
#include "tools/protocol_scan.h"

#include <algorithm>
#include <array>

#include "platform/file_reader.h"
#include "text/ansi_case.h"

namespace vrk {

namespace {

constexpr std::size_t PieceSize = 1 << 20;

}  // namespace

bool ProtocolHoldsWords(const std::string& fileName, const std::string& word1, const std::string& word2,
                        const std::string& word3) {
    std::array<std::string, 3> words{UpperCaseAnsi(word1), UpperCaseAnsi(word2), UpperCaseAnsi(word3)};
    std::size_t longest = 0;
    for (const std::string& w : words) longest = std::max(longest, w.size());
    FileReader reader;
    // Opening comes before the test for empty words, so an unreadable file gives false even with
    // nothing to look for.
    if (!reader.Open(fileName)) return false;
    if (longest == 0) return true;
    // Each piece starts with the end of the last one, so a word across
    // the border is found too.
    const std::size_t overlap = longest - 1;
    std::string piece, window;
    for (long long offset = 0; offset < reader.Size(); offset += static_cast<long long>(PieceSize)) {
        if (!reader.ReadAt(offset, PieceSize, piece)) return false;
        if (piece.empty()) break;
        // With "ERROR" as the longest word four characters are carried over: enough to complete a
        // split word, too few to hold it whole.
        const std::size_t keep = std::min(overlap, window.size());
        window.erase(0, window.size() - keep);
        window += UpperCaseAnsi(std::move(piece));
        for (const std::string& w : words)
            if (!w.empty() && window.find(w) != std::string::npos) return true;
    }
    return false;
}

}  // namespace vrk
