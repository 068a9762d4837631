/*
 * Prints the loaded text on the default printer, either after asking in a dialog or unattended
 * from the command line. Both ways fill a PrintOptions and hand it with the opened device to
 * RunPrintJob. The dialog writes its four choices to the settings, from which PrintCommand copies
 * them; PrintBatch takes the numbering from its mode. A failed job ends in a message when attended
 * and in a flag for the exit code when not, and batch printing closes the main window whether it
 * succeeds or fails.
 */
#include "tools/printing.h"

#include <array>
#include <cstdio>
#include <memory>

#include "app/app.h"
#include "app/control_rows.h"
#include "app/message_dialog.h"
#include "app/status_line.h"
#include "platform/printer.h"
#include "tools/print_job.h"

namespace vrk {

namespace {

constexpr int DialogWidth = 460;
constexpr int DialogHeight = 190;

// A row holds id, class, German and English text, x, y, width, height and style; the rows are
// added to the dialog in this order. The escape \xDF ends before the z because z is no hex digit;
// before a letter from a to f the string would have to be split.
constexpr std::array<ControlRow, 9> ControlTable{{
    {IdPrintLayoutGroup, ControlClass::GroupBox, " Layout ", " Layout ", 10, 10, 200, 70, StyleNone},
    {IdPrintOptionsGroup, ControlClass::GroupBox, " Optionen ", " Options ", 230, 10, 200, 70, StyleNone},
    {IdPrintHeader, ControlClass::CheckBox, "&Kopfzeile drucken", "Print h&eader", 20, 30, 130, 20, StyleNone},
    {IdPrintFooter, ControlClass::CheckBox, "&Fu\xDFzeile drucken", "Print &footer", 20, 50, 130, 20, StyleNone},
    {IdPrintNumbers, ControlClass::CheckBox, "&Zeilennummern", "&Line numbers", 240, 30, 130, 20, StyleNone},
    {IdPrintWrap, ControlClass::CheckBox, "Zeilen &umbrechen", "&Break lines", 240, 50, 130, 20, StyleNone},
    {IdPrintHelp, ControlClass::Button, "&Hilfe", "&Help", 10, 100, 95, 32, StyleNone},
    {IdCancel, ControlClass::Button, "&Abbruch", "&Cancel", 220, 100, 95, 32, StyleNone},
    {IdOk, ControlClass::Button, "&OK", "&OK", 330, 100, 95, 32, StyleDefault},
}};

DialogTemplate PrintTemplate(App& app) {
    DialogTemplate tpl =
        MakeDialogTemplate(app, PrintDialogNumber, app.Tr("Text Drucken", "Print text"), DialogWidth, DialogHeight);
    tpl.font = FontSpec{};
    tpl.font.face = "MS Sans Serif";
    tpl.font.pointSize = 10;
    for (const ControlRow& row : ControlTable) {
        if (row.id == IdPrintHelp && app.flags.NoHelp) continue;
        tpl.controls.push_back(RowControl(app.GermanUi(), row));
    }
    ApplyDialogLook(tpl, false);
    return tpl;
}

// The dialog; false when it was cancelled. OK stores the four choices.
bool AskPrintOptions(App& app) {
    Settings& s = app.settings;
    // The settings change only in the OK branch, so Cancel leaves them as they were. Help does not
    // call End, so the dialog stays open behind it.
    const int result = RunDialog(app, PrintTemplate(app), [&](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            d.SetCheck(IdPrintHeader, s.Kopfzeile);
            d.SetCheck(IdPrintFooter, s.Fusszeile);
            d.SetCheck(IdPrintNumbers, s.Zeilennummern);
            d.SetCheck(IdPrintWrap, s.Zeilenumbruch);
            d.SetFocus(IdOk);
        } else if (e.kind == DialogEventKind::Command) {
            if (e.id == IdPrintHelp) {
                ShowHelp(app, "Drucken");
            } else if (e.id == IdOk) {
                s.Kopfzeile = d.GetCheck(IdPrintHeader);
                s.Fusszeile = d.GetCheck(IdPrintFooter);
                s.Zeilennummern = d.GetCheck(IdPrintNumbers);
                s.Zeilenumbruch = d.GetCheck(IdPrintWrap);
                d.End(IdOk);
            } else if (e.id == IdCancel) {
                d.End(IdCancel);
            }
        }
    });
    app.host.SetFocus(app.mainWnd);
    return result == IdOk;
}

void ReportPrintFailure(App& app, const std::string& device) {
    SetStatusText(app, app.Tr("Drucken fehlgeschlagen!", "Printing failed!"));
    ShowMessage(app, MessageKind::Error, "Fehler",
                app.Tr("Der Druck auf|" + device + "|ist fehlgeschlagen!", "Printing to|" + device + "|failed!"), "",
                "&Abbruch");
}

// Posts the close as a message instead of closing the window here, so the caller can finish first.
void CloseMainWindow(App& app) {
    Message close;
    close.kind = MsgKind::Close;
    app.host.PostMessage(app.mainWnd, close);
}

// Batch printing ends without a result: a beep, exit code 1, the close.
void BatchFails(App& app) {
    // Also undoes the minimizing done by PrintBatch; for an unknown mode the window has not been
    // minimized yet.
    app.host.ShowWindow(app.mainWnd, ShowKind::Restore);
    app.host.Beep();
    app.host.SetFocus(app.mainWnd);
    // Set before the close is posted, as the exit code depends on it.
    app.print.BatchFailed = true;
    CloseMainWindow(app);
}

}  // namespace

