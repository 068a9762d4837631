/*
 * Finds the one-line explanation for a menu command and puts it in the status line while the user
 * moves through an open menu. The main window's menu-select handler passes the id of the
 * highlighted item to ShowMenuHelp, which gets the wording from MenuHelpText and shows it. Nearly
 * all wordings come from a constant table searched by id range. Paste is the exception, because
 * its text depends on the clipboards and the clipboard mode at that moment. Nothing is cached
 * here, so each selection is answered afresh, and both the German and the English wording go
 * through app.Tr.
 */
#include "app/menu_help.h"

#include <array>

#include "app/app.h"
#include "app/command_ids.h"
#include "app/menu_state.h"
#include "app/status_line.h"
#include "clip/clipboard.h"
#include "platform/files.h"

namespace vrk {

namespace {

// One row of the help table. A row covers a closed range of ids, so a run of commands such as the
// recent files needs one row instead of one per entry; the range therefore relies on those ids
// being consecutive.
struct HelpText {
    // Both ends belong to the range. A row for a single command repeats its id, since the lookup
    // tests id >= first and id <= last.
    int first, last;  // the ids that share the text
    // Umlauts are written as single-byte escapes, \xE4 for a-umlaut, and not as UTF-8.
    const char* de;
    const char* en;
};

// The size must match the number of rows: one row too many does not compile, while one too few
// leaves a zeroed row at the end that would match id 0 with null texts. Some literals are split,
// as in "L\xE4" "dt", because a hex escape takes in every hex digit that follows and would swallow
// the d. "L\xF6scht" needs no split, since s is not a hex digit.
constexpr std::array<HelpText, 63> HelpTexts{{
    {CmdNew, CmdNew, "Legt eine neue Datei an", "Create a new text"},
    {CmdOpen, CmdOpen, "L\xE4" "dt eine bestehende Datei", "Load an existing text"},
    {CmdReopen, CmdReopen, "L\xE4" "dt die aktuelle Datei erneut", "Load current text again"},
    {CmdSave, CmdSave, "Sichert die aktuelle Datei", "Save the current text"},
    {CmdSaveAs, CmdSaveAs, "Sichert die aktuelle Datei unter neuem Namen", "Save the current text with new name"},
    {CmdLoadAsBlock, CmdLoadAsBlock, "L\xE4" "dt eine Datei in den aktuellen Text", "Add a file into current text"},
    {CmdSaveBlockAs, CmdSaveBlockAs, "Sichert einen Block als Datei", "Save block into file"},
    {CmdContextSaveBlock, CmdContextSaveBlock, "Sichert einen Block als Datei", "Save block into file"},
    {CmdStatistics, CmdStatistics, "Gibt Informationen \xFC" "ber die aktuelle Datei aus",
     "Give statistic information about current text"},
    {CmdPrint, CmdPrint, "Druckt die aktuelle Datei", "Print current text"},
    {CmdFirstSystemFile, CmdLastSystemFile, "L\xE4" "dt diese Systemdatei", "Load this system-file"},
    {CmdFirstProtocolFile, CmdLastProtocolFile, "L\xE4" "dt diese Protokoll-Datei", "Load this protocol-file"},
    {CmdFirstRecentFile, CmdLastRecentFile, "L\xE4" "dt diese Datei", "Load this file"},
    {CmdTopFiles, CmdTopFiles, "Zugriff auf die letzten 100 Dateien", "Access to the last 100 used files"},
    {CmdQuit, CmdQuit, "Beendet das Programm", "Terminate the editor"},
    {CmdUndo, CmdUndo, "Macht die letzten \xC4nderungen r\xFC" "ckg\xE4ngig", "Undos the last changes"},
    {CmdRedo, CmdRedo, "Stellt die zuletzt r\xFC" "ckg\xE4ngig gemachte \xC4nderung wieder her",
     "Redoes the change undone last"},
    {CmdCut, CmdCut, "Schneidet die Markierung aus", "Cut the selection"},
    {CmdContextCut, CmdContextCut, "Schneidet die Markierung aus", "Cut the selection"},
    {CmdCopy, CmdCopy, "Kopiert die Markierung", "Copy the selection"},
    {CmdContextCopy, CmdContextCopy, "Kopiert die Markierung", "Copy the selection"},
    {CmdSelectAll, CmdSelectAll, "Markiert den gesamten Text als Block", "Select complete text as block"},
    {CmdClearBlock, CmdClearBlock, "L\xF6scht die Blockmarkierung", "Hide any selection"},
    {CmdContextClearBlock, CmdContextClearBlock, "L\xF6scht die Blockmarkierung", "Hide any selection"},
    {CmdBlockA, CmdBlockT, "Wandelt Text im Block um", "Convert text in block"},
    {CmdDesEncrypt, CmdXorEncrypt, "Verschl\xFCsselt den Text im Block", "Crypt text in block"},
    {CmdDesDecrypt, CmdXorDecrypt, "Entschl\xFCsselt den Text im Block", "Uncrypt text in block"},
    {CmdConvertText, CmdConvertText, "Wandelt den vorhandenen Text um", "Convert complete text"},
    {CmdSaveAsUtf8, CmdSaveAsUtf8, "Sichert den Text in UTF-8 statt im ANSI-Zeichensatz",
     "Save the text in UTF-8 instead of ANSI"},
    {CmdSaveWithLf, CmdSaveWithLf, "Sichert den Text mit LF statt CR LF als Zeilenende",
     "Save the text with LF instead of CR LF as line-end"},
    {CmdSaveWithTabs, CmdSaveWithTabs, "Sichert Einr\xFC" "ckungen mit Tabs statt Leerzeichen",
     "Save indentations with tabs instead of blanks"},
    {CmdSearch, CmdSearch, "Suchen nach Text", "Search for text"},
    {CmdSearchNext, CmdSearchNext, "Weitersuchen nach Text", "Go on searching for text"},
    {CmdReplace, CmdReplace, "Ersetzen von Text", "Replace text"},
    {CmdReplaceNext, CmdReplaceNext, "Weiterersetzen von Text", "Go on replacing"},
    {CmdCompile, CmdCompile, "Compiliert den Text mit dem Vorlagencompiler", "Compile current text"},
    {CmdProtocol, CmdProtocol, "Zeigt das Protokoll des Vorlagencompilers", "Show compiler-protocol"},
    {CmdStartResult, CmdStartResult, "Startet das Compiler-Ergebnis", "Start compiler-result"},
    {CmdCompilerOptions, CmdCompilerOptions, "Einstellungen f\xFCr Compiler verfeinern", "Options for compiler"},
    {CmdFirstPhrase, CmdUserInfo, "Diesen Text-Ausdruck einf\xFCgen", "Insert this text-shortcut"},
    {CmdSystemFont, CmdSystemFont, "System-Zeichensatz f\xFCr Darstellung", "Display text with system-font"},
    {CmdAnsiFont, CmdAnsiFont, "ANSI-Zeichensatz f\xFCr Darstellung", "Display text with ANSI-font"},
    {CmdSyntaxDialog, CmdSyntaxDialog, "Einstellungen f\xFCr das Syntax-Highlightning",
     "Settings for syntax-highlightning"},
    {CmdColourDialog, CmdColourDialog, "Farben f\xFCr Bildschirmanzeige einstellen", "Settings for colors"},
    {CmdParseText, CmdParseText, "Setzt Syntax-Highlightning f\xFCr den Text", "Parse text for syntax-highlightning"},
    {CmdUserOptions, CmdUserOptions, "Benutzereinstellungen treffen", "User-options"},
    {CmdSpecialOptions, CmdSpecialOptions, "Besondere Einstellungen treffen", "Handling-options"},
    {CmdLanguage, CmdLanguage, "Wechselt Men\xFC in alternative Sprache", "Change to alternate language"},
    {CmdEditPhrases, CmdEditPhrases, "Floskel-Tasten definieren", "Define shortcuts for function-keys"},
    {CmdRefresh, CmdRefresh, "L\xE4" "dt Templates und Clipbooks neu", "Reload templates and clipbooks"},
    {CmdHelpContents, CmdHelpContents, "\xD6" "ffnet die Online-Hilfe", "Open help-file"},
    {CmdHelpSearch, CmdHelpSearch, "Sucht in der Onlinehilfe", "Search in help-file"},
    {CmdHelpKeyboard, CmdHelpKeyboard, "Zeigt die Tastatur-M\xF6glichkeiten", "Show keyboard-help"},
    {CmdHelpMouse, CmdHelpMouse, "Zeigt die Maus-M\xF6glichkeiten", "Show mouse-help"},
    {CmdHelpBlock, CmdHelpBlock, "Zeigt die Block-M\xF6glichkeiten", "Show block-help"},
    {CmdHelpWorkspace, CmdHelpWorkspace, "Erkl\xE4rt die Benutzeroberfl\xE4" "che von VRK", "Show workspace-help"},
    {CmdHelpErrors, CmdHelpErrors, "Listet die Fehlermeldungen von VRK auf", "Show error-messages"},
    {CmdHelpFaq, CmdHelpFaq, "Zeigt den Abschnitt 'Fragen und Antworten'", "Show FAQs"},
    {CmdTemplateHelp, CmdTemplateHelp, "Startet die Template-Onlinehilfe", "Start template-help-file"},
    {CmdHelpOnHelp, CmdHelpOnHelp, "Gibt Informationen zur Benutzung der Hilfe", "Show how to use a help-file"},
    {CmdAbout, CmdAbout, "Informationen \xFC" "ber das Programm", "Information about the editor"},
    {CmdContextPrint, CmdContextPrint, "Druckt den markierten Bereich", "Print selection"},
    {CmdContextAddToClipbook, CmdContextAddToClipbook, "F\xFCgt markierten Bereich in Clipbook ein",
     "Insert block into clipbook"},
}};

// Chooses the Paste text from the clipboard mode and from what the two clipboards hold now; it
// only asks and changes neither of them.
std::string PasteHelp(App& app) {
    // The system clipboard holding the own block: Paste takes the own file.
    const bool windowsText = SystemClipboardHasText(app) && !SystemClipboardHoldsOwnBlock(app);
    const bool own = OwnClipboardFilled(app);
    const int format = app.settings.ClipFormat;
    // Tested before the own clipboard, so in mode 2, which accepts both sources, foreign text on
    // the system clipboard wins. With mode 2 and both filled, this line returns; with the own
    // block on the system clipboard, windowsText is false and the next test decides.
    if ((format == 2 || format == 3) && windowsText)
        return app.Tr("F\xFCgt den Inhalt der Windows-Zwischenablage ein", "Inserts clipboard into text");
    // Reached in mode 2 only when the system clipboard offers no foreign text. Mode 1 comes
    // straight here, whatever the system clipboard holds.
    if ((format == 1 || format == 2) && own)
        return app.Tr("F\xFCgt den Inhalt der VRK-Zwischenablage ein", "Inserts VRK-clipboard into text");
    // Also the answer for a mode outside 1 to 3, as neither test accepts it.
    return app.Tr("Nichts zum Einf\xFCgen vorhanden", "Nothing to insert");
}

}  // namespace

// Returns the text without the status line's indent. The id may be anything the menu reports,
// including one that has no help.
std::string MenuHelpText(App& app, int id) {
    // Both Paste ids, in the main and the context menu, are taken out before the search; the table
    // has no row for them.
    if (id == CmdPaste || id == CmdContextPaste) return PasteHelp(app);
    // The first matching row wins, so a new range that overlaps an earlier one would be hidden by
    // it for the shared ids.
    for (const HelpText& h : HelpTexts)
        if (id >= h.first && id <= h.last) return app.Tr(h.de, h.en);
    // An id without a row is no error; it yields an empty text.
    return "";
}

// The two blanks indent the text. They are sent even when there is no help for the id, so the
// explanation of the item selected before does not stay in the status line.
void ShowMenuHelp(App& app, int id) { SetStatusText(app, "  " + MenuHelpText(app, id)); }

}  // namespace vrk
