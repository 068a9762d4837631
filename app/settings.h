// The user's settings, each under its key in the settings file. Only the
// values the program reads so far are here; each grows with its feature.
#pragma once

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
    // [Textverarbeitung]
    int ZeilenUmbruchImmer = 1;
    // [Benutzer]
    bool BackUps = false;
    int TabSize = 8;
    bool NurEinmalStarten = false;
    int ClipFormat = 2;
    bool AutoSave = true;
    int AutoSaveMinuten = 10;
    bool SyntaxHighlightning = false;
    std::string SyntaxVorlage;
    std::string AktivesClipbbook;
    // after "; Darstellung"
    int Zeichensatz = 1;
    bool GermanUi = true;  // key Sprache: on = German
};

}  // namespace vrk
