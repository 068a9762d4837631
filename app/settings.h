// The user's settings, each under its key in the settings file (VRK.INI).
// Every key's kind, default and reading rule is in app/settings_table.cpp;
// the defaults here are the same, so a fresh App starts as after reading
// no file. Two keys live in the text store: ZeilenBreite is
// TextStore::LineWidth and TabSize is TextStore::TabSize.
#pragma once

#include <array>
#include <string>

namespace vrk {

struct Settings {
    // [Desktop] the main window's placement at the last quit
    int FenX = -1;
    int FenY = -1;
    int FenB = -1;  // width in memory (the file holds the right edge)
    int FenH = -1;  // height in memory (the file holds the bottom edge)
    bool FensterVollbild = false;  // the window was maximized

    // [DateiZugriff]
    std::string LastFilterExtension = "%&/";  // key LetzterFilter: filter last moved to the front
    // The directory the file dialogs showed last; owned by the file
    // dialogs, written under LastDir for information and never read back.
    std::string LastDirectory;
    std::array<std::string, 10> RecentFiles;  // FILE01..FILE10, most recent first

    // [Top-100]
    std::array<std::string, 100> TopFiles;  // TOP_001..TOP_100, lower case
    bool TopSort = false;                   // the Top-100 list shown sorted

    // [Textverarbeitung]
    int ZeilenUmbruchImmer = 1;   // long-line policy when loading, 1..4
    bool Einruecken = true;       // key Einrücken: automatic indentation
    bool ListeEinruecken = false; // key ListeEinrücken: list indentation

    // [Drucken]
    bool Kopfzeile = true;      // print a header line
    bool Fusszeile = true;      // print a footer line
    bool Zeilennummern = true;  // print line numbers
    bool Zeilenumbruch = true;  // wrap long lines when printing

    // [Floskel]
    std::array<std::string, 5> Phrases;  // keys 01..05: the texts of F5..F9

    // [Benutzer]
    bool ZeilenEnden = false;     // show line-end marks
    int ZeilenEndenZeichen = 12;  // index 1..19 into LineEndChars
    bool BackUps = false;         // make a backup before saving
    bool BackUpFormat = false;    // backup extension: on "BAK", off "DUP"
    bool CommandMode = true;      // command lines on Enter
    bool NurEinmalStarten = false;  // only one instance may run
    int ClipFormat = 2;           // clipboard mode 1..3
    bool Sternchen = false;       // passwords are typed in clear
    bool AutoSave = true;
    int AutoSaveMinuten = 10;
    bool SyntaxHighlightning = true;
    std::string SyntaxVorlage;    // the active syntax template
    bool ParseOnTheFly = true;    // mark after every key
    int SyntaxBeiDateiNeu = 2;    // template policy when a file is loaded, 1..4
    std::string SyntaxVorlageBeiDateiNeu;  // the template of policy 4
    bool SyntaxIntelliBlock = false;   // keyword-aware block selection
    bool SyntaxIntelliSense = false;   // the syntax dialog's check box
    bool SyntaxMitSpeichern = false;   // keep the marks file beside the text
    bool SyntaxFehlenAnmahnen = false; // report a missing marks file
    bool SyntaxBeimSichernAnpassen = true;  // template by the new extension after Save as
    std::string AktivesClipbbook;  // the active clipbook

    // [Farben] Farbe_1..Farbe_7: palette index of colour class 1..7
    // (normal text, keywords, punctuation, constants, brackets and quotes,
    // comments, line-end marks)
    std::array<int, 7> Farbe = {1, 13, 10, 6, 3, 8, 2};

    // [SuchenUndErsetzen]
    std::string SuchenNach;       // the search term
    std::string ErsetzenMit;      // the replacement
    bool GrossKlein = false;      // case-sensitive search
    bool GanzWort = true;         // whole words only
    bool SofortErsetzen = true;   // ask before each replacement
    bool Bereich = false;         // search in the block
    bool TextAnfang = true;       // search from the text start
    std::string TextMarke = "[VRKMARKE]";  // the text mark

    // after "; Darstellung"
    int Zeichensatz = 1;   // editor font 1..2
    bool GermanUi = true;  // key Sprache: on = German

    // [Compiler]
    int Cmp_Show = 2;  // protocol shown after compiling: 1 never, 2 always, 3 on the words
    std::string Cmp_Wort1 = "ERROR";
    std::string Cmp_Wort2 = "WARNING";
    std::string Cmp_Wort3;

    // [Linux]
    std::string NeueTexte = "UTF-8 LF";  // the file form of new texts (files/file_form.h)
    int Startbild = 1;  // 0: the program starts without its start picture
    int MaxZeilen = 1000000;  // the store's capacity, taken at start-up (TextStore::SetMaxLines)
};

}  // namespace vrk
