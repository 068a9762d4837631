// Every key of the settings file VRK.INI, once, in the order the file
// holds them: its section, its key as written, its kind, its default, its
// reading rule and the one field of App that holds its value. The reader,
// the writer and the script dump all walk this table.
#pragma once

#include <span>
#include <string>

namespace vrk {

struct App;

enum class SettingKind {
    Number,  // a 32-bit integer, written in decimal
    Switch,  // written -1 (on) or 0 (off); any number but 0 reads as on
    Text,    // written as held; read as everything after the first "="
};

// How a value read from the file becomes the value in memory. A number
// is the decimal number the value begins with, truncated towards zero.
enum class ReadRule {
    Plain,           // number, switch or text as read
    Clamp,           // number: below low gives low, above high gives high
    OutsideDefault,  // number: outside low..high gives the default
    PaletteIndex,    // number: taken only when low < value < high, else the line is ignored
    EdgeToSize,      // number: the file holds an edge, memory the value minus the origin field
    TopEntry,        // text: trimmed, lower case; empty gives " - frei - ". The key
                     // matches by the number its last digits characters form
    TextMark,        // text: trimmed; fewer than low characters gives the default
    NewTextForm,     // text: one of the forms of new texts (files/file_form.h), case
                     // ignored; any other value gives the default
    NotRead,         // written for information only
};

// Where the writer takes a value from.
enum class WriteFrom {
    Memory,
    WindowLeft,       // the main window's rectangle; these four lines are
    WindowTop,        // left out while the window is minimized
    WindowRight,
    WindowBottom,
    WindowMaximized,  // a switch: the window is maximized
};

// The file's sections in their order; the writer opens each with its
// comment and heading and ends it with empty lines.
enum class SettingsSection {
    Desktop,
    DateiZugriff,
    Top100,
    Textverarbeitung,
    Drucken,
    Floskel,
    Benutzer,
    Farben,
    SuchenUndErsetzen,
    Darstellung,
    Compiler,
    Linux,
};

struct SectionLayout {
    SettingsSection section;
    const char* comment;  // the line before the heading, nullptr for none
    const char* heading;  // "[Desktop]", nullptr for none
    int emptyLinesAfter;
};

// One key, or a numbered run of keys (FILE01..FILE10): key is then the
// text before the number, digits its width with leading zeros, count the
// keys (numbered 1..count). The accessors give the field of key number
// index + 1; a row has the one accessor of its kind.
struct SettingKey {
    SettingsSection section;
    const char* key;  // as the file writes it (cp1252)
    SettingKind kind;
    int digits = 0;
    int count = 1;
    ReadRule rule = ReadRule::Plain;
    int low = 0;
    int high = 0;
    int defNumber = 0;               // number, or a switch's default (0 off, -1 on)
    const char* defText = "";        // a text's default
    int* (*number)(App&, int index) = nullptr;
    bool* (*flag)(App&, int index) = nullptr;
    std::string* (*text)(App&, int index) = nullptr;
    int* (*origin)(App&, int index) = nullptr;  // EdgeToSize: the field subtracted
    WriteFrom write = WriteFrom::Memory;
    const char* comment = nullptr;   // a comment line written before the key
};

// The keys, in the order of the file.
std::span<const SettingKey> SettingsTable();
// The sections, in the order of the file.
std::span<const SectionLayout> SettingsSections();

// The key of number index + 1 of a row, as written ("FILE07", "TOP_042").
std::string KeyText(const SettingKey& row, int index);

}  // namespace vrk