void PrintCommand(App& app) {
    // The printer is opened before the dialog, so a missing one is reported without asking for
    // options first. The device is held past the job, since the failure report still needs its
    // name.
    std::unique_ptr<PrintDevice> device = app.host.OpenDefaultPrinter();
    if (!device) {
        ShowSystemMessage(app, MessageKind::NoPicture, app.Tr("VRK: Meldung", "VRK: Message"),
                          app.Tr("Ihr Drucker ist nicht einsatzbereit!\rInstallieren Sie bitte einen Standarddrucker!",
                                 "Printer not ready!\rPlease install a default-printer!"));
        return;
    }
    if (!AskPrintOptions(app)) return;
    const Settings& s = app.settings;
    PrintOptions o;
    o.header = s.Kopfzeile;
    o.footer = s.Fusszeile;
    o.numbers = s.Zeilennummern;
    o.wrap = s.Zeilenumbruch;
    if (!RunPrintJob(app, *device, o)) {
        ReportPrintFailure(app, device->DeviceName());
        return;
    }
    SetStatusText(app, app.Tr("Drucken beendet.", "Printing finished."));
}

void PrintBatch(App& app, const std::string& mode) {
    if (mode != "D1" && mode != "D2") {
        BatchFails(app);
        return;
    }
    app.host.ShowWindow(app.mainWnd, ShowKind::Minimized);
    // Without a loaded file there is nothing to print.
    if (app.text.CurrentFileName.empty()) {
        BatchFails(app);
        return;
    }
    std::unique_ptr<PrintDevice> device = app.host.OpenDefaultPrinter();
    if (!device) {
        BatchFails(app);
        return;
    }
    // Header, footer and wrapping keep their defaults of true, whatever the settings say;
    // RunPrintJob then writes these options over the settings.
    PrintOptions o;
    o.numbers = mode == "D1";
    o.batch = true;
    if (!RunPrintJob(app, *device, o)) {
        // Nobody is there to answer a message: the failure goes to the
        // error output, and the exit code tells it.
        SetStatusText(app, app.Tr("Drucken fehlgeschlagen!", "Printing failed!"));
        std::fprintf(stderr, "vrk: printing to %s failed\n", device->DeviceName().c_str());
        BatchFails(app);
        return;
    }
    SetStatusText(app, app.Tr("Drucken beendet.", "Printing finished."));
    // Releases the printer before the close is posted; otherwise it would be held until the
    // function returns.
    device.reset();
    app.host.ShowWindow(app.mainWnd, ShowKind::Restore);
    app.host.SetFocus(app.mainWnd);
    CloseMainWindow(app);
}

}  // namespace vrk
