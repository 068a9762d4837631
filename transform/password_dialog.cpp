/*
 * Asks for a password through one dialog whose title and prompt depend on the request: encrypt,
 * decrypt or repeat. PasswordTemplate builds the controls, RunPasswordDialog runs them and hands
 * the trimmed entry back, and the two public functions choose the requests. An empty string is the
 * single sign for no password, whether the dialog was cancelled, left empty or, for a new
 * password, answered with two different entries. Copies of the entry that are no longer needed are
 * wiped on the way.
 */
#include "transform/password_dialog.h"

#include "app/app.h"
#include "app/message_dialog.h"
#include "text/string_helpers.h"
#include "transform/crypt_lines.h"

namespace vrk {

namespace {

constexpr int DialogWidth = 320;
constexpr int DialogHeight = 170;
constexpr const char* HelpKey = "Einstellungen: Pa\xDF" "wort";

enum class Ask { Encrypt, Decrypt, Repeat };

DialogTemplate PasswordTemplate(App& app, Ask ask, int maxChars) {
    std::string title, prompt;
    switch (ask) {
    case Ask::Encrypt:
        title = app.Tr("Block verschl\xFCsseln", "Crypt block");
        prompt = app.Tr("Geben Sie ein Pa\xDFwort zum Verschl\xFCsseln ein!", "Enter password for crypt!");
        break;
    case Ask::Decrypt:
        title = app.Tr("Block entschl\xFCsseln", "Uncrypt block");
        prompt = app.Tr("Geben Sie das Pa\xDFwort zum Entschl\xFCsseln ein!", "Enter password for uncrypt!");
        break;
    case Ask::Repeat:
        title = app.Tr("Pa\xDFwort wiederholen", "Repeat password");
        prompt = app.Tr("Geben Sie das Pa\xDFwort zur Best\xE4tigung noch einmal ein!",
                        "Enter the password again to confirm!");
        break;
    }
    DialogTemplate tpl = MakeDialogTemplate(app, PasswordDialogNumber, title, DialogWidth, DialogHeight);
    unsigned field = StyleBorder | StyleSecret;
    // Sternchen decides only about StylePassword; StyleSecret stays on the field either way.
    if (!app.settings.Sternchen) field |= StylePassword;
    // The longer request to repeat the password takes two rows.
    const Rect promptRect = ask == Ask::Repeat ? Rect::At(10, 3, 300, 34) : Rect::At(10, 10, 290, 20);
    tpl.controls.push_back(MakeControl(IdPasswordPrompt, ControlClass::Static, prompt, promptRect));
    tpl.controls.push_back(MakeControl(IdPasswordLabel, ControlClass::Static, app.Tr("Passwort:", "Password:"),
                                       Rect::At(10, 40, 100, 20)));
    tpl.controls.push_back(MakeControl(IdPasswordField, ControlClass::Edit, "", Rect::At(120, 40, 130, 20), field));
    // The limit goes to the control pushed last, so this line must directly follow the push of the
    // password field.
    tpl.controls.back().maxChars = maxChars;
    if (!app.flags.NoHelp)
        tpl.controls.push_back(
            MakeControl(IdHelpButton, ControlClass::Button, app.Tr("&Hilfe", "&Help"), Rect::At(10, 80, 80, 32)));
    tpl.controls.push_back(
        MakeControl(IdCancel, ControlClass::Button, app.Tr("&Abbruch", "&Cancel"), Rect::At(130, 80, 80, 32)));
    tpl.controls.push_back(MakeControl(IdOk, ControlClass::Button, "&OK", Rect::At(220, 80, 80, 32), StyleDefault));
    ApplyDialogLook(tpl, false);
    return tpl;
}

std::string RunPasswordDialog(App& app, Ask ask, int maxChars) {
    std::string entered;
    RunDialog(app, PasswordTemplate(app, ask, maxChars), [&](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Init) {
            d.SetFocus(IdPasswordField);
            return;
        }
        if (e.kind != DialogEventKind::Command) return;
        switch (e.id) {
        case IdHelpButton: ShowHelp(app, HelpKey); break;
        // OK fetches the text before falling into the cancel branch, which empties the field.
        // Cancel skips the fetch, so entered stays empty.
        case IdOk: entered = d.GetText(IdPasswordField); [[fallthrough]];
        case IdCancel:
            d.SetText(IdPasswordField, "");
            d.End(e.id);
            break;
        default: break;
        }
    });
    // An entry of blanks only becomes empty here and so counts as a cancel for the callers.
    std::string trimmed = TrimBlanks(entered);
    WipeString(entered);
    return trimmed;
}

}  // namespace

std::string AskPassword(App& app, bool encrypt, int maxChars) {
    return RunPasswordDialog(app, encrypt ? Ask::Encrypt : Ask::Decrypt, maxChars);
}

std::string AskNewPassword(App& app, int maxChars) {
    std::string first = RunPasswordDialog(app, Ask::Encrypt, maxChars);
    if (first.empty()) return first;
    std::string second = RunPasswordDialog(app, Ask::Repeat, maxChars);
    // Both results are taken while second still holds its text, since the wipe follows at once.
    const bool same = second == first;
    const bool cancelled = second.empty();
    WipeString(second);
    if (same) return first;
    WipeString(first);
    // An empty second entry ends quietly; only a real mismatch is reported. The literal is split
    // after \xFC because the b of the next word would otherwise be read as a further hex digit.
    if (!cancelled)
        ShowMessage(app, MessageKind::Error, "Fehler",
                    app.Tr("Die beiden Pa\xDFw\xF6rter stimmen nicht \xFC" "berein.|Der Block wurde nicht "
                           "verschl\xFCsselt.",
                           "The passwords do not match.|The block was not encrypted."),
                    "", "&Abbruch");
    // The promised "" relies on WipeString leaving the string empty and not merely overwritten.
    return first;
}

}  // namespace vrk
