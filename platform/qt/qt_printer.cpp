// The printer on Qt: the system's default printer (CUPS's default
// destination), or with VRK_PRINT_PDF=FILE a PDF file of A4 pages at
// 600 dpi whose printable area is the page less 10 mm on each side.
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdlib>
#include <memory>

#include "platform/files.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text.h"

namespace vrk {

namespace {

// Holds two canvases in turn: from construction one without a painter, sized to the page, and from
// StartDocument one that draws through painter_ on the printer. Page() returns whichever is
// current, so a reference taken before StartDocument must not be used after it.
class QtPrintDevice : public PrintDevice {
public:
    QtPrintDevice(std::unique_ptr<QPrinter> printer, std::string name)
        : printer_(std::move(printer)), name_(std::move(name)) {
        // Only the width and height are used; the canvas itself starts at (0, 0). For A4 at 600
        // dpi with 10 mm margins, 190 by 277 mm gives roughly 4490 by 6540 pixels.
        area_ = printer_->pageLayout().paintRectPixels(printer_->resolution());
        canvas_ = std::make_unique<QtCanvas>(fonts_, nullptr, QRect(0, 0, area_.width(), area_.height()));
    }
    ~QtPrintDevice() override {
        if (painter_.isActive()) painter_.end();
    }

    std::string DeviceName() const override { return name_; }
    int PageWidth() const override { return area_.width(); }
    int PageHeight() const override { return area_.height(); }
    int VerticalDpi() const override { return printer_->resolution(); }

    bool StartDocument(const std::string& document) override {
        printer_->setDocName(FromAnsi(document));
        if (!painter_.begin(printer_.get())) return false;
        canvas_ = std::make_unique<QtCanvas>(fonts_, &painter_, QRect(0, 0, area_.width(), area_.height()));
        return true;
    }
    Canvas& Page() override {
        // Drawing after the end of a page starts the next one.
        if (pageEnded_ && painter_.isActive()) {
            // The new page waits until something asks to draw again, so two pages cost one
            // newPage() and no blank sheet follows the last. A failure stays in failed_ and shows
            // in the next EndPage and in EndDocument.
            pageEnded_ = false;
            if (!printer_->newPage()) failed_ = true;
        }
        return *canvas_;
    }
    bool EndPage() override {
        pageEnded_ = true;
        return !failed_;
    }
    bool EndDocument() override {
        if (!painter_.isActive()) return false;
        const bool ended = painter_.end();
        // The printer's state is read after end(), so that an error raised while finishing the job
        // counts too.
        return ended && !failed_ && printer_->printerState() != QPrinter::Error;
    }

private:
    // Declared before painter_, so it is destroyed after it: a painter must not outlive its
    // device.
    std::unique_ptr<QPrinter> printer_;
    std::string name_;
    QRect area_;
    QPainter painter_;
    FontCache fonts_;
    std::unique_ptr<QtCanvas> canvas_;
    bool pageEnded_ = false;
    bool failed_ = false;
};

}  // namespace

std::unique_ptr<PrintDevice> QtHost::OpenDefaultPrinter() {
    // An empty value counts as unset.
    const char* pdf = std::getenv("VRK_PRINT_PDF");
    if (pdf && *pdf) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromUtf8(pdf));
        printer->setResolution(600);
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        return std::make_unique<QtPrintDevice>(std::move(printer), AnsiFromHost(pdf));
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Callers get null when there is no default printer or it cannot be used.
    if (info.isNull()) return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid()) return nullptr;
    return std::make_unique<QtPrintDevice>(std::move(printer), AnsiFromHost(info.printerName().toStdString()));
}

}  // namespace vrk
