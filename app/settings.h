// The user's settings, each under its key in the settings file. Only the
// values the program reads so far are here; each grows with its feature.
#pragma once

#include <array>
#include <string>

namespace vrk {

struct Settings {
    // [Desktop]
    int FenX = -1;
    int FenY = -1;
    int FenB = -1;  // width in memory
    int FenH = -1;  // height in memory
    bool FensterVollbild = false;
    // [DateiZugriff]
    std::string LetzterFilter = "%&/";
    std::array<std::string, 10> RecentFiles;  // FILE01..FILE10
    // [Floskel] 01..05
    std::array<std::string, 5> Phrases;
    // [Textverarbeitung]
    int ZeilenUmbruchImmer = 1;
    // [Benutzer]
    bool ZeilenEnden = false;     // show line-end marks
    int ZeilenEndenZeichen = 12;  // index 1..19 into LineEndChars
    bool BackUps = false;
    int TabSize = 8;
    bool NurEinmalStarten = false;
    int ClipFormat = 2;
    bool AutoSave = true;
    int AutoSaveMinuten = 10;
    bool SyntaxHighlightning = false;
    std::string SyntaxVorlage;
    std::string AktivesClipbbook;
    // [Farben] Farbe_1..Farbe_7: palette index of colour class 1..7
    // (normal text, keywords, punctuation, constants, brackets and quotes,
    // comments, line-end marks)
    std::array<int, 7> Farbe = {1, 13, 10, 6, 3, 8, 2};
    // after "; Darstellung"
    int Zeichensatz = 1;
    bool GermanUi = true;  // key Sprache: on = German
};

}  // namespace vrk
