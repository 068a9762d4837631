/*
 * Lays out the program's menus as flat constant rows and finds a row by its id. Nesting works like
 * brackets: a Popup row opens a level and its matching End closes it, and the row order is the
 * menu order. The builder in menus.cpp walks the three spans to make its trees, and reads the
 * captions from the same rows again when the language changes. A new command needs an id of its
 * own, because state rules and help texts refer to it by that id.
 */
#include "app/menu_table.h"

#include <array>

namespace vrk {

namespace {

using R = MenuRow;
// The plain separators share this one id, so none of them can be addressed singly. FindMenuRow
// passes over separators, which keeps 65535 from being found as a command.
constexpr MenuTableRow Sep{R::Separator, 65535, nullptr, nullptr, nullptr, nullptr};
// Closes the innermost open pop-up. One End too many would stop BuildLevel at the top level and
// drop the rest of the bar; one too few would make the following pop-ups children of the one left
// open.
constexpr MenuTableRow End{R::End, 0, nullptr, nullptr, nullptr, nullptr};

// A key text given once serves both languages, as with F3 on item 102; item 103 passes two,
// Umsch-F3 and Shift-F3. The & stands before the letter that picks the item from the keyboard.
// There is no parameter for columnBreak, so row 284, which sets it, is written out in full.
constexpr MenuTableRow Item(int id, const char* de, const char* en, const char* keyDe = nullptr,
                            const char* keyEn = nullptr) {
    // The key stays apart from the caption here. CaptionOf in menus.cpp joins the two with a tab,
    // so a tab and key written into the caption would appear in addition.
    return {R::Item, id, de, en, keyDe, keyEn ? keyEn : keyDe};
}
// The id has to be unique like that of a command, because captions are set and pop-ups greyed by
// it, as with PopupCrypt when no block is marked. Each such row needs its own End further down.
constexpr MenuTableRow Popup(int id, const char* de, const char* en) {
    return {R::Popup, id, de, en, nullptr, nullptr};
}
// The captions stay null, since they depend on data and not on the language. The builder leaves
// such an item blank until menus.cpp fills it, and a language switch passes over it. Code that
// reads de or en has to expect null here.
constexpr MenuTableRow Data(int id, const char* key = nullptr) {
    return {R::Dynamic, id, nullptr, nullptr, key, key};
}

// clang-format off
constexpr auto BarRows = std::to_array<MenuTableRow>({
    Popup(PopupFile, "&Datei", "&File"),
        Item(101, "&Neu", "&New"),
        Item(102, "\xD6&""ffnen...", "&Open...", "F3"),
        Item(103, "Erne&ut \xF6""ffnen...", "Open a&gain...", "Umsch-F3", "Shift-F3"),
        Sep,
        Item(105, "&Sichern", "&Save", "F2"),
        Item(106, "Sichern &als...", "Save &as...", "Umsch-F2", "Shift-F2"),
        Sep,
        Item(108, "&Hinzuladen...", "&Load to..."),
        Item(112, "&Block sichern als..", "Sa&ve block as.."),
        Sep,
        Item(114, "S&tatistik...", "Statisti&c..."),
        Sep,
        Item(115, "&Drucken...", "&Print..."),
        Sep,
        Popup(PopupSystemFiles, "S&ystem-Dateien", "S&ystem-files"),
            Data(150), Data(151), Data(152), Data(153), Data(154),
        End,
        Popup(PopupProtocolFiles, "Protokoll-Dateien", "P&rotocol-files"),
            Data(160), Data(161), Data(162), Data(163), Data(164), Data(165), Data(166), Data(167),
        End,
        Sep,
        Data(124), Data(125), Data(126), Data(127), Data(128),
        Data(129), Data(130), Data(131), Data(132), Data(133),
        Sep,
        Item(135, "T&op-100...", "&Top-100..."),
        Sep,
        Item(137, "B&eenden...", "E&xit..."),
    End,
    Popup(PopupEdit, "&Bearbeiten", "&Edit"),
        Item(200, "&R\xFC""ckg\xE4ngig", "&Undo", "Strg-Z", "Ctrl-Z"),
        Sep,
        Item(201, "&Ausschneiden", "&Cut", "Strg-X", "Ctrl-X"),
        Item(202, "&Kopieren", "C&opy", "Strg-C", "Ctrl-C"),
        Item(203, "E&inf\xFCgen", "&Paste", "Strg-V", "Ctrl-V"),
        Sep,
        Item(205, "Alles &markieren", "&Mark all", "Strg-A", "Ctrl-A"),
        Item(206, "Markierung auf&heben", "&Hide selection"),
        Sep,
        Item(208, "&Text konvertieren...", "Convert &text..."),
        Item(215, "Sichern als &UTF-8", "Save as &UTF-8"),
        Item(216, "Sichern mit &LF", "Save with &LF"),
        Sep,
        Item(210, "&Suchen...", "&Search...", "Strg-S", "Ctrl-S"),
        Item(211, "&Weiter suchen", "S&earch next", "Strg-W", "Ctrl-W"),
        Item(212, "&Ersetzen...", "&Repleace...", "Strg-E", "Ctrl-E"),
        Item(213, "&N\xE4""chstes Ersetzen", "Rep&lace next", "Strg-N", "Ctrl-N"),
    End,
    Popup(PopupBlock, "Bl&ock", "&Block"),
        Item(250, "&A Kleinschrift ohne Umlaute", "&A Lower case international"),
        Item(251, "&B Kleinschrift mit Umlaute", "&B Lower case german"),
        Item(252, "&C Gro\xDF""schrift ohne Umlaute", "&C Upper case international"),
        Item(253, "&D Gro\xDF""schrift mit Umlaute", "&D Upper case german"),
        Item(254, "&E nach ANSI", "&E To ANSI"),
        Item(255, "&F nach OEM", "&F To OEM"),
        Item(256, "&G Sortieren aufsteigend", "&G Sort forward"),
        Item(257, "&H Sortieren absteigend", "&H Sort backward"),
        Item(258, "&I TAB rechts", "&I TAB right"),
        Item(259, "&J TAB links", "&J TAB left"),
        Item(260, "&K Leerzeilen l\xF6schen", "&K Kill empty lines"),
        Item(261, "&L Rechts-Trimmen", "&L Trim right border"),
        Item(262, "&M Links-Trimmen", "&M Trim left border"),
        Item(263, "&N Ganz-&Trimmen", "&N Trim complete lines"),
        Item(264, "&O Doubletten l\xF6schen", "&O Kill doublettes"),
        Item(265, "&P Trennungen l\xF6schen", "&P Kill minus-separators"),
        Item(266, "&Q Ein/Aus-Kommentieren", "&Q Set/Kill comments"),
        Item(267, "&R Umlaute umwandeln", "&R Change vowel-mutation"),
        Item(268, "&S Umlaute erzeugen", "&S Create vowel-mutation"),
        Item(269, "&T Doppelte Leerzeichen l\xF6schen", "&T Kill double-spaces"),
        Sep,
        Popup(PopupCrypt, "&Ver-/Entschl\xFCsseln", "Cr&ypt/Uncrypt"),
            Item(280, "(V) &DES", "(C) &DES"),
            Item(281, "(V) &Rot-18", "(C) &Rot-18"),
            Item(282, "(V) &UUEncode", "(C) &UUEncode"),
            Item(283, "(V) &XOR-127", "(C) &XOR-127"),
            {R::Item, 284, "(E) D&ES", "(U) D&ES", nullptr, nullptr, true},
            Item(285, "(E) R&ot-18", "(U) R&ot-18"),
            Item(286, "(E) UUDe&code", "(U) UUDe&code"),
            Item(287, "(E) XOR-&127", "(U) XOR-&127"),
        End,
    End,
    Popup(PopupCompiler, "&Compiler", "&Compiler"),
        Item(300, "&Compilieren", "&Compile"),
        Item(301, "&Protokoll", "&Protocol"),
        Item(302, "&Starten", "&Start"),
        Sep,
        Item(304, "&Optionen...", "&Options..."),
    End,
    Popup(PopupPhrases, "&Floskeln", "&Shortcuts"),
        Data(320, "F5"), Data(321, "F6"), Data(322, "F7"), Data(323, "F8"), Data(324, "F9"),
        Item(325, "&6  Datum", "&6  Date"),
        Item(326, "&7  Uhrzeit", "&7  Time"),
        Item(327, "&8  Wochentag", "&8  Day of the week"),
        Item(328, "&9  Benutzerinfo", "&9  Userinfo"),
    End,
    Popup(PopupOptions, "&Einstellungen", "&Options"),
        Item(350, "Syntax-&Highlightning...", "Syntax-&Highlightning..."),
        Item(351, "Highlightning-&Farben...", "Highlightning-&Colors..."),
        Item(352, "&Parse Text jetzt", "&Parse text now", "F4"),
        Sep,
        Item(354, "&Benutzer...", "&User..."),
        Item(355, "&Speziell...", "&Special..."),
        Sep,
        Item(356, "F&loskeln...", "Shortcu&ts..."),
        Sep,
        Popup(PopupFont, "&Zeichensatz", "&Font"),
            Item(360, "&Systemzeichensatz", "&System-Font"),
            Item(361, "&Ansi-Zeichensatz", "&Ansi-Font"),
        End,
        Sep,
        Item(357, "&Englisch aktivieren", "Activate &german"),
        Sep,
        Item(359, "&Aktualisieren", "&Actualize"),
        Sep,
    End,
    Popup(PopupHelp, "&Hilfe", "&Help"),
        Item(400, "&Inhalt...", "&Contents...", "F1"),
        Item(401, "&Suchen...", "&Search...", "Umsch-F1", "Shift-F1"),
        Sep,
        Item(403, "&Tastaturfunktionen", "&Keyboard"),
        Item(404, "&Mausfunktionen", "&Mouse"),
        Item(405, "&Blockfunktionen", "&Block"),
        Item(406, "Die Ben&utzeroberfl\xE4""che", "&Workspace"),
        Item(407, "&Wichtige Fehlermeldungen", "&Error-messages"),
        Item(408, "Die FA&Qs zu VRK", "FA&Qs for VRK"),
        Sep,
        Item(410, "E&xtern!", "E&xternal!"),
        Sep,
        Item(412, "&Hilfe zur Hilfe...", "&Help on help..."),
        Sep,
        Item(414, "\xDC""ber &VRK...", "About &VRK..."),
    End,
});

// These commands have ids of their own although the bar offers most of them too: 270 to 272 stand
// beside 201 to 203 for cut, copy and paste. A rule that greys a command therefore has to name
// both ids, as RuleBlock does with 201 and 270.
constexpr auto ContextRows = std::to_array<MenuTableRow>({
    Item(270, "&Ausschneiden", "&Cut"),
    Item(271, "&Kopieren", "C&opy"),
    Item(272, "&Einf\xFCgen", "&Paste"),
    Sep,
    Item(274, "&Sichern als...", "&Save block as..."),
    Item(275, "&Drucken...", "P&rint..."),
    Item(276, "Auf&heben", "&Hide"),
    Sep,
    Item(278, "&zum Clipbook zuf\xFCgen", "&Add to clipbook"),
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

// The rows are constants with static lifetime, so these spans, and row pointers taken from them,
// stay valid for the whole run.
std::span<const MenuTableRow> MenuBarTable() { return BarRows; }
std::span<const MenuTableRow> ContextMenuTable() { return ContextRows; }
std::span<const MenuTableRow> SystemMenuTable() { return SystemRows; }

// Searches the bar, the context menu and the system menu in turn. The ids of the rows it considers
// are unique across the three, so the order does not affect the result: 272 is not in the bar and
// is found in the context menu. Separators and End rows are left out, so 0, the id of End, and
// 9297, the system menu's own separator, both give nullptr.
const MenuTableRow* FindMenuRow(int id) {
    for (auto table : {MenuBarTable(), ContextMenuTable(), SystemMenuTable()})
        for (const MenuTableRow& r : table)
            if ((r.row == MenuRow::Item || r.row == MenuRow::Popup || r.row == MenuRow::Dynamic) &&
                r.id == id)
                return &r;
    return nullptr;
}

}  // namespace vrk
