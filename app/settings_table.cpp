/*
 * Describes each key of the settings file in one constant row: its section and name, its kind and
 * default, how a read value is checked, and where the written value comes from. Reading, writing
 * and the setting of defaults all walk these rows, so they cannot disagree about a key. A row
 * reaches its field through a small accessor function that is handed the App, so the table itself
 * holds no pointer into one. The order of rows and sections is the order in the file, and a check
 * at compile time refuses a table whose rows break the rules its users rely on.
 */
#include "app/settings_table.h"

#include <cstddef>

#include "app/app.h"

namespace vrk {

namespace {

using K = SettingKind;
using R = ReadRule;
using S = SettingsSection;
using W = WriteFrom;

// The one field of a key, as an accessor the table can hold.
template <auto Field>
auto* InSettings(App& a, int) {
    // Gives the address of the field inside the App passed in, so the pointer lasts only as long
    // as that App. The return type follows the field: a bool field gives a bool*, which does not
    // fit a row's number accessor, so a row of the wrong type does not compile. The index is
    // ignored, as there is one field only.
    return &(a.settings.*Field);
}
// The same for keys whose value lives in the text store, such as ZeilenBreite and TabSize; they
// have no copy in Settings.
template <auto Field>
auto* InText(App& a, int) {
    return &(a.text.*Field);
}
// Key number index + 1 of a numbered run of keys.
template <auto Field>
auto* ItemInSettings(App& a, int index) {
    // The index is not checked. Callers keep it from 0 to count - 1, so a row's count must not
    // exceed the size of its array: 10 for RecentFiles, 100 for TopFiles, 5 for Phrases.
    return &(a.settings.*Field)[static_cast<std::size_t>(index)];
}
// The colours have a row each instead of one numbered run, because each has its own default and a
// run shares one. The element is therefore fixed by the template argument, counted from 0: Farbe_1
// uses Colour<0> and Farbe_7 uses Colour<6>.
template <std::size_t N>
int* Colour(App& a, int) {
    return &a.settings.Farbe[N];
}

// The number a switch that is on has in the file. Defaults are only compared with 0, so it becomes
// true in memory.
constexpr int On = -1;
constexpr int Off = 0;

// The order here is the order in the file. The number at the end is how many empty lines follow
// the section, so the file closes with six. A null comment or heading writes no line: the keys of
// Darstellung follow only a comment, which reading does not mind, since it skips headings anyway.
// Letters such as \xFC are single bytes of the ANSI code page, like the rest of the file's fixed
// texts.
constexpr SectionLayout Sections[] = {
    {S::Desktop, "; Einstellungen f\xFCr das Desktop-Verhalten beim Start", "[Desktop]", 1},
    {S::DateiZugriff, "; Einstellungen f\xFCr den Dateizugriff", "[DateiZugriff]", 1},
    {S::Top100, nullptr, "[Top-100]", 1},
    {S::Textverarbeitung, "; Einstellungen f\xFCr bessere Editor-Funktionen", "[Textverarbeitung]", 1},
    {S::Drucken, "; Druckformat", "[Drucken]", 1},
    {S::Floskel, nullptr, "[Floskel]", 1},
    {S::Benutzer, "; Benutzereinstellungen Ansicht / Verhalten", "[Benutzer]", 1},
    {S::Farben, "; Benutzerdefinierte Farbdarstellung", "[Farben]", 1},
    {S::SuchenUndErsetzen, "; Suchen und Ersetzen Einstellungen und W\xF6rter merken",
     "[SuchenUndErsetzen]", 1},
    {S::Darstellung, "; Darstellung", nullptr, 1},
    {S::Compiler, "; spezielle Einstellungen f\xFCr die Compiler-Einbindung", "[Compiler]", 1},
    {S::Linux, "; Einstellungen f\xFCr Linux", "[Linux]", 6},
};

// Members a row leaves out take their defaults from SettingKey. A new row goes among those of its
// section, and its name must differ from all others even in lower case, since reading ignores
// sections. FenX and FenY stand before FenB and FenH, because reading subtracts them from the
// edges. Names such as "Einr\xFC" "cken" are split in two because a hex escape takes in every hex
// digit after it, and the "c" would become part of the number.
constexpr SettingKey Keys[] = {
    // [Desktop]
    {.section = S::Desktop, .key = "FenX", .kind = K::Number, .defNumber = -1,
     .number = InSettings<&Settings::FenX>, .write = W::WindowLeft},
    {.section = S::Desktop, .key = "FenY", .kind = K::Number, .defNumber = -1,
     .number = InSettings<&Settings::FenY>, .write = W::WindowTop},
    {.section = S::Desktop, .key = "FenB", .kind = K::Number, .rule = R::EdgeToSize,
     .defNumber = -1, .number = InSettings<&Settings::FenB>,
     .origin = InSettings<&Settings::FenX>, .write = W::WindowRight},
    {.section = S::Desktop, .key = "FenH", .kind = K::Number, .rule = R::EdgeToSize,
     .defNumber = -1, .number = InSettings<&Settings::FenH>,
     .origin = InSettings<&Settings::FenY>, .write = W::WindowBottom},
    {.section = S::Desktop, .key = "FensterVollbild", .kind = K::Switch, .defNumber = Off,
     .flag = InSettings<&Settings::FensterVollbild>, .write = W::WindowMaximized},

    // [DateiZugriff]
    {.section = S::DateiZugriff, .key = "LetzterFilter", .kind = K::Text, .defText = "%&/",
     .text = InSettings<&Settings::LastFilterExtension>},
    {.section = S::DateiZugriff, .key = "LastDir", .kind = K::Text, .rule = R::NotRead,
     .text = InSettings<&Settings::LastDirectory>,
     .comment = "; Zugriff auf letztes Verzeichnis"},
    {.section = S::DateiZugriff, .key = "FILE", .kind = K::Text, .digits = 2, .count = 10,
     .text = ItemInSettings<&Settings::RecentFiles>,
     .comment = "; Zugriff auf zuletzt benutzte 8 Dateien"},

    // [Top-100]
    {.section = S::Top100, .key = "TOP_", .kind = K::Text, .digits = 3, .count = 100,
     .rule = R::TopEntry, .text = ItemInSettings<&Settings::TopFiles>},
    {.section = S::Top100, .key = "TopSort", .kind = K::Switch, .defNumber = Off,
     .flag = InSettings<&Settings::TopSort>},

    // [Textverarbeitung]
    {.section = S::Textverarbeitung, .key = "ZeilenBreite", .kind = K::Number, .rule = R::Clamp,
     .low = TextStore::MinLineWidth, .high = TextStore::MaxLineWidth,
     .defNumber = TextStore::MaxLineWidth, .number = InText<&TextStore::LineWidth>},
    {.section = S::Textverarbeitung, .key = "ZeilenUmbruchImmer", .kind = K::Number,
     .rule = R::OutsideDefault, .low = 1, .high = 4, .defNumber = 1,
     .number = InSettings<&Settings::ZeilenUmbruchImmer>},
    {.section = S::Textverarbeitung, .key = "Einr\xFC" "cken", .kind = K::Switch, .defNumber = On,
     .flag = InSettings<&Settings::Einruecken>},
    {.section = S::Textverarbeitung, .key = "ListeEinr\xFC" "cken", .kind = K::Switch,
     .defNumber = Off, .flag = InSettings<&Settings::ListeEinruecken>},

    // [Drucken]
    {.section = S::Drucken, .key = "Kopfzeile", .kind = K::Switch, .defNumber = On,
     .flag = InSettings<&Settings::Kopfzeile>},
    {.section = S::Drucken, .key = "Fusszeile", .kind = K::Switch, .defNumber = On,
     .flag = InSettings<&Settings::Fusszeile>},
    {.section = S::Drucken, .key = "Zeilennummern", .kind = K::Switch, .defNumber = On,
     .flag = InSettings<&Settings::Zeilennummern>},
    {.section = S::Drucken, .key = "Zeilenumbruch", .kind = K::Switch, .defNumber = On,
     .flag = InSettings<&Settings::Zeilenumbruch>},

    // [Floskel]
    {.section = S::Floskel, .key = "", .kind = K::Text, .digits = 2, .count = 5,
     .text = ItemInSettings<&Settings::Phrases>},

    // [Benutzer]
    {.section = S::Benutzer, .key = "ZeilenEnden", .kind = K::Switch, .defNumber = Off,
     .flag = InSettings<&Settings::ZeilenEnden>},
    {.section = S::Benutzer, .key = "ZeilenEndenZeichen", .kind = K::Number,
     .rule = R::OutsideDefault, .low = 1, .high = 19, .defNumber = 12,
     .number = InSettings<&Settings::ZeilenEndenZeichen>},
    {.section = S::Benutzer, .key = "BackUps", .kind = K::Switch, .defNumber = Off,
     .flag = InSettings<&Settings::BackUps>},
    {.section = S::Benutzer, .key = "BackUpFormat", .kind = K::Switch, .defNumber = Off,
     .flag = InSettings<&Settings::BackUpFormat>},
    {.section = S::Benutzer, .key = "TabSize", .kind = K::Number, .rule = R::OutsideDefault,
     .low = 1, .high = 16, .defNumber = 8, .number = InText<&TextStore::TabSize>},
    {.section = S::Benutzer, .key = "CommandMode", .kind = K::Switch, .defNumber = On,
     .flag = InSettings<&Settings::CommandMode>},
    {.section = S::Benutzer, .key = "NurEinmalStarten", .kind = K::Switch, .defNumber = Off,
     .flag = InSettings<&Settings::NurEinmalStarten>},
    {.section = S::Benutzer, .key = "ClipFormat", .kind = K::Number, .rule = R::OutsideDefault,
     .low = 1, .high = 3, .defNumber = 2, .number = InSettings<&Settings::ClipFormat>},
    {.section = S::Benutzer, .key = "Sternchen", .kind = K::Switch, .defNumber = Off,
     .flag = InSettings<&Settings::Sternchen>},
    {.section = S::Benutzer, .key = "AutoSave", .kind = K::Switch, .defNumber = On,
     .flag = InSettings<&Settings::AutoSave>},
    {.section = S::Benutzer, .key = "AutoSaveMinuten", .kind = K::Number, .defNumber = 10,
     .number = InSettings<&Settings::AutoSaveMinuten>},
    {.section = S::Benutzer, .key = "SyntaxHighlightning", .kind = K::Switch, .defNumber = On,
     .flag = InSettings<&Settings::SyntaxHighlightning>},
    {.section = S::Benutzer, .key = "SyntaxVorlage", .kind = K::Text,
     .text = InSettings<&Settings::SyntaxVorlage>},
    {.section = S::Benutzer, .key = "ParseOnTheFly", .kind = K::Switch, .defNumber = On,
     .flag = InSettings<&Settings::ParseOnTheFly>},
    {.section = S::Benutzer, .key = "SyntaxBeiDateiNeu", .kind = K::Number, .defNumber = 2,
     .number = InSettings<&Settings::SyntaxBeiDateiNeu>},
    {.section = S::Benutzer, .key = "SyntaxVorlageBeiDateiNeu", .kind = K::Text,
     .text = InSettings<&Settings::SyntaxVorlageBeiDateiNeu>},
    {.section = S::Benutzer, .key = "SyntaxIntelliBlock", .kind = K::Switch, .defNumber = Off,
     .flag = InSettings<&Settings::SyntaxIntelliBlock>},
    {.section = S::Benutzer, .key = "SyntaxIntelliSense", .kind = K::Switch, .defNumber = Off,
     .flag = InSettings<&Settings::SyntaxIntelliSense>},
    {.section = S::Benutzer, .key = "SyntaxMitSpeichern", .kind = K::Switch, .defNumber = Off,
     .flag = InSettings<&Settings::SyntaxMitSpeichern>},
    {.section = S::Benutzer, .key = "SyntaxFehlenAnmahnen", .kind = K::Switch, .defNumber = Off,
     .flag = InSettings<&Settings::SyntaxFehlenAnmahnen>},
    {.section = S::Benutzer, .key = "SyntaxBeimSichernAnpassen", .kind = K::Switch,
     .defNumber = On, .flag = InSettings<&Settings::SyntaxBeimSichernAnpassen>},
    {.section = S::Benutzer, .key = "AktivesClipbbook", .kind = K::Text,
     .text = InSettings<&Settings::AktivesClipbbook>},

    // [Farben] palette indexes 1..15 (a value is taken when 0 < value < 16)
    {.section = S::Farben, .key = "Farbe_1", .kind = K::Number, .rule = R::PaletteIndex,
     .low = 0, .high = 16, .defNumber = 1, .number = Colour<0>},
    {.section = S::Farben, .key = "Farbe_2", .kind = K::Number, .rule = R::PaletteIndex,
     .low = 0, .high = 16, .defNumber = 13, .number = Colour<1>},
    {.section = S::Farben, .key = "Farbe_3", .kind = K::Number, .rule = R::PaletteIndex,
     .low = 0, .high = 16, .defNumber = 10, .number = Colour<2>},
    {.section = S::Farben, .key = "Farbe_4", .kind = K::Number, .rule = R::PaletteIndex,
     .low = 0, .high = 16, .defNumber = 6, .number = Colour<3>},
    {.section = S::Farben, .key = "Farbe_5", .kind = K::Number, .rule = R::PaletteIndex,
     .low = 0, .high = 16, .defNumber = 3, .number = Colour<4>},
    {.section = S::Farben, .key = "Farbe_6", .kind = K::Number, .rule = R::PaletteIndex,
     .low = 0, .high = 16, .defNumber = 8, .number = Colour<5>},
    {.section = S::Farben, .key = "Farbe_7", .kind = K::Number, .rule = R::PaletteIndex,
     .low = 0, .high = 16, .defNumber = 2, .number = Colour<6>},

    // [SuchenUndErsetzen]
    {.section = S::SuchenUndErsetzen, .key = "SuchenNach", .kind = K::Text,
     .text = InSettings<&Settings::SuchenNach>},
    {.section = S::SuchenUndErsetzen, .key = "ErsetzenMit", .kind = K::Text,
     .text = InSettings<&Settings::ErsetzenMit>},
    {.section = S::SuchenUndErsetzen, .key = "GrossKlein", .kind = K::Switch, .defNumber = Off,
     .flag = InSettings<&Settings::GrossKlein>},
    {.section = S::SuchenUndErsetzen, .key = "GanzWort", .kind = K::Switch, .defNumber = On,
     .flag = InSettings<&Settings::GanzWort>},
    {.section = S::SuchenUndErsetzen, .key = "SofortErsetzen", .kind = K::Switch,
     .defNumber = On, .flag = InSettings<&Settings::SofortErsetzen>},
    {.section = S::SuchenUndErsetzen, .key = "Bereich", .kind = K::Switch, .defNumber = Off,
     .flag = InSettings<&Settings::Bereich>},
    {.section = S::SuchenUndErsetzen, .key = "TextAnfang", .kind = K::Switch, .defNumber = On,
     .flag = InSettings<&Settings::TextAnfang>},
    {.section = S::SuchenUndErsetzen, .key = "TextMarke", .kind = K::Text, .rule = R::TextMark,
     .low = 3, .defText = "[VRKMARKE]", .text = InSettings<&Settings::TextMarke>},

    // after "; Darstellung"
    {.section = S::Darstellung, .key = "Zeichensatz", .kind = K::Number,
     .rule = R::OutsideDefault, .low = 1, .high = 2, .defNumber = 1,
     .number = InSettings<&Settings::Zeichensatz>},
    {.section = S::Darstellung, .key = "Sprache", .kind = K::Switch, .defNumber = On,
     .flag = InSettings<&Settings::GermanUi>},

    // [Compiler]
    {.section = S::Compiler, .key = "Cmp_Show", .kind = K::Number, .rule = R::OutsideDefault,
     .low = 1, .high = 3, .defNumber = 2, .number = InSettings<&Settings::Cmp_Show>},
    {.section = S::Compiler, .key = "Cmp_Wort1", .kind = K::Text, .defText = "ERROR",
     .text = InSettings<&Settings::Cmp_Wort1>},
    {.section = S::Compiler, .key = "Cmp_Wort2", .kind = K::Text, .defText = "WARNING",
     .text = InSettings<&Settings::Cmp_Wort2>},
    {.section = S::Compiler, .key = "Cmp_Wort3", .kind = K::Text,
     .text = InSettings<&Settings::Cmp_Wort3>},

    // [Linux]
    {.section = S::Linux, .key = "NeueTexte", .kind = K::Text, .rule = R::NewTextForm,
     .defText = "UTF-8 LF", .text = InSettings<&Settings::NeueTexte>,
     .comment = "; Form neuer Texte: UTF-8 LF, UTF-8 CRLF, ANSI CRLF oder ANSI LF"},
    {.section = S::Linux, .key = "Startbild", .kind = K::Number, .defNumber = 1,
     .number = InSettings<&Settings::Startbild>,
     .comment = "; 0: ohne das Startbild"},
    {.section = S::Linux, .key = "MaxZeilen", .kind = K::Number, .rule = R::Clamp,
     .low = TextStore::LeastMaxLines, .high = TextStore::MostMaxLines, .defNumber = TextStore::DefaultMaxLines,
     .number = InSettings<&Settings::MaxZeilen>,
     .comment = "; h\xF6" "chstens so viele Zeilen je Text (16300 bis 4000000), gilt ab dem n\xE4" "chsten Start"},
};

// Every row holds exactly the accessor of its kind, an edge row its
// origin, and the rows follow the order of the sections.
constexpr bool TableIsWellFormed() {
    // Moves forward only, across all rows, so one pass proves that the rows come in the order of
    // the sections.
    int section = 0;
    for (const SettingKey& row : Keys) {
        // Counts the accessors that are set. Once there is exactly one, the three tests after it
        // need only ask whether it is the one of the row's kind.
        const int accessors = (row.number != nullptr) + (row.flag != nullptr) + (row.text != nullptr);
        if (accessors != 1) return false;
        if (row.kind == K::Number && !row.number) return false;
        if (row.kind == K::Switch && !row.flag) return false;
        if (row.kind == K::Text && !row.text) return false;
        // Tests both directions: an edge row without an origin would call a null function when
        // read, and an origin on any other row would never be used.
        if ((row.rule == R::EdgeToSize) != (row.origin != nullptr)) return false;
        // A run of several keys needs digits, since without them KeyText would give every key of
        // the run the same name. A count below 1 would make a row that is neither read nor
        // written.
        if (row.count < 1 || (row.count > 1 && row.digits < 1)) return false;
        // Goes on to the row's section and passes over sections without rows. It does not go back,
        // so a [Desktop] row placed after a [DateiZugriff] row runs through all the remaining
        // sections to the end and fails the next test.
        while (section < static_cast<int>(std::size(Sections)) &&
               Sections[section].section != row.section)
            ++section;
        if (section == static_cast<int>(std::size(Sections))) return false;
    }
    return true;
}
// A broken row stops the build. The code that reads and writes the settings relies on this and
// calls accessors and origins without testing them for null.
static_assert(TableIsWellFormed());

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep
// pointers to its rows, as the key search does.
std::span<const SettingKey> SettingsTable() { return Keys; }

std::span<const SectionLayout> SettingsSections() { return Sections; }

// Makes the name of one key of a row, for reading, writing and the dump alike. The index counts
// from 0 and the names from 1: "FILE" with index 0 gives "FILE01", and "TOP_" with index 4 gives
// "TOP_005". The phrases have an empty name, so their keys are just "01" to "05".
std::string KeyText(const SettingKey& row, int index) {
    std::string key = row.key;
    // A single key has no digits and keeps its bare name; the index does not matter then.
    if (row.digits == 0) return key;
    std::string number = std::to_string(index + 1);
    // Pads only a number that is too short. The test also keeps the unsigned subtraction below
    // from wrapping round when the number has more digits than asked for; such a number stays
    // whole.
    if (static_cast<int>(number.size()) < row.digits)
        number.insert(0, static_cast<std::size_t>(row.digits) - number.size(), '0');
    return key + number;
}

}  // namespace vrk
