/*
 * Describes the bar, the context menu and the system menu as flat constant arrays and hands them
 * out as spans. Nesting lies in the order of the rows alone: a Popup row opens a level and its
 * matching End closes it, which BuildLevel in app/menus.cpp turns into a tree. Code that needs no
 * nesting, such as FindMenuRow and ApplyFixedCaptions, runs straight through the rows. Both
 * languages stand in the same row, so the language can be switched without building the menus
 * again. The arrays live as long as the program, so row pointers and spans stay valid.
 */
#include "app/menu_table.h"

#include <array>

#include "platform/menu.h"

namespace vrk {

namespace {

using R = MenuRow;
// The same id is used wherever this row stands. That causes no clash, because FindMenuRow and the
// index of built items both pass separators over. The system menu's second separator has an id of
// its own and is therefore written out in its table.
constexpr MenuTableRow Sep{R::Separator, SeparatorId, nullptr, nullptr, nullptr, nullptr};
// Never becomes an item: BuildLevel stops at it. Each Popup row needs one. A missing End would
// pull the pop-ups that follow into the open one, and one too many between the bar's pop-ups would
// end the outermost level there, so the rest of the bar would not be built.
constexpr MenuTableRow End{R::End, 0, nullptr, nullptr, nullptr, nullptr};

// keyEn is needed only where the languages differ. "F3" alone for CmdOpen fills both key fields,
// while CmdReopen passes "Umsch-F3" and "Shift-F3". With neither, both fields are null and the
// caption gets no tab.
constexpr MenuTableRow Item(int id, const char* de, const char* en, const char* keyDe = nullptr,
                            const char* keyEn = nullptr) {
    // columnBreak is left at its default, false. A row that sets it, as CmdDesDecrypt does, has to
    // be written as a braced list instead.
    return {R::Item, id, de, en, keyDe, keyEn ? keyEn : keyDe};
}
// The title takes an id like a command so that its caption and enabled state can be set by id:
// RuleBlock greys PopupCrypt this way when no block is active.
constexpr MenuTableRow Popup(int id, const char* de, const char* en) {
    return {R::Popup, id, de, en, nullptr, nullptr};
}
// These rows have no caption in either language, so a language switch leaves them alone;
// app/menus.cpp fills them in from data. For recent files and phrases it counts the ids up from
// the first, for example CmdFirstRecentFile + 9 for the tenth recent file, so the ids of such a
// group must be consecutive.
constexpr MenuTableRow Data(int id, const char* key = nullptr) {
    // BuildLevel does not read the key of such a row. PhraseCaption writes it itself as n + 4, so
    // phrase 1 shows F5, and a key changed here has to be changed there too.
    return {R::Dynamic, id, nullptr, nullptr, key, key};
}

// clang-format off
constexpr auto BarRows = std::to_array<MenuTableRow>({
    Popup(PopupFile, "&Datei", "&File"),
        Item(CmdNew, "&Neu", "&New"),
        Item(CmdOpen, "\xD6&""ffnen...", "&Open...", "F3"),
        Item(CmdReopen, "Erne&ut \xF6""ffnen...", "Open a&gain...", "Umsch-F3", "Shift-F3"),
        Sep,
        Item(CmdSave, "&Sichern", "&Save", "F2"),
        Item(CmdSaveAs, "Sichern &als...", "Save &as...", "Umsch-F2", "Shift-F2"),
        Sep,
        Item(CmdLoadAsBlock, "&Hinzuladen...", "&Load to..."),
        Item(CmdSaveBlockAs, "&Block sichern als..", "Sa&ve block as.."),
        Sep,
        Item(CmdStatistics, "S&tatistik...", "Statisti&c..."),
        Sep,
        Item(CmdPrint, "&Drucken...", "&Print..."),
        Sep,
        Popup(PopupSystemFiles, "S&ystem-Dateien", "S&ystem-files"),
            Data(CmdFirstSystemFile), Data(CmdFirstSystemFile + 1), Data(CmdFirstSystemFile + 2),
            Data(CmdFirstSystemFile + 3), Data(CmdLastSystemFile),
        End,
        Popup(PopupProtocolFiles, "Protokoll-Dateien", "P&rotocol-files"),
            Data(CmdFirstProtocolFile), Data(CmdFirstProtocolFile + 1), Data(CmdFirstProtocolFile + 2),
            Data(CmdFirstProtocolFile + 3), Data(CmdFirstProtocolFile + 4), Data(CmdFirstProtocolFile + 5),
            Data(CmdFirstProtocolFile + 6), Data(CmdLastProtocolFile),
        End,
        Sep,
        Data(CmdFirstRecentFile), Data(CmdFirstRecentFile + 1), Data(CmdFirstRecentFile + 2),
        Data(CmdFirstRecentFile + 3), Data(CmdFirstRecentFile + 4), Data(CmdFirstRecentFile + 5),
        Data(CmdFirstRecentFile + 6), Data(CmdFirstRecentFile + 7), Data(CmdFirstRecentFile + 8),
        Data(CmdLastRecentFile),
        Sep,
        Item(CmdTopFiles, "T&op-100...", "&Top-100..."),
        Sep,
        Item(CmdQuit, "B&eenden...", "E&xit..."),
    End,
    Popup(PopupEdit, "&Bearbeiten", "&Edit"),
        Item(CmdUndo, "&R\xFC""ckg\xE4ngig", "&Undo", "Strg-Z", "Ctrl-Z"),
        Item(CmdRedo, "Wie&derholen", "Re&do", "Strg-R", "Ctrl-R"),
        Sep,
        Item(CmdCut, "&Ausschneiden", "&Cut", "Strg-X", "Ctrl-X"),
        Item(CmdCopy, "&Kopieren", "C&opy", "Strg-C", "Ctrl-C"),
        Item(CmdPaste, "E&inf\xFCgen", "&Paste", "Strg-V", "Ctrl-V"),
        Sep,
        Item(CmdSelectAll, "Alles &markieren", "&Mark all", "Strg-A", "Ctrl-A"),
        Item(CmdClearBlock, "Markierung auf&heben", "&Hide selection"),
        Sep,
        Item(CmdConvertText, "&Text konvertieren...", "Convert &text..."),
        Item(CmdSaveAsUtf8, "Sichern als &UTF-8", "Save as &UTF-8"),
        Item(CmdSaveWithLf, "Sichern mit &LF", "Save with &LF"),
        Item(CmdSaveWithTabs, "Sichern mit Ta&bs", "Save with ta&bs"),
        Sep,
        Item(CmdSearch, "&Suchen...", "&Search...", "Strg-S", "Ctrl-S"),
        Item(CmdSearchNext, "&Weiter suchen", "S&earch next", "Strg-W", "Ctrl-W"),
        Item(CmdReplace, "&Ersetzen...", "&Repleace...", "Strg-E", "Ctrl-E"),
        Item(CmdReplaceNext, "&N\xE4""chstes Ersetzen", "Rep&lace next", "Strg-N", "Ctrl-N"),
    End,
    Popup(PopupBlock, "Bl&ock", "&Block"),
        Item(CmdBlockA, "&A Kleinschrift ohne Umlaute", "&A Lower case international"),
        Item(CmdBlockB, "&B Kleinschrift mit Umlaute", "&B Lower case german"),
        Item(CmdBlockC, "&C Gro\xDF""schrift ohne Umlaute", "&C Upper case international"),
        Item(CmdBlockD, "&D Gro\xDF""schrift mit Umlaute", "&D Upper case german"),
        Item(CmdBlockE, "&E nach ANSI", "&E To ANSI"),
        Item(CmdBlockF, "&F nach OEM", "&F To OEM"),
        Item(CmdBlockG, "&G Sortieren aufsteigend", "&G Sort forward"),
        Item(CmdBlockH, "&H Sortieren absteigend", "&H Sort backward"),
        Item(CmdBlockI, "&I TAB rechts", "&I TAB right"),
        Item(CmdBlockJ, "&J TAB links", "&J TAB left"),
        Item(CmdBlockK, "&K Leerzeilen l\xF6schen", "&K Kill empty lines"),
        Item(CmdBlockL, "&L Rechts-Trimmen", "&L Trim right border"),
        Item(CmdBlockM, "&M Links-Trimmen", "&M Trim left border"),
        Item(CmdBlockN, "&N Ganz-&Trimmen", "&N Trim complete lines"),
        Item(CmdBlockO, "&O Doubletten l\xF6schen", "&O Kill doublettes"),
        Item(CmdBlockP, "&P Trennungen l\xF6schen", "&P Kill minus-separators"),
        Item(CmdBlockQ, "&Q Ein/Aus-Kommentieren", "&Q Set/Kill comments"),
        Item(CmdBlockR, "&R Umlaute umwandeln", "&R Change vowel-mutation"),
        Item(CmdBlockS, "&S Umlaute erzeugen", "&S Create vowel-mutation"),
        Item(CmdBlockT, "&T Doppelte Leerzeichen l\xF6schen", "&T Kill double-spaces"),
        Sep,
        Popup(PopupCrypt, "&Ver-/Entschl\xFCsseln", "Cr&ypt/Uncrypt"),
            Item(CmdDesEncrypt, "(V) &DES", "(C) &DES"),
            Item(CmdRot18Encode, "(V) &Rot-18", "(C) &Rot-18"),
            Item(CmdSevenBitEncode, "(V) &UUEncode", "(C) &UUEncode"),
            Item(CmdXorEncrypt, "(V) &XOR-127", "(C) &XOR-127"),
            {R::Item, CmdDesDecrypt, "(E) D&ES", "(U) D&ES", nullptr, nullptr, true},
            Item(CmdRot18Decode, "(E) R&ot-18", "(U) R&ot-18"),
            Item(CmdSevenBitDecode, "(E) UUDe&code", "(U) UUDe&code"),
            Item(CmdXorDecrypt, "(E) XOR-&127", "(U) XOR-&127"),
        End,
    End,
    Popup(PopupCompiler, "&Compiler", "&Compiler"),
        Item(CmdCompile, "&Compilieren", "&Compile"),
        Item(CmdProtocol, "&Protokoll", "&Protocol"),
        Item(CmdStartResult, "&Starten", "&Start"),
        Sep,
        Item(CmdCompilerOptions, "&Optionen...", "&Options..."),
    End,
    Popup(PopupPhrases, "&Floskeln", "&Shortcuts"),
        Data(CmdFirstPhrase, "F5"), Data(CmdFirstPhrase + 1, "F6"), Data(CmdFirstPhrase + 2, "F7"),
        Data(CmdFirstPhrase + 3, "F8"), Data(CmdLastPhrase, "F9"),
        Item(CmdDate, "&6  Datum", "&6  Date"),
        Item(CmdTime, "&7  Uhrzeit", "&7  Time"),
        Item(CmdWeekday, "&8  Wochentag", "&8  Day of the week"),
        Item(CmdUserInfo, "&9  Benutzerinfo", "&9  Userinfo"),
    End,
    Popup(PopupOptions, "&Einstellungen", "&Options"),
        Item(CmdSyntaxDialog, "Syntax-&Highlightning...", "Syntax-&Highlightning..."),
        Item(CmdColourDialog, "Highlightning-&Farben...", "Highlightning-&Colors..."),
        Item(CmdParseText, "&Parse Text jetzt", "&Parse text now", "F4"),
        Sep,
        Item(CmdUserOptions, "&Benutzer...", "&User..."),
        Item(CmdSpecialOptions, "&Speziell...", "&Special..."),
        Sep,
        Item(CmdEditPhrases, "F&loskeln...", "Shortcu&ts..."),
        Sep,
        Popup(PopupFont, "&Zeichensatz", "&Font"),
            Item(CmdSystemFont, "&Systemzeichensatz", "&System-Font"),
            Item(CmdAnsiFont, "&Ansi-Zeichensatz", "&Ansi-Font"),
        End,
        Sep,
        Item(CmdLanguage, "&Englisch aktivieren", "Activate &german"),
        Sep,
        Item(CmdRefresh, "&Aktualisieren", "&Actualize"),
        Sep,
    End,
    Popup(PopupHelp, "&Hilfe", "&Help"),
        Item(CmdHelpContents, "&Inhalt...", "&Contents...", "F1"),
        Item(CmdHelpSearch, "&Suchen...", "&Search...", "Umsch-F1", "Shift-F1"),
        Sep,
        Item(CmdHelpKeyboard, "&Tastaturfunktionen", "&Keyboard"),
        Item(CmdHelpMouse, "&Mausfunktionen", "&Mouse"),
        Item(CmdHelpBlock, "&Blockfunktionen", "&Block"),
        Item(CmdHelpWorkspace, "Die Ben&utzeroberfl\xE4""che", "&Workspace"),
        Item(CmdHelpErrors, "&Wichtige Fehlermeldungen", "&Error-messages"),
        Item(CmdHelpFaq, "Die FA&Qs zu VRK", "FA&Qs for VRK"),
        Sep,
        Item(CmdTemplateHelp, "E&xtern!", "E&xternal!"),
        Sep,
        Item(CmdHelpOnHelp, "&Hilfe zur Hilfe...", "&Help on help..."),
        Sep,
        Item(CmdAbout, "\xDC""ber &VRK...", "About &VRK..."),
    End,
});

// The commands here have ids of their own, even where the bar offers the same action. The index of
// built items keeps one item per id and the bar is entered first, so with a shared id this menu's
// item could not be found. A rule on the menu state must therefore name both, as RuleBlock does
// with CmdCut and CmdContextCut.
constexpr auto ContextRows = std::to_array<MenuTableRow>({
    Item(CmdContextCut, "&Ausschneiden", "&Cut"),
    Item(CmdContextCopy, "&Kopieren", "C&opy"),
    Item(CmdContextPaste, "&Einf\xFCgen", "&Paste"),
    Sep,
    Item(CmdContextSaveBlock, "&Sichern als...", "&Save block as..."),
    Item(CmdContextPrint, "&Drucken...", "P&rint..."),
    Item(CmdContextClearBlock, "Auf&heben", "&Hide"),
    Sep,
    Item(CmdContextAddToClipbook, "&zum Clipbook zuf\xFCgen", "&Add to clipbook"),
});

// The window system's own items first, then the program's: the close
// item with its new caption, a separator and the about item.
constexpr auto SystemRows = std::to_array<MenuTableRow>({
    Item(SysRestoreId, "&Wiederherstellen", "&Restore"),
    Item(SysMinimizeId, "Mi&nimieren", "Mi&nimize"),
    Item(SysMaximizeId, "Ma&ximieren", "Ma&ximize"),
    Sep,
    Item(SysCloseId, "VRK bee&nden...", "E&xit VRK...", "Alt+F4"),
    {R::Separator, SysSeparatorId, nullptr, nullptr, nullptr, nullptr},
    Item(SysAboutId, "&\xDC""ber VRK...", "&About VRK..."),
});
// clang-format on

}  // namespace

// The span covers the rows inside the pop-ups as well as the seven titles. The bar itself has no
// closing End; the builder stops at the end of the array.
std::span<const MenuTableRow> MenuBarTable() { return BarRows; }
std::span<const MenuTableRow> ContextMenuTable() { return ContextRows; }
std::span<const MenuTableRow> SystemMenuTable() { return SystemRows; }

// Searches row by row, bar first, then context menu, then system menu, and returns the first hit.
// The row kind is tested along with the id, so that a separator or an End, whose id is 0, is not
// taken for a command.
const MenuTableRow* FindMenuRow(int id) {
    for (auto table : {MenuBarTable(), ContextMenuTable(), SystemMenuTable()})
        for (const MenuTableRow& r : table)
            if ((r.row == MenuRow::Item || r.row == MenuRow::Popup || r.row == MenuRow::Dynamic) &&
                r.id == id)
                return &r;
    // FixedCaption turns this into an empty string.
    return nullptr;
}

}  // namespace vrk
