// A printer as the print job sees it: page size and resolution in device
// pixels, a canvas for the current page, and the document's bounds.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace vrk {

class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    // The printer's name, or the file the job goes to.
    virtual std::string DeviceName() const = 0;
    // The printable area of a page, in device pixels.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual int VerticalDpi() const = 0;

    // Starts the document (the job's title); false when the printer
    // refuses it.
    virtual bool StartDocument(const std::string& name) = 0;
    // What is drawn goes onto the current page. Ask for it anew after
    // StartDocument and after each EndPage.
    virtual Canvas& Page() = 0;
    // Ends the current page; drawing after it starts the next one.
    virtual bool EndPage() = 0;
    // Ends the document and hands the job over; false when it failed.
    virtual bool EndDocument() = 0;
};

}  // namespace vrk
