/*
 * Checks how settings text becomes the fields of an App and how those fields become text again.
 * The fixture gives each test a scratch directory, a fake host and an App with a main window.
 * Reading tests parse or load settings text and compare single fields; writing tests save and then
 * compare bytes, dialogs or the fields of a second App that loads the same file. The window
 * placement in a written file comes from the host's window and not from the settings fields, so
 * writing depends on Prepare having made that window. Some tests walk SettingsTable(), so a row
 * added there is checked without a new case here.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/script_dump.h"
#include "app/settings_table.h"
#include "platform/charset.h"
#include "platform/files.h"
#include "platform/json.h"
#include "text/ansi_case.h"
#include "tests/fake_host.h"
#include "tests/json_reader.h"
#include "tests/scratch_dir.h"
#include "tests/text_fill.h"

namespace vrk {
namespace {

// With the int overload alone a bool would convert and print as 0 or 1. The exact match picks the
// right overload, so the expected texts can tell a switch ("on") from a number ("1").
std::string Str(int n) { return std::to_string(n); }
std::string Str(bool b) { return b ? "on" : "off"; }

// An App with a main window at left 30, top 40, right 630, bottom 480 and
// the settings file in a scratch directory.
class SettingsFileTest : public ::testing::Test {
protected:
    // The members declared further down are already built when this body runs, so Prepare can use
    // dir, host and app.
    SettingsFileTest() { Prepare(host, app); }
    // Also prepares a second App in tests that write and read back. Both Apps then name the same
    // VRK.INI, which is how one of them reads what the other has saved. Rect::At takes width and
    // height: 30 + 600 gives the right edge 630, and 40 + 440 the bottom edge 480.
    void Prepare(FakeHost& h, App& a) {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(30, 40, 600, 440);
        a.mainWnd = h.CreateWindow(win, nullptr);
        a.env.WindowsDir = dir.Dir();
        a.env.SettingsFile = dir.Path("VRK.INI");
    }
    std::string IniPath() const { return dir.Path("VRK.INI"); }
    // The names in the settings directory.
    std::vector<std::string> Listing() const { return ListMatching(dir.Dir(), "*"); }

    // The order matters: app is built from host, so host must come first, and both are gone before
    // the scratch directory is.
    ScratchDir dir;
    FakeHost host;
    App app{host};
};

// One line (or a few) of a settings file, and the value it leaves in the
// field it names.
struct ReadCase {
    std::string lines;
    // A function and not a member pointer, because the fields have different types and some live
    // in app.text, others in app.settings.
    std::function<std::string(const App&)> field;
    std::string want;
};

// Lists the filled slots with their numbers counted from 1, as in "5:brief.txt;". One comparison
// thus shows that an entry reached its slot and that no other slot was touched; an empty result
// means that every line was refused.
std::string Top(const App& a) {
    std::string out;
    for (std::size_t i = 0; i < a.settings.TopFiles.size(); ++i) {
        const std::string& entry = a.settings.TopFiles[i];
        if (!entry.empty()) out += std::to_string(i + 1) + ":" + entry + ";";
    }
    return out;
}

// Several kinds of refusal have to be kept apart: ZeilenBreite=5 moves to the bound 20, TabSize=20
// falls back to the default 8, and a line that is no setting changes nothing.
TEST_F(SettingsFileTest, ReaderTakesEachLineByTheRuleOfItsKey) {
    auto lineWidth = [](const App& a) { return Str(a.text.LineWidth); };
    auto tabSize = [](const App& a) { return Str(a.text.TabSize); };
    auto colour3 = [](const App& a) { return Str(a.settings.Farbe[2]); };
    auto minutes = [](const App& a) { return Str(a.settings.AutoSaveMinuten); };
    auto fenX = [](const App& a) { return Str(a.settings.FenX); };
    auto search = [](const App& a) { return a.settings.SuchenNach; };
    auto mark = [](const App& a) { return a.settings.TextMarke; };
    // The four fields are shown together because the size depends on the edge read before it. With
    // FenX=30 first, FenB=630 gives the width 600. With FenB first, the left edge is still at its
    // default -1, and 630 - (-1) gives 631, so the order of lines in the file counts.
    auto placement = [](const App& a) {
        const Settings& s = a.settings;
        return Str(s.FenX) + " " + Str(s.FenY) + " " + Str(s.FenB) + " " + Str(s.FenH);
    };
    // Texts are in the ANSI code page, hence \xFC for one umlaut. The literals are split after
    // such a byte where the next letter is a hex digit, since "\xFCc" would be read as one longer
    // escape. The colour range is tested before truncation: 0.5 is above 0 and is stored as 0,
    // while 0 itself is refused and leaves the default 10.
    const ReadCase cases[] = {
        // numbers with a clamped range, keys in any case and with blanks
        {"ZeilenBreite=5\r\n", lineWidth, "20"},
        {"ZeilenBreite=99999\r\n", lineWidth, "32000"},
        {"ZeilenBreite=80\r\n", lineWidth, "80"},
        {"  ZeilenBreite  = 80\r\n", lineWidth, "80"},
        {"ZEILENBREITE=80\r\n", lineWidth, "80"},
        // outside the range gives the default
        {"TabSize=20\r\n", tabSize, "8"},
        {"TabSize=0\r\n", tabSize, "8"},
        {"TabSize=16\r\n", tabSize, "16"},
        {"ClipFormat=4\r\n", [](const App& a) { return Str(a.settings.ClipFormat); }, "2"},
        {"ZeilenUmbruchImmer=5\r\n", [](const App& a) { return Str(a.settings.ZeilenUmbruchImmer); }, "1"},
        {"ZeilenEndenZeichen=19\r\n", [](const App& a) { return Str(a.settings.ZeilenEndenZeichen); }, "19"},
        {"ZeilenEndenZeichen=20\r\n", [](const App& a) { return Str(a.settings.ZeilenEndenZeichen); }, "12"},
        {"Zeichensatz=3\r\n", [](const App& a) { return Str(a.settings.Zeichensatz); }, "1"},
        {"Cmp_Show=0\r\n", [](const App& a) { return Str(a.settings.Cmp_Show); }, "2"},
        // colours: taken only when 0 < value < 16, then truncated
        {"Farbe_3=0\r\n", colour3, "10"},
        {"Farbe_3=16\r\n", colour3, "10"},
        {"Farbe_3=-3\r\n", colour3, "10"},
        {"Farbe_3=7.9\r\n", colour3, "7"},
        {"Farbe_3=15.5\r\n", colour3, "15"},
        {"Farbe_3=0.5\r\n", colour3, "0"},
        // numbers: only plain decimal; no range check on AutoSaveMinuten
        {"AutoSaveMinuten=-5\r\n", minutes, "-5"},
        {"AutoSaveMinuten= +7\r\n", minutes, "7"},
        {"AutoSaveMinuten=-7.9\r\n", minutes, "-7"},
        {"AutoSaveMinuten=12 Minuten\r\n", minutes, "12"},
        {"AutoSaveMinuten=0x1F\r\n", minutes, "0"},
        {"AutoSaveMinuten=1e3\r\n", minutes, "1"},
        {"AutoSaveMinuten=&H10\r\n", minutes, "0"},
        {"AutoSaveMinuten=- 7\r\n", minutes, "0"},
        {"AutoSaveMinuten=.5\r\n", minutes, "0"},
        {"AutoSaveMinuten=99999999999\r\n", minutes, "2147483647"},
        {"AutoSaveMinuten=-99999999999\r\n", minutes, "-2147483648"},
        // switches: any number but 0 is on; the umlaut keys in either case
        {"ListeEinr\xFC" "cken=2\r\n", [](const App& a) { return Str(a.settings.ListeEinruecken); }, "on"},
        {"EINR\xDC" "CKEN=0\r\n", [](const App& a) { return Str(a.settings.Einruecken); }, "off"},
        {"GrossKlein=-1\r\n", [](const App& a) { return Str(a.settings.GrossKlein); }, "on"},
        {"GrossKlein=0.5\r\n", [](const App& a) { return Str(a.settings.GrossKlein); }, "off"},
        {"GanzWort=ja\r\n", [](const App& a) { return Str(a.settings.GanzWort); }, "off"},
        {"Sprache=0\r\n", [](const App& a) { return Str(a.settings.GermanUi); }, "off"},
        // the window: edges in the file, width and height in memory
        {"FenX=30\r\nFenY=40\r\nFenB=630\r\nFenH=480\r\n", placement, "30 40 600 440"},
        {"FenB=630\r\nFenX=30\r\n", placement, "30 -1 631 -1"},
        // texts: everything after the first "=", blanks included
        {"SuchenNach= wort \r\n", search, " wort "},
        {"SuchenNach=a=b\r\n", search, "a=b"},
        {"SuchenNach=nur LF\n", search, "nur LF"},
        {"01=Mit freundlichen Gr\xFC\xDF" "en^\r\n", [](const App& a) { return a.settings.Phrases[0]; },
         "Mit freundlichen Gr\xFC\xDF" "en^"},
        {"file03=/Texte/Brief.TXT\r\n", [](const App& a) { return a.settings.RecentFiles[2]; },
         "/Texte/Brief.TXT"},
        {"LetzterFilter=.TXT\r\n", [](const App& a) { return a.settings.LastFilterExtension; }, ".TXT"},
        {"LastDir=/home/anna/\r\n", [](const App& a) { return a.settings.LastDirectory; }, ""},
        {"TextMarke=ab\r\n", mark, "[VRKMARKE]"},
        {"TextMarke=  a b  \r\n", mark, "a b"},
        {"TextMarke=  <#>  \r\n", mark, "<#>"},
        // Top-100: trimmed and lower case; the number its last three characters form
        {"TOP_005=  Brief.TXT  \r\n", Top, "5:brief.txt;"},
        {"TOP_005=\r\n", Top, "5: - frei - ;"},
        {"TOP_100=C:\\A.TXT\r\n", Top, "100:c:\\a.txt;"},
        {"top_ 07=x\r\n", Top, "7:x;"},
        {"TOP_5=x\r\ntop_000=x\r\nTOP_101=x\r\nTOP_1234=x\r\n", Top, ""},
        // lines that are no settings
        {"; FenX=5\r\n[FenX=5]\r\nFenX 5\r\nUnbekannt=5\r\n=5\r\n\r\n", fenX, "-1"},
        {"[Irgendwo]\r\nFenX=12\r\n", fenX, "12"},
        // the later line wins
        {"FenX=1\r\nFenX=2\r\n", fenX, "2"},
    };
    // Each case gets a fresh App, so no value is left over from the case before.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.lines);
        FakeHost h;
        App a{h};
        // Parsing changes only the fields whose keys it meets, so the defaults must be in place
        // first. The cases that expect -1 for FenX or 8 for TabSize rest on this call.
        SetSettingDefaults(a);
        ParseSettings(a, c.lines);
        EXPECT_EQ(c.field(a), c.want);
    }
}

TEST_F(SettingsFileTest, LoadingSetsTheDefaultsAndTellsWhetherTheFileWasReadToItsEnd) {
    struct Case {
        const char* what;
        bool exists;
        std::string bytes;
        // Only a missing file gives false here; an empty file counts as read to its end.
        bool read;
        int fenX, fenY;
    };
    const Case cases[] = {
        {"no file", false, "", false, -1, -1},
        {"an empty file", true, "", true, -1, -1},
        {"every line ended", true, "FenX=5\r\nFenY=6\r\n", true, 5, 6},
        // a last line without a line break is read like any other
        {"last line unended", true, "FenX=5\r\nFenY=6", true, 5, 6},
        {"the only line unended", true, "FenY=7", true, -1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one directory, so the file of the previous case must go before "no file"
        // can hold.
        RemoveFile(IniPath());
        if (c.exists) dir.Write("VRK.INI", c.bytes);
        // Values that no case expects. If LoadSettings left a field alone when its key or the
        // whole file is missing, 99 or 77 would still be there.
        app.settings.FenX = app.settings.FenY = 99;
        app.text.LineWidth = 77;
        // Starts at the opposite of the expected result, so the check fails if loading does not
        // set the flag at all.
        app.startup.SettingsRead = !c.read;
        LoadSettings(app);
        EXPECT_EQ(app.startup.SettingsRead, c.read);
        EXPECT_EQ(app.settings.FenX, c.fenX);
        EXPECT_EQ(app.settings.FenY, c.fenY);
        // None of the files names the line width, so the default must have replaced the 77.
        EXPECT_EQ(app.text.LineWidth, TextStore::MaxLineWidth);
    }
}

// The defaults of this host hold for every key the file lacks: syntax
// highlighting on, templates chosen by the file's extension, no marks file
// beside the text, the start picture shown.
TEST_F(SettingsFileTest, KeysTheFileLacksTakeThisHostsDefaults) {
    // The expected values mix kinds: the policy and the picture are numbers, the other two are
    // switches, for which the file holds 0 or -1.
    struct Case {
        const char* what;
        bool exists;
        std::string bytes;
        bool highlighting;
        int policy;
        bool marksFile;
        int picture;
    };
    const Case cases[] = {
        {"no file", false, "", true, 2, false, 1},
        {"a file without these keys", true, "[Desktop]\r\nFenX=5\r\n", true, 2, false, 1},
        {"a file that holds them", true,
         "SyntaxHighlightning=0\r\nSyntaxBeiDateiNeu=1\r\nSyntaxMitSpeichern=-1\r\n[Linux]\r\nStartbild=0\r\n", false,
         1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the first case would load a VRK.INI left by an earlier round.
        RemoveFile(IniPath());
        if (c.exists) dir.Write("VRK.INI", c.bytes);
        LoadSettings(app);
        EXPECT_EQ(app.settings.SyntaxHighlightning, c.highlighting);
        EXPECT_EQ(app.settings.SyntaxBeiDateiNeu, c.policy);
        EXPECT_EQ(app.settings.SyntaxMitSpeichern, c.marksFile);
        EXPECT_EQ(app.settings.Startbild, c.picture);
        // The number is turned into a decision by StartPictureWanted, which must agree with it: 1
        // shows the picture and 0 does not.
        EXPECT_EQ(StartPictureWanted(app), c.picture != 0);
    }
}

// The store's capacity reads as a number, within its bounds.
TEST_F(SettingsFileTest, MaxZeilenReadsAsANumberWithinItsBounds) {
    // A value beyond a bound moves to that bound: 16299 becomes 16300 and 4000001 becomes 4000000,
    // as does a number too large for an int. Text without leading digits counts as 0 and so ends
    // at 16300. An empty value does the same and is not treated like a missing key, which gives
    // 1000000.
    const struct {
        const char* value;  // nullptr: the key is missing
        int lines;
    } cases[] = {
        {nullptr, 1000000}, {"250000", 250000}, {"16300", 16300}, {"16299", 16300}, {"0", 16300},
        {"-5", 16300},      {"4000000", 4000000}, {"4000001", 4000000}, {"99999999999", 4000000},
        {"Zeilen", 16300},  {" 300000 Zeilen", 300000}, {"", 16300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "missing");
        app.settings.MaxZeilen = 1000000;
        dir.Write("VRK.INI", c.value ? std::string("[Linux]\r\nMaxZeilen=") + c.value + "\r\n" : "[Linux]\r\n");
        LoadSettings(app);
        EXPECT_EQ(app.settings.MaxZeilen, c.lines);
    }
}

// A fresh App starts with the very values the table gives as defaults.
TEST_F(SettingsFileTest, AFreshAppHoldsTheDefaults) {
    FakeHost h;
    App fresh{h};
    // Only the fixture's App gets the defaults from the table; fresh keeps what its construction
    // gave it. The defaults stand in both places, and a change to one without the other fails
    // here.
    SetSettingDefaults(app);
    for (const SettingKey& row : SettingsTable()) {
        // A row can stand for a family of numbered keys. KeyText(row, i) gives the name of one
        // member, and the accessors take the same index.
        for (int i = 0; i < row.count; ++i) {
            SCOPED_TRACE(KeyText(row, i));
            // The kind decides which accessor is used. Each returns a pointer to the field in the
            // App it is given, so the same row can compare two Apps.
            switch (row.kind) {
            case SettingKind::Number: EXPECT_EQ(*row.number(fresh, i), *row.number(app, i)); break;
            case SettingKind::Switch: EXPECT_EQ(*row.flag(fresh, i), *row.flag(app, i)); break;
            case SettingKind::Text: EXPECT_EQ(*row.text(fresh, i), *row.text(app, i)); break;
            }
        }
    }
}

// The state the fixture tests/data/settings/VRK.INI was written for.
void SetKnownState(App& a) {
    // A change to any value here that reaches the file also needs a change to the fixture, which
    // is compared byte for byte.
    Settings& s = a.settings;
    s.FenX = s.FenY = s.FenB = s.FenH = 7;  // the window counts, not these
    s.FensterVollbild = true;
    s.LastFilterExtension = ".TXT";
    s.LastDirectory = "/home/anna/texte/";
    s.RecentFiles[0] = "/home/anna/texte/Brief.txt";
    s.RecentFiles[1] = "/home/anna/Notizen.txt";
    // The last of the ten slots, with empty ones before it, so the written key must follow the
    // slot's index and not a count of the filled ones.
    s.RecentFiles[9] = "/home/anna/zehn.txt";
    s.TopFiles[0] = "/home/anna/texte/brief.txt";
    // The same text that an empty TOP_ line reads as, so a slot marked free keeps its mark in the
    // file.
    s.TopFiles[1] = " - frei - ";
    s.TopFiles[99] = "/tmp/zuletzt.txt";
    s.TopSort = true;
    // Line width and tab size belong to the text store and not to Settings, though they share the
    // settings file.
    a.text.LineWidth = 80;
    s.ZeilenUmbruchImmer = 3;
    s.Einruecken = false;
    s.ListeEinruecken = true;
    s.Kopfzeile = true;
    s.Fusszeile = false;
    s.Zeilennummern = true;
    s.Zeilenumbruch = false;
    s.Phrases[0] = "Mit freundlichen Gr\xFC\xDF" "en^";
    s.Phrases[4] = "Anna Beispiel";
    s.ZeilenEnden = true;
    s.ZeilenEndenZeichen = 5;
    s.BackUps = true;
    s.BackUpFormat = false;
    a.text.TabSize = 4;
    s.CommandMode = false;
    s.NurEinmalStarten = true;
    s.ClipFormat = 3;
    s.Sternchen = true;
    s.AutoSave = false;
    s.AutoSaveMinuten = 25;
    s.SyntaxHighlightning = true;
    s.SyntaxVorlage = "PASCAL";
    s.ParseOnTheFly = false;
    s.SyntaxBeiDateiNeu = 4;
    s.SyntaxVorlageBeiDateiNeu = "C";
    s.SyntaxIntelliBlock = true;
    s.SyntaxIntelliSense = false;
    s.SyntaxMitSpeichern = false;
    s.SyntaxFehlenAnmahnen = true;
    s.SyntaxBeimSichernAnpassen = false;
    s.AktivesClipbbook = "Briefe";
    // Seven different values, so two colour keys that changed places would show in the file.
    s.Farbe = {2, 3, 4, 5, 6, 7, 9};
    // The outer blanks belong to the search text and must reach the file.
    s.SuchenNach = " Wort ";
    s.ErsetzenMit = "Begriff";
    s.GrossKlein = true;
    s.GanzWort = false;
    s.SofortErsetzen = false;
    s.Bereich = true;
    s.TextAnfang = false;
    s.TextMarke = "<MARKE>";
    s.Zeichensatz = 2;
    s.GermanUi = true;
    s.Cmp_Show = 3;
    s.Cmp_Wort1 = "FEHLER";
    s.Cmp_Wort2 = "WARNUNG";
    s.Cmp_Wort3 = "HINWEIS";
    s.NeueTexte = "ANSI CRLF";
    s.Startbild = 0;
    s.MaxZeilen = 250000;
}

TEST_F(SettingsFileTest, WritesTheFileByteForByte) {
    SetKnownState(app);
    // The header of the file records when it was written, so the clock must stand at the moment
    // the fixture shows.
    host.now = DateTime{2026, 12, 24, 18, 5, 59, 4};
    SaveSettings(app);
    // A failed save shows a message, so an empty list means that the write was reported as done.
    EXPECT_TRUE(app.dialogs.shown.empty());
    // Binary mode keeps each CR LF as it is on disk, which a comparison of bytes needs.
    std::ifstream fixture(std::string(VRK_TEST_DATA) + "/settings/VRK.INI", std::ios::binary);
    const std::string want(std::istreambuf_iterator<char>(fixture), {});
    // A fixture that cannot be opened reads as empty text. Stopping here names that cause, where
    // the comparison below would only report a difference.
    ASSERT_FALSE(want.empty());
    const std::string got = dir.Read("VRK.INI");
    EXPECT_EQ(got, want);
    // Line by line, so that a difference is easy to find.
    std::size_t a = 0, b = 0;
    // The loop ends with the shorter text, so it does not notice lines missing at the end; the
    // comparison of the whole texts above does.
    for (int line = 1; a < got.size() && b < want.size(); ++line) {
        const std::size_t ea = got.find('\n', a), eb = want.find('\n', b);
        ASSERT_EQ(got.substr(a, ea - a), want.substr(b, eb - b)) << "line " << line;
        // A last line without a line feed gives npos. Adding 1 to that would wrap to 0 and start
        // again at the first line, so the position is set to the end instead.
        a = ea == std::string::npos ? got.size() : ea + 1;
        b = eb == std::string::npos ? want.size() : eb + 1;
    }
    // Nothing but the settings file may remain, so any helper file used while saving must be gone.
    EXPECT_EQ(Listing(), std::vector<std::string>{"VRK.INI"});
}

// The lines of a written file, without their CR LF.
std::vector<std::string> Lines(const std::string& bytes) {
    // Empty lines are kept, but a final CR LF adds none: "a\r\n\r\nb" gives "a", "" and "b", and
    // "a\r\n" gives just "a".
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find("\r\n", pos);
        // An unended last line runs to the end of the bytes. The step of 2 then moves pos past the
        // end, which stops the loop.
        if (end == std::string::npos) end = bytes.size();
        out.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

TEST_F(SettingsFileTest, HeaderFollowsTheLanguageAndTheWindowItsState) {
    struct Case {
        bool german, minimized, maximized;
        std::vector<std::string> head;     // lines 3..5
        std::vector<std::string> desktop;  // the lines after "[Desktop]" up to the empty line
    };
    const std::vector<std::string> german = {"; Ini-Datei f\xFCr VRK", "; Erstellt am 05.03.07 um 09:04 Uhr",
                                             "; Bitte nicht manuell ver\xE4ndern..."};
    const std::vector<std::string> english = {"; Ini-File for VRK", "; Created on 05.03.07 at 09:04",
                                              "; Don't change manually..."};
    const std::vector<std::string> edges = {"FenX=30", "FenY=40", "FenB=630", "FenH=480"};
    // Takes the vector by value, so the shared list of edges stays as it is for the next case.
    auto with = [](std::vector<std::string> v, const std::string& last) {
        v.push_back(last);
        return v;
    };
    // A maximized window still writes its four edges and sets FensterVollbild to -1. A minimized
    // one writes no edges at all, only the switch.
    const Case cases[] = {
        {true, false, false, german, with(edges, "FensterVollbild=0")},
        {false, false, false, english, with(edges, "FensterVollbild=0")},
        {true, false, true, german, with(edges, "FensterVollbild=-1")},
        {true, true, false, german, {"FensterVollbild=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.german) + std::to_string(c.minimized) + std::to_string(c.maximized));
        app.settings.GermanUi = c.german;
        // The state is set on the host's window; the fields in app.settings are left alone, so the
        // expected lines can only come from the window.
        host.windows[app.mainWnd].minimized = c.minimized;
        host.windows[app.mainWnd].maximized = c.maximized;
        // Day, month, hour and minute have one digit each, which shows the padding: 05.03.07 and
        // 09:04.
        host.now = DateTime{2007, 3, 5, 9, 4, 0, 1};
        const std::vector<std::string> lines = Lines(FormatSettings(app));
        // The fixed indexes below need that many lines. ASSERT leaves the test before any of them
        // could reach past the end.
        ASSERT_GT(lines.size(), 20u);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 5), c.head);
        // The comments after the header are German in both languages.
        EXPECT_EQ(lines[8], "; Einstellungen f\xFC" "r das Desktop-Verhalten beim Start");
        ASSERT_EQ(lines[9], "[Desktop]");
        // The section ends at the first empty line. Without one, the range would run to the end of
        // the file and the comparison would fail.
        const auto blank = std::find(lines.begin() + 10, lines.end(), "");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 10, blank), c.desktop);
    }
}

// Writes the settings and reads them back into a fresh App.
void WriteAndReadBack(App& from, App& to) {
    // ASSERT needs a function that returns void and leaves only this helper. After a failure here
    // the calling test still goes on to its own checks.
    SaveSettings(from);
    // A write that failed would show a message. Checking it first keeps the load from being blamed
    // for a file that was never finished.
    ASSERT_TRUE(from.dialogs.shown.empty());
    LoadSettings(to);
    ASSERT_TRUE(to.startup.SettingsRead);
}

// A value unlike the default that the key's reading rule gives back as it is.
void SetUnlikeDefault(App& a, const SettingKey& row, int index) {
    // The key becomes part of most texts, so each one differs and a value read into the wrong
    // field is noticed.
    const std::string key = KeyText(row, index);
    switch (row.kind) {
    // The default is held as a number: a switch that is off by default becomes on, and any other
    // becomes off.
    case SettingKind::Switch: *row.flag(a, index) = row.defNumber == 0; break;
    case SettingKind::Number: {
        int& field = *row.number(a, index);
        switch (row.rule) {
        // Has to lie inside the range of every clamped row, or reading would move it to a bound. A
        // lower bound of 20 gives 77.
        case ReadRule::Clamp: field = row.low + 57; break;
        // Both bounds are themselves allowed values. The upper one is used unless it is the
        // default, as 16 is for a TabSize whose default is 8.
        case ReadRule::OutsideDefault: field = row.defNumber == row.high ? row.low : row.high; break;
        // Stays within 1 to 15 and always differs from the default: 10 gives 11, and 15 wraps to
        // 1.
        case ReadRule::PaletteIndex: field = row.defNumber % 15 + 1; break;
        // The index keeps the members of one family apart.
        default: field = row.defNumber + 1000 + index; break;
        }
        break;
    }
    case SettingKind::Text:
        // Reading trims these entries and makes them lower case, so only a lower-case value
        // without outer blanks can come back unchanged.
        if (row.rule == ReadRule::TopEntry)
            *row.text(a, index) = "/home/anna/" + LowerCaseAnsi(key) + ".txt";
        else if (row.rule == ReadRule::TextMark)
            *row.text(a, index) = "<#" + key + "#>";
        else if (row.rule == ReadRule::NewTextForm)
            *row.text(a, index) = "ANSI LF";
        else
            *row.text(a, index) = "  Wert \xE4\xDF=" + key + "  ";
        break;
    }
}

TEST_F(SettingsFileTest, EveryValueSurvivesAWriteAndARead) {
    // Sets the placement fields and the keys that are never read as well. Those do not come back
    // from memory and are left out of the comparison at the end.
    for (const SettingKey& row : SettingsTable())
        for (int i = 0; i < row.count; ++i) SetUnlikeDefault(app, row, i);
    // FensterVollbild is written from the window's state, so the window has to be maximized for
    // the switch to come back on.
    host.windows[app.mainWnd].maximized = true;

    FakeHost h;
    App back{h};
    // Gives the second App the same settings file as the first. Its own window plays no part in
    // the values read.
    Prepare(h, back);
    WriteAndReadBack(app, back);

    const Settings& s = back.settings;
    // These four come from the window of the App that saved. The file held the edges 630 and 480,
    // and reading took off 30 and 40 again.
    EXPECT_EQ(s.FenX, 30);
    EXPECT_EQ(s.FenY, 40);
    EXPECT_EQ(s.FenB, 600);
    EXPECT_EQ(s.FenH, 440);
    EXPECT_TRUE(s.FensterVollbild);
    EXPECT_EQ(s.LastDirectory, "");  // written, never read
    for (const SettingKey& row : SettingsTable()) {
        // Skips the values that come from the window and the keys that are written but not read;
        // both were checked one by one above.
        if (row.write != WriteFrom::Memory || row.rule == ReadRule::NotRead) continue;
        for (int i = 0; i < row.count; ++i) {
            SCOPED_TRACE(KeyText(row, i));
            switch (row.kind) {
            case SettingKind::Number: EXPECT_EQ(*row.number(back, i), *row.number(app, i)); break;
            case SettingKind::Switch: EXPECT_EQ(*row.flag(back, i), *row.flag(app, i)); break;
            case SettingKind::Text: EXPECT_EQ(*row.text(back, i), *row.text(app, i)); break;
            }
        }
    }
}

// Long values come back whole: a line is not cut into pieces however long
// it is, so no piece of a value is taken for a key of its own.
TEST_F(SettingsFileTest, LongValuesSurviveWhole) {
    std::string phrase(258, 'a');  // "01=" + 258 characters: the next one starts at byte 261
    // Reading in pieces of 261 bytes would make this the start of a line and set FenX to 77, after
    // the true FenX=30 had been read.
    phrase += "FenX=77 ";
    while (phrase.size() < 10000) phrase += "Floskel \xE4\xF6\xFC =; [x] ";
    // The filler is added in whole steps and may overshoot, so the text is cut back to exactly
    // 10000 bytes. The blanks, "=", ";" and "[" in it must not end the value or turn it into a
    // comment or a section.
    phrase.resize(10000);
    app.settings.Phrases[2] = phrase;
    // Blanks before a key are ignored, so a cut anywhere within these 300 would leave a valid
    // TabSize line. The value 3 is in range and would be taken, which the check for 8 at the end
    // would catch.
    app.settings.SuchenNach = std::string(300, ' ') + "TabSize=3" + std::string(5000, 'w');
    app.settings.RecentFiles[0] = "/" + std::string(4000, 'd') + "/brief.txt";

    FakeHost h;
    App back{h};
    Prepare(h, back);
    WriteAndReadBack(app, back);
    EXPECT_EQ(back.settings.Phrases[2], phrase);
    EXPECT_EQ(back.settings.SuchenNach, app.settings.SuchenNach);
    EXPECT_EQ(back.settings.RecentFiles[0], app.settings.RecentFiles[0]);
    EXPECT_EQ(back.settings.FenX, 30);
    EXPECT_EQ(back.text.TabSize, 8);
}

TEST_F(SettingsFileTest, FailedWriteKeepsTheOldFileAndSaysSo) {
    enum class Fault { TargetIsDirectory, DirectoryCannotBeMade, DiskFull, DirectoryReadOnly };
    const std::pair<Fault, const char*> cases[] = {
        {Fault::TargetIsDirectory, "the settings file is a directory"},
        {Fault::DirectoryCannotBeMade, "a file stands where the settings directory would be made"},
        {Fault::DiskFull, "the disk fills up while writing"},
        {Fault::DirectoryReadOnly, "the settings directory is not writable"},
    };
    const std::vector<std::string> german = {"Fehler beim Erstellen der INI.",
                                             "Die Einstellungen wurden unvollst\xE4ndig gesichert!"};
    const std::vector<std::string> english = {"Error while saving the INI.",
                                              "The settings are not saved completely!"};
    const std::string old = "; alte Einstellungen\r\nFenX=1\r\n";
    // Each fault runs in both languages on the same App, so everything a round changes must be set
    // again at its start.
    for (bool de : {true, false}) {
        for (const auto& [fault, what] : cases) {
            SCOPED_TRACE(std::string(what) + (de ? " (de)" : " (en)"));
            // File permissions do not hold for the superuser.
            if (fault == Fault::DirectoryReadOnly && ::geteuid() == 0) continue;
            dir.Write("VRK.INI", old);
            // The first two faults point the App at another path; this undoes the change made in
            // the round before.
            app.env.SettingsFile = IniPath();
            app.settings.GermanUi = de;
            app.dialogs.shown.clear();
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            rlimit small = limit;
            // Only the soft limit is lowered. A process may raise that again up to the hard limit
            // without special rights, so the old value can be put back.
            small.rlim_cur = 1000;  // bytes the process may write into one file
            switch (fault) {
            case Fault::TargetIsDirectory:
                ::mkdir(dir.Path("Ordner").c_str(), 0700);
                // An existing directory stands under the target name, so no file can be put in its
                // place.
                app.env.SettingsFile = dir.Path("Ordner");
                break;
            case Fault::DirectoryCannotBeMade:
                dir.Write("Datei", "kein Ordner");
                // "Datei" is an ordinary file, so no directory "neu" can be created below it.
                app.env.SettingsFile = dir.Path("Datei/neu/VRK.INI");
                break;
            case Fault::DiskFull: break;
            // Mode 0500 still allows listing and reading, so Listing() works, but no file can be
            // created or renamed in the directory.
            case Fault::DirectoryReadOnly: ::chmod(dir.Dir().c_str(), 0500); break;
            }
            // Taken after the fault is set up, so that "Ordner" or "Datei" counts as present
            // before the save.
            const std::vector<std::string> before = Listing();

            // The message is answered while SaveSettings is still running, so the click must be
            // queued before the call.
            host.QueueClickCaption(de ? "&Abbruch" : "&Cancel");
            // Writing past the limit raises SIGXFSZ, which by default ends the process. With the
            // signal ignored, the write fails with an error that the program can report.
            auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
            // The limit holds for the whole process, so it is lowered just for the save and
            // restored before the checks below.
            if (fault == Fault::DiskFull) ::setrlimit(RLIMIT_FSIZE, &small);
            SaveSettings(app);
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, oldSignal);
            ::chmod(dir.Dir().c_str(), 0700);

            // Must hold exactly one message before the first one is looked at.
            ASSERT_EQ(app.dialogs.shown.size(), 1u);
            const ShownMessage& m = app.dialogs.shown[0];
            EXPECT_EQ(m.kind, 3);
            EXPECT_EQ(m.title, de ? "VRK 0.9724: Fehler" : "VRK 0.9724: Error");
            EXPECT_EQ(m.lines, de ? german : english);
            EXPECT_EQ(m.helpCaption, de ? "&Hilfe" : "&Help");
            EXPECT_EQ(m.buttons, std::vector<std::string>{de ? "&Abbruch" : "&Cancel"});
            // The old settings must be unharmed, also where the App itself was pointed at another
            // path.
            EXPECT_EQ(dir.Read("VRK.INI"), old);
            EXPECT_EQ(Listing(), before);  // no temporary file left
            ::rmdir(dir.Path("Ordner").c_str());
        }
    }
}

TEST_F(SettingsFileTest, DatabaseModeReportsTheLineCountEvenWithoutWritingTheSettings) {
    struct Case {
        bool noSettingsWrite;
        bool databaseMode;
        bool iniWritten;
    };
    const Case cases[] = {
        {true, true, false},
        {false, true, true},
        {true, false, false},
    };
    // The two switches are independent: the first governs the settings file, the second the line
    // count. Only the combination with both off is not tried here.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.noSettingsWrite) + std::to_string(c.databaseMode));
        const std::string old = "FenX=1\r\n";
        // Both files start each round with known contents, so an untouched file can be told from a
        // rewritten one.
        dir.Write("VRK.INI", old);
        dir.Write("$C$AUFTRAG.TXT", "alt\r\nalt\r\n");
        app.flags.NoSettingsWrite = c.noSettingsWrite;
        // An empty name means that database mode is off.
        app.text.DatabaseModeFile = c.databaseMode ? dir.Path("$C$AUFTRAG.TXT") : "";
        // Seven empty lines: the count is of lines, whatever they hold.
        test::FillText(app.text, std::vector<std::string>(7, ""));
        SaveSettings(app);
        EXPECT_TRUE(app.dialogs.shown.empty());
        // The count replaces the whole file. The two old lines are gone and "7" with its CR LF is
        // all that remains.
        EXPECT_EQ(dir.Read("$C$AUFTRAG.TXT"), c.databaseMode ? "7\r\n" : "alt\r\nalt\r\n");
        if (c.iniWritten)
            EXPECT_EQ(Lines(dir.Read("VRK.INI"))[9], "[Desktop]");
        else
            EXPECT_EQ(dir.Read("VRK.INI"), old);
    }
}

// The dump's settings hold every key the file holds, in the file's
// order, with the values in memory.
TEST_F(SettingsFileTest, DumpShowsEveryKeyOfTheFile) {
    SetKnownState(app);
    // The dump shows the values in memory while the file takes the placement from the window.
    // SetKnownState left 7 in these fields, so they are set to match the window first.
    app.settings.FenX = 30;
    app.settings.FenY = 40;
    app.settings.FenB = 600;
    app.settings.FenH = 440;
    // The fixture's window is not maximized and the file says so; the field in memory has to
    // agree.
    app.settings.FensterVollbild = false;
    JsonWriter out;
    out.BeginObject();
    WriteAppState(app, out);
    out.EndObject();
    test::JsonValue dump;
    std::string error;
    ASSERT_TRUE(test::ParseJson(out.Text(), dump, error)) << error;
    const test::JsonValue& settings = dump["settings"];

    std::vector<std::pair<std::string, std::string>> written;
    // Comments, section names and empty lines are dropped. The split is at the first "=", as in
    // reading, so a value may contain further ones.
    for (const std::string& line : Lines(FormatSettings(app))) {
        const std::size_t eq = line.find('=');
        if (line.empty() || line[0] == ';' || line[0] == '[' || eq == std::string::npos) continue;
        written.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    // Both lists are walked with one index, so their lengths must agree first.
    ASSERT_EQ(settings.members.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        const auto& [key, value] = written[i];
        const auto& [dumpKey, v] = settings.members[i];
        SCOPED_TRACE(key);
        // The file is in the ANSI code page and the dump in UTF-8, which matters for the keys with
        // umlauts.
        EXPECT_EQ(dumpKey, AnsiToUtf8(key));
        // The file has the edges 630 and 480 for these two, so they cannot be compared with the
        // dump directly.
        if (key == "FenB" || key == "FenH") {
            EXPECT_EQ(v.Int(), key == "FenB" ? 600 : 440);  // width and height
        } else if (v.kind == test::JsonValue::Kind::Bool) {
            // A switch that is on stands in the file as -1.
            EXPECT_EQ(v.Bool() ? "-1" : "0", value);
        } else if (v.kind == test::JsonValue::Kind::Number) {
            EXPECT_EQ(std::to_string(v.Int()), value);
        } else {
            ASSERT_EQ(v.kind, test::JsonValue::Kind::String);
            EXPECT_EQ(v.Str(), AnsiToUtf8(value));
        }
    }
}

}  // namespace
}  // namespace vrk
