// State of printing: the values of the running print job, and what the
// last job drew (for scripts and tests). Operations: tools/printing.h,
// tools/print_job.h.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace vrk {

struct PrintedText {
    int page = 0;
    int x = 0;
    int y = 0;
    std::string text;
};

struct PrintedLine {
    int page = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// What the last print job drew, page by page.
struct PrintJobRecord {
    bool exists = false;
    std::string device;
    std::string document;
    int dpi = 0;
    int PageWidth = 0;
    int PageHeight = 0;
    int PrintLineStep = 0;
    int PrintCharWidth = 0;
    int pages = 0;
    std::vector<PrintedText> texts;
    std::vector<PrintedLine> lines;
};

struct PrintState {
    int PageWidth = 0;       // printable width and height, device pixels
    int PageHeight = 0;
    FontSpec PrintTextFont;
    FontSpec PrintTitleFont;
    int PrintLineStep = 0;   // between two printed lines
    int PrintY = 0;          // the last printed line's position
    int PrintPage = 0;       // from 1
    int PrintCharWidth = 0;  // of "W" in PrintTextFont
    bool BatchFailed = false;  // batch printing printed nothing or failed: the program ends with 1
    PrintJobRecord LastJob;
};

}  // namespace vrk
