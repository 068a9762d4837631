/*
 * Finds the help text for a menu item's id and puts it into the status line. ShowMenuHelp takes
 * the text from MenuHelpText, which searches a fixed table of id ranges and lets app.Tr choose
 * between the German and the English wording. The two paste items are the exception: their text
 * depends on what the clipboards hold at that moment, so PasteHelp works it out on each call, with
 * the same clipboard checks that menu_state.cpp uses to enable those items.
 */
#include "app/menu_help.h"

#include <array>

#include "app/app.h"
#include "app/menu_state.h"
#include "app/status_line.h"
#include "platform/files.h"

namespace vrk {

namespace {

struct HelpText {
    // Both ends belong to the range. A single id is written with first equal to last, while 150 to
    // 154 gives the five system-file items one text.
    int first, last;  // the ids that share the text
    const char* de;
    const char* en;
};

// The size must match the number of rows. With too few rows the rest would be filled with zeros,
// and such a row, 0 to 0 with null texts, would match id 0, which has to give an empty text. The
// ranges do not overlap, so the row order does not matter. A literal is split after an escape when
// the next letter is a hex digit: \xE4 followed directly by d would be read as one longer escape.
constexpr std::array<HelpText, 61> HelpTexts{{
    {101, 101, "Legt eine neue Datei an", "Create a new text"},
    {102, 102, "L\xE4" "dt eine bestehende Datei", "Load an existing text"},
    {103, 103, "L\xE4" "dt die aktuelle Datei erneut", "Load current text again"},
    {105, 105, "Sichert die aktuelle Datei", "Save the current text"},
    {106, 106, "Sichert die aktuelle Datei unter neuem Namen", "Save the current text with new name"},
    {108, 108, "L\xE4" "dt eine Datei in den aktuellen Text", "Add a file into current text"},
    {112, 112, "Sichert einen Block als Datei", "Save block into file"},
    {274, 274, "Sichert einen Block als Datei", "Save block into file"},
    {114, 114, "Gibt Informationen \xFC" "ber die aktuelle Datei aus", "Give statistic information about current text"},
    {115, 115, "Druckt die aktuelle Datei", "Print current text"},
    {150, 154, "L\xE4" "dt diese Systemdatei", "Load this system-file"},
    {160, 167, "L\xE4" "dt diese Protokoll-Datei", "Load this protocol-file"},
    {124, 133, "L\xE4" "dt diese Datei", "Load this file"},
    {135, 135, "Zugriff auf die letzten 100 Dateien", "Access to the last 100 used files"},
    {137, 137, "Beendet das Programm", "Terminate the editor"},
    {200, 200, "Macht die letzten \xC4nderungen r\xFC" "ckg\xE4ngig", "Undos the last changes"},
    {201, 201, "Schneidet die Markierung aus", "Cut the selection"},
    {270, 270, "Schneidet die Markierung aus", "Cut the selection"},
    {202, 202, "Kopiert die Markierung", "Copy the selection"},
    {271, 271, "Kopiert die Markierung", "Copy the selection"},
    {205, 205, "Markiert den gesamten Text als Block", "Select complete text as block"},
    {206, 206, "L\xF6scht die Blockmarkierung", "Hide any selection"},
    {276, 276, "L\xF6scht die Blockmarkierung", "Hide any selection"},
    {250, 269, "Wandelt Text im Block um", "Convert text in block"},
    {280, 283, "Verschl\xFCsselt den Text im Block", "Crypt text in block"},
    {284, 287, "Entschl\xFCsselt den Text im Block", "Uncrypt text in block"},
    {208, 208, "Wandelt den vorhandenen Text um", "Convert complete text"},
    {215, 215, "Sichert den Text in UTF-8 statt im ANSI-Zeichensatz", "Save the text in UTF-8 instead of ANSI"},
    {216, 216, "Sichert den Text mit LF statt CR LF als Zeilenende", "Save the text with LF instead of CR LF as line-end"},
    {210, 210, "Suchen nach Text", "Search for text"},
    {211, 211, "Weitersuchen nach Text", "Go on searching for text"},
    {212, 212, "Ersetzen von Text", "Replace text"},
    {213, 213, "Weiterersetzen von Text", "Go on replacing"},
    {300, 300, "Compiliert den Text mit dem Vorlagencompiler", "Compile current text"},
    {301, 301, "Zeigt das Protokoll des Vorlagencompilers", "Show compiler-protocol"},
    {302, 302, "Startet das Compiler-Ergebnis", "Start compiler-result"},
    {304, 304, "Einstellungen f\xFCr Compiler verfeinern", "Options for compiler"},
    {320, 328, "Diesen Text-Ausdruck einf\xFCgen", "Insert this text-shortcut"},
    {360, 360, "System-Zeichensatz f\xFCr Darstellung", "Display text with system-font"},
    {361, 361, "ANSI-Zeichensatz f\xFCr Darstellung", "Display text with ANSI-font"},
    {350, 350, "Einstellungen f\xFCr das Syntax-Highlightning", "Settings for syntax-highlightning"},
    {351, 351, "Farben f\xFCr Bildschirmanzeige einstellen", "Settings for colors"},
    {352, 352, "Setzt Syntax-Highlightning f\xFCr den Text", "Parse text for syntax-highlightning"},
    {354, 354, "Benutzereinstellungen treffen", "User-options"},
    {355, 355, "Besondere Einstellungen treffen", "Handling-options"},
    {357, 357, "Wechselt Men\xFC in alternative Sprache", "Change to alternate language"},
    {356, 356, "Floskel-Tasten definieren", "Define shortcuts for function-keys"},
    {359, 359, "L\xE4" "dt Templates und Clipbooks neu", "Reload templates and clipbooks"},
    {400, 400, "\xD6" "ffnet die Online-Hilfe", "Open help-file"},
    {401, 401, "Sucht in der Onlinehilfe", "Search in help-file"},
    {403, 403, "Zeigt die Tastatur-M\xF6glichkeiten", "Show keyboard-help"},
    {404, 404, "Zeigt die Maus-M\xF6glichkeiten", "Show mouse-help"},
    {405, 405, "Zeigt die Block-M\xF6glichkeiten", "Show block-help"},
    {406, 406, "Erkl\xE4rt die Benutzeroberfl\xE4" "che von VRK", "Show workspace-help"},
    {407, 407, "Listet die Fehlermeldungen von VRK auf", "Show error-messages"},
    {408, 408, "Zeigt den Abschnitt 'Fragen und Antworten'", "Show FAQs"},
    {410, 410, "Startet die Template-Onlinehilfe", "Start template-help-file"},
    {412, 412, "Gibt Informationen zur Benutzung der Hilfe", "Show how to use a help-file"},
    {414, 414, "Informationen \xFC" "ber das Programm", "Information about the editor"},
    {275, 275, "Druckt den markierten Bereich", "Print selection"},
    {278, 278, "F\xFCgt markierten Bereich in Clipbook ein", "Insert block into clipbook"},
}};

// The paste commands of the menu bar and of the context menu have no row in the table.
// MenuHelpText must catch them before its search, or they would get no help.
constexpr int PasteItem = 203;
constexpr int PasteContextItem = 272;

// ClipFormat 1 looks at the program's own clipboard, 3 at the system's and 2 at both. With 2 the
// system clipboard is tested first, so if both are filled the text names the Windows one. With 1
// and text only in Windows the answer is that there is nothing to insert, and a value outside 1 to
// 3 ends there too.
std::string PasteHelp(App& app) {
    const bool windowsText = SystemClipboardHasText(app);
    const bool own = OwnClipboardFilled(app);
    const int format = app.settings.ClipFormat;
    if ((format == 2 || format == 3) && windowsText)
        return app.Tr("F\xFCgt den Inhalt der Windows-Zwischenablage ein", "Inserts clipboard into text");
    if ((format == 1 || format == 2) && own)
        return app.Tr("F\xFCgt den Inhalt der VRK-Zwischenablage ein", "Inserts VRK-clipboard into text");
    return app.Tr("Nichts zum Einf\xFCgen vorhanden", "Nothing to insert");
}

}  // namespace

std::string MenuHelpText(App& app, int id) {
    if (id == PasteItem || id == PasteContextItem) return PasteHelp(app);
    // The first row whose range holds the id decides: 163 lies outside 150 to 154 but inside 160
    // to 167 and gets the protocol-file text.
    for (const HelpText& h : HelpTexts)
        if (id >= h.first && id <= h.last) return app.Tr(h.de, h.en);
    return "";
}

// An id without a text still sends the two blanks, so the field is written in that case too.
void ShowMenuHelp(App& app, int id) { SetStatusText(app, "  " + MenuHelpText(app, id)); }

}  // namespace vrk
