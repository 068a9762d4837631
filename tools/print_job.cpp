/*
 * Sets the text on a printer page by page. RunPrintJob stores the options in the settings, picks
 * fonts and line step, and has PrintedLines cut the text into finished output lines; for each of
 * them NextPrintLine moves the position on, breaking the page when needed, before Text draws it.
 * Position, page number, sizes and fonts travel in app.print, so the drawing helpers rely on
 * RunPrintJob having set them. Text and Rule also log what they draw in LastJob, which stays
 * readable after the job.
 */
#include "tools/print_job.h"

#include <algorithm>

#include <cstdio>

#include "app/app.h"
#include "app/status_line.h"
#include "platform/printer.h"

namespace vrk {

namespace {

constexpr int Margin = 30;

struct FontStep {
    int textHeight, textWeight, titleHeight, titleWeight, step;
};

// Fonts and line step by the printer's vertical resolution.
FontStep ForDpi(int dpi) {
    if (dpi < 300) return {24, 200, 28, 300, 34};
    if (dpi < 600) return {40, 400, 48, 600, 50};
    if (dpi < 1200) return {72, 400, 84, 600, 90};
    return {96, 400, 112, 600, 120};
}

FontSpec Courier(int height, int weight) {
    FontSpec f;
    f.face = "Courier";
    f.height = height;
    f.weight = weight;
    f.fixedPitch = true;
    return f;
}

// Draws in the font selected at the moment and logs the same text, page and position; drawing on
// the canvas directly would leave a gap in LastJob.
void Text(App& app, PrintDevice& device, int x, int y, const std::string& s) {
    device.Page().DrawTextTransparent(x, y, s, colours::Black);
    app.print.LastJob.texts.push_back({app.print.PrintPage, x, y, s});
}

void Rule(App& app, PrintDevice& device, int y) {
    const int x2 = app.print.PageWidth - Margin;
    device.Page().Line({Margin, y}, {x2, y}, colours::Black, 1);
    app.print.LastJob.lines.push_back({app.print.PrintPage, Margin, y, x2, y});
}

std::string FileLabel(const App& app) {
    const std::string& name = app.text.CurrentFileName;
    return app.Tr("Datei: ", "File: ") + (name.empty() ? app.Tr("unbenannt", "noname") : name);
}

// The time is read anew for each footer, so the pages of a long job can show different minutes.
// "Uhr" follows the interface language unless alwaysUhr forces it, as page 1 of a batch job does.
std::string DateLabel(const App& app, bool alwaysUhr) {
    const DateTime t = app.host.Now();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d - %02d:%02d", t.day, t.month, t.year, t.hour, t.minute);
    return std::string(buf) + (alwaysUhr || app.GermanUi() ? " Uhr" : "");
}

// Leaves PrintY one line step and one pixel further down. From 0 with a step of 50 the rules lie
// at 75 and 76 and PrintY ends at 51, so the first text line of page 1 comes at 101.
void Header(App& app, PrintDevice& device) {
    PrintState& p = app.print;
    Text(app, device, Margin, 45, FileLabel(app));
    p.PrintY += p.PrintLineStep;
    Rule(app, device, p.PrintY + p.PrintLineStep / 2);
    p.PrintY += 1;
    Rule(app, device, p.PrintY + p.PrintLineStep / 2);
}

// The footer texts at y; the two rules at ruleY and one pixel higher.
void FooterAt(App& app, PrintDevice& device, int y, int ruleY, bool alwaysUhr) {
    PrintState& p = app.print;
    Canvas& c = device.Page();
    Text(app, device, Margin, y, std::string(ProductAbbrev) + " " + VersionText);
    const std::string date = DateLabel(app, alwaysUhr);
    // TextWidth measures in the selected font, so the title font must be active here, or the
    // centred date and the right-aligned page number shift.
    Text(app, device, p.PageWidth / 2 - c.TextWidth(date) / 2, y, date);
    const std::string page = "#" + std::to_string(p.PrintPage);
    Text(app, device, p.PageWidth - c.TextWidth(page) - Margin, y, page);
    Rule(app, device, ruleY);
    Rule(app, device, ruleY - 1);
}

void HeaderAndFooter(App& app, PrintDevice& device) {
    PrintState& p = app.print;
    if (app.settings.Kopfzeile) Header(app, device);
    if (app.settings.Fusszeile) {
        const int b = p.PageHeight - p.PrintLineStep;
        FooterAt(app, device, b, b - p.PrintLineStep / 2, false);
    }
}

}  // namespace

std::string PrintPrefix(int lineNumber, bool numbers, bool continuation, int places) {
    if (!numbers) return "  ";
    const auto width = static_cast<std::size_t>(std::max(places, 1));
    if (continuation) return std::string(width, ' ') + "| ";
    std::string digits = std::to_string(lineNumber);
    // A number that is too long keeps its last digits, 1234567 in six places giving "234567", so
    // the prefix width stays fixed; PrintedLines passes NumberPlaces to avoid the cut.
    if (digits.size() > width) digits.erase(0, digits.size() - width);
    return std::string(width - digits.size(), ' ') + digits + "| ";
}

int NumberPlaces(const TextStore& text) {
    return std::max(6, static_cast<int>(std::to_string(text.LineCount()).size()));
}

std::vector<std::string> PrintedLines(const TextStore& text, int perLine, bool numbers, bool wrap) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(text.LineCount()));
    const std::size_t limit = perLine > 0 ? static_cast<std::size_t>(perLine) : 0;
    const int places = NumberPlaces(text);
    for (int i = 1; i <= text.LineCount(); ++i) {
        const std::string& line = text.TextLines(i);
        if (!wrap) {
            std::string s = PrintPrefix(i, numbers, false, places) + line;
            if (s.size() > limit) s.resize(limit);
            out.push_back(std::move(s));
            continue;
        }
        std::string prefix = PrintPrefix(i, numbers, false, places);
        // At least one character a piece, however narrow the page.
        const std::size_t n = limit > prefix.size() + 1 ? limit - prefix.size() : 1;
        std::size_t at = 0;
        // Continuation prefixes are as long as the first one, so n holds for each piece. With n =
        // 90 a line of 200 characters gives 90, 90 and 20; one of exactly 90 stays whole, and an
        // empty line still yields its prefix.
        while (line.size() - at > n) {
            out.push_back(prefix + line.substr(at, n));
            at += n;
            if (numbers) prefix = PrintPrefix(i, true, true, places);
        }
        out.push_back(prefix + line.substr(at));
    }
    return out;
}

