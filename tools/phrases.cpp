/*
 * Types prepared texts into the document through HandleChar, one character at a time. A phrase
 * comes from app.settings.Phrases and is filtered by PhraseKeystrokes first; an info text is built
 * from the host clock or the environment. Both paths delete a marked block before they type. The
 * phrase dialog writes straight into the same settings array, and EditPhrases has the menu
 * captions rebuilt afterwards.
 */
#include "tools/phrases.h"

#include <array>
#include <cstdio>

#include "app/app.h"
#include "app/menu_state.h"
#include "app/menus.h"
#include "app/message_dialog.h"
#include "text/block.h"
#include "text/caret.h"
#include "text/typing.h"

namespace vrk {

namespace {

constexpr int CodeEnter = 13;
constexpr int DialogWidth = 510;
constexpr int DialogHeight = 180;

// The cursor moves to the block's start before the block is deleted, so the typed text lands where
// the block was. Without a block the cursor stays where it is.
void ReplaceBlock(App& app) {
    if (!BlockExists(app.text)) return;
    GoToBlockStart(app);
    DeleteBlock(app);
}

// The unsigned loop variable keeps bytes above 127 positive when they are passed on as character
// codes.
void TypeAll(App& app, const std::string& s) {
    for (unsigned char c : s) HandleChar(app, c);
    app.text.TextModified = true;
}

std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Phrase n belongs to key F(n + 4): n = 1 gives "F05", n = 5 gives "F09".
std::string KeyEntry(App& app, int n) {
    return app.Tr("Funktionstaste F", "Function-key F") + TwoDigits(n + 4);
}

DialogTemplate BuildTemplate(App& app) {
    DialogTemplate tpl = MakeDialogTemplate(app, PhraseDialogNumber,
                                            app.Tr("Floskeltasten belegen", "Create shortcuts"),
                                            DialogWidth, DialogHeight);
    auto add = [&](int id, ControlClass cls, const std::string& caption, Rect r, unsigned style) {
        tpl.controls.push_back(MakeControl(id, cls, caption, r, style));
    };
    add(IdPhraseKeyLabel, ControlClass::Static, app.Tr("belege Taste", "Shortcut-key"), Rect::At(10, 14, 150, 20),
        StyleRight);
    // The list is sorted, and the entries F05 to F09 sort in phrase order, so a list index plus 1
    // is the phrase number. Captions that sort differently would break that mapping.
    add(IdPhraseKeyList, ControlClass::ComboBox, "", Rect::At(180, 10, 225, 220), StyleSorted);
    add(IdPhraseTextLabel, ControlClass::Static, app.Tr("mit Text", "Text:"), Rect::At(10, 54, 150, 20), StyleRight);
    add(IdPhraseText, ControlClass::Edit, "", Rect::At(180, 50, 300, 25), StyleBorder);
    if (!app.flags.NoHelp)
        add(IdHelpButton, ControlClass::Button, app.Tr("&Hilfe", "&Help"), Rect::At(10, 90, 95, 32), StyleNone);
    add(IdOk, ControlClass::Button, "&OK", Rect::At(380, 90, 95, 32), StyleDefault);
    ApplyDialogLook(tpl, false);
    return tpl;
}

void RunPhraseDialog(App& app) {
    int current = 1;  // the phrase the edit field shows
    auto& phrases = app.settings.Phrases;
    DialogProc proc = [&](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            for (int n = 1; n <= 5; ++n) d.AddItem(IdPhraseKeyList, KeyEntry(app, n));
            d.SetSelection(IdPhraseKeyList, 0);
            d.SetText(IdPhraseText, phrases[0]);
            current = 1;
            d.SetFocus(IdPhraseText);  // focusing an edit selects its whole text
            return;
        }
        if (e.kind != DialogEventKind::Command) return;
        switch (e.id) {
        case IdPhraseKeyList: {
            if (e.notify != NotifySelChange) break;
            const int sel = d.GetSelection(IdPhraseKeyList);
            // Tested before anything is stored, so both phrase indexes stay within 0 to 4.
            if (sel < 0 || sel > 4) break;
            // The edited text must be stored before current changes, or it would land in the wrong
            // phrase. Going from F05 to F07 gives sel = 2: the text goes to phrases[0], current
            // becomes 3 and phrases[2] is shown.
            phrases[current - 1] = d.GetText(IdPhraseText);
            current = sel + 1;
            d.SetText(IdPhraseText, phrases[current - 1]);
            d.SetFocus(IdPhraseText);
            break;
        }
        case IdHelpButton: ShowHelp(app, "Einstellungen: Floskeln"); break;
        case IdOk:
        case IdCancel:  // the close box: the text is kept all the same
            phrases[current - 1] = d.GetText(IdPhraseText);
            d.End(e.id);
            break;
        default: break;
        }
    };
    RunDialog(app, BuildTemplate(app), proc);
    UpdateCaret(app);
}

}  // namespace

std::string PhraseKeystrokes(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Only a "^" in the last place counts: "ab^" types a, b and Enter, while "a^b" is typed as
        // it stands. The byte is unsigned, so characters above 127 pass the test for control bytes
        // below.
        if (c == '^' && i + 1 == s.size()) {
            out += static_cast<char>(CodeEnter);
        } else if (c >= 32 && c != 127) {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void InsertPhrase(App& app, int n) {
    if (n >= 1 && n <= 5) {
        ReplaceBlock(app);
        TypeAll(app, PhraseKeystrokes(app.settings.Phrases[n - 1]));
    }
    RefreshMenuState(app);
}

std::string InfoText(const App& app, int kind) {
    static constexpr std::array<const char*, 7> Weekdays = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                            "Donnerstag", "Freitag", "Samstag"};
    // The clock is read once, so all parts of a date or time belong to the same moment.
    const DateTime now = app.host.Now();
    switch (kind) {
    case 1: return TwoDigits(now.day) + "." + TwoDigits(now.month) + "." + std::to_string(now.year);
    case 2: return TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
    // Weekday 0 is Sunday. The range test guards the array index, and a value outside it gives
    // "!Fehler" instead.
    case 3: return now.weekday >= 0 && now.weekday <= 6 ? Weekdays[now.weekday] : "!Fehler";
    case 4: return app.env.CompanyName + " / " + app.env.UserName;
    default: return "";
    }
}

void InsertInfo(App& app, int kind) {
    const std::string s = InfoText(app, kind);
    // Tested before ReplaceBlock, so an unknown kind leaves a marked block alone.
    if (s.empty()) return;
    ReplaceBlock(app);
    TypeAll(app, s + " ");
}

void EditPhrases(App& app, bool showDialog) {
    if (showDialog) RunPhraseDialog(app);
    SetPhraseCaptions(app);
    if (showDialog) RefreshMenuState(app);
}

}  // namespace vrk
