// The print job: the text set page by page on a printer, with header,
// footer, line numbers and wrapping.
#pragma once

#include <string>
#include <vector>

namespace vrk {

struct App;
struct TextStore;
class PrintDevice;

struct PrintOptions {
    bool header = true;
    bool footer = true;
    bool numbers = true;
    bool wrap = true;
    bool batch = false;  // the fixed fonts and the own layout of page 1
};

// The prefix of a printed line: with numbers the line number right-aligned
// in `places` places and "| ", as many blanks and "| " for a continuation
// piece; without numbers two blanks.
std::string PrintPrefix(int lineNumber, bool numbers, bool continuation, int places = 6);
// The places of the line numbers of a text: six, or the digits of its
// last line number when it has more, so that every number prints whole.
int NumberPlaces(const TextStore& text);

// The lines as printed, prefixes included. perLine: the characters a
// printed line holds (PageWidth / PrintCharWidth - 2). Wrapping cuts a long
// line into pieces of that many characters; without it the rest is cut off.
std::vector<std::string> PrintedLines(const TextStore& text, int perLine, bool numbers, bool wrap);

// Runs the job on the device; false when the printer failed (the job is
// then reported by the caller). The status line follows the progress.
bool RunPrintJob(App& app, PrintDevice& device, const PrintOptions& options);

// Moves PrintY on by one line, starting a new page (with its header and
// footer) when the next line would leave less than three line steps
// above the page bottom.
void NextPrintLine(App& app, PrintDevice& device);

}  // namespace vrk