void NextPrintLine(App& app, PrintDevice& device) {
    PrintState& p = app.print;
    // With a step of 50 on a height of 3000 the page ends once PrintY has reached 2800, so no text
    // line starts below 2849 and the footer rules at 2924 and 2925 stay clear.
    if (p.PrintY + 4 * p.PrintLineStep >= p.PageHeight) {
        device.EndPage();
        ++p.PrintPage;
        ++p.LastJob.pages;
        device.Page().SelectFont(p.PrintTitleFont);
        p.PrintY = 0;
        HeaderAndFooter(app, device);
        device.Page().SelectFont(p.PrintTextFont);
        // Header moves PrintY, so it is set to one step afterwards: follow-on pages start their
        // text at two steps, with or without a header.
        p.PrintY = p.PrintLineStep;
    }
    p.PrintY += p.PrintLineStep;
    // A long text takes a while: the windows (the status line's line
    // count among them) get painted meanwhile.
    app.host.LongWorkTurn(false);
}

bool RunPrintJob(App& app, PrintDevice& device, const PrintOptions& o) {
    PrintState& p = app.print;
    Settings& s = app.settings;
    // HeaderAndFooter reads the settings, not the options, so the choices must be stored before
    // the first page is drawn. They stay in the settings after the job.
    s.Kopfzeile = o.header;
    s.Fusszeile = o.footer;
    s.Zeilennummern = o.numbers;
    s.Zeilenumbruch = o.wrap;

    p.PageHeight = device.PageHeight();
    p.PageWidth = device.PageWidth();
    const int dpi = device.VerticalDpi();
    if (o.batch) {
        // Batch printing has fixed fonts; the line step fits them.
        p.PrintTextFont = Courier(48, 400);
        p.PrintTitleFont = Courier(56, 600);
        p.PrintLineStep = 60;
    } else {
        const FontStep f = ForDpi(dpi);
        p.PrintTextFont = Courier(f.textHeight, f.textWeight);
        p.PrintTitleFont = Courier(f.titleHeight, f.titleWeight);
        p.PrintLineStep = f.step;
    }
    device.Page().SelectFont(p.PrintTextFont);
    const std::string& name = app.text.CurrentFileName;
    const std::string document = "VRK: " + (name.empty() ? app.Tr("unbenannt", "noname") : name);

    p.LastJob = PrintJobRecord{};
    PrintJobRecord& r = p.LastJob;
    r.exists = true;
    r.device = device.DeviceName();
    r.document = document;
    r.dpi = dpi;
    r.PageWidth = p.PageWidth;
    r.PageHeight = p.PageHeight;
    r.PrintLineStep = p.PrintLineStep;
    if (!device.StartDocument(document)) return false;
    p.PrintPage = 1;
    r.pages = 1;
    p.PrintY = 0;

    Canvas& c = device.Page();  // the document's canvas
    c.SelectFont(p.PrintTitleFont);
    if (o.batch) {
        // Page 1 of a batch job has its own fixed layout.
        if (s.Kopfzeile) {
            Text(app, device, Margin, 45, FileLabel(app));
            p.PrintY += 100;
            Rule(app, device, 95);
            Rule(app, device, 96);
        }
        if (s.Fusszeile) FooterAt(app, device, p.PageHeight - 50, p.PageHeight - 59, true);
    } else {
        HeaderAndFooter(app, device);
    }
    c.SelectFont(p.PrintTextFont);
    // Measured with the text font selected, since the title font would give a wrong count. A page
    // width of 2400 and 24 per "W" give 98 characters; a character width of 0 gives -2, which
    // PrintedLines treats as 0.
    p.PrintCharWidth = c.TextWidth("W");
    r.PrintCharWidth = p.PrintCharWidth;
    const int perLine = (p.PrintCharWidth > 0 ? p.PageWidth / p.PrintCharWidth : 0) - 2;

    if (s.Zeilenumbruch) {
        // The wrapped pieces stay in memory.
        const std::vector<std::string> lines = PrintedLines(app.text, perLine, s.Zeilennummern, true);
        SetStatusText(app, app.Tr("Bearbeite Zeile ", "Working in line ") + std::to_string(app.text.LineCount()));
        SetStatusText(app, app.Tr("Drucke jetzt...", "Printing now..."));
        int k = 0;
        for (const std::string& line : lines) {
            NextPrintLine(app, device);
            Text(app, device, Margin, p.PrintY, line);
            SetStatusText(app, app.Tr("Drucke Zeile ", "Printing line ") + std::to_string(++k));
        }
    } else {
        const std::vector<std::string> lines = PrintedLines(app.text, perLine, s.Zeilennummern, false);
        int i = 0;
        for (const std::string& line : lines) {
            NextPrintLine(app, device);
            Text(app, device, Margin, p.PrintY, line);
            SetStatusText(app, app.Tr("Drucke Zeile ", "Printing line ") + std::to_string(++i));
        }
    }
    // EndPage runs first and its result is kept, so the document is ended even when the last page
    // failed.
    const bool pageEnded = device.EndPage();
    return device.EndDocument() && pageEnded;
}

}  // namespace vrk
