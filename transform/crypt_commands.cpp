/*
 * Runs the block encryption and encoding commands. RunCryptCommand obtains a password where one is
 * needed, widens the block to whole lines and has TransformLines build the new lines apart from
 * the text. Only after KeepDecryptedLines has had its say does StoreLines write them back, so a
 * refused decryption leaves the text alone. Messages about lines that were skipped or would not
 * survive a reload come last, after the repaint.
 */
#include "transform/crypt_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/menu_state.h"
#include "app/menus.h"
#include "app/message_dialog.h"
#include "syntax/line_marks.h"
#include "text/block.h"
#include "text/editor_view.h"
#include "text/text_store.h"
#include "text/undo.h"
#include "transform/block_frame.h"
#include "transform/crypt_lines.h"
#include "transform/des3.h"
#include "transform/password_dialog.h"

namespace vrk {

namespace {

bool IsDes(int id) { return id == CmdDesEncrypt || id == CmdDesDecrypt; }
bool IsXor(int id) { return id == CmdXorEncrypt || id == CmdXorDecrypt; }
// Relies on the order of the ids: the encrypting and encoding commands must all lie below
// CmdDesDecrypt.
bool IsEncrypt(int id) { return id < CmdDesDecrypt; }

// The password the command needs; "" when it needs none or the user
// gave none.
std::string PasswordFor(App& app, int id) {
    // Called for DES and XOR only, so whatever is not DES takes the XOR length.
    const int chars = IsDes(id) ? DesPasswordChars : XorPasswordChars;
    return IsEncrypt(id) ? AskNewPassword(app, chars) : AskPassword(app, false, chars);
}

struct Transformed {
    std::vector<std::string> lines;  // the block's lines in their new form
    int notSevenBit = 0;             // lines 7-bit decoding left alone
};

// Reads the block without changing the store. The password comes by reference so that the caller's
// own string is wiped, not a copy.
Transformed TransformLines(const TextStore& t, int id, std::string& password) {
    Transformed out;
    DesKey key{};
    if (IsDes(id)) key = DesKeyFromPassword(password);
    const unsigned char xorKey = password.empty() ? 0 : static_cast<unsigned char>(password[0]);
    // Both keys have to be derived before this point; afterwards the password is gone.
    WipeString(password);
    for (int n = t.BlockStartLine; n <= LastBlockLine(t); ++n) {
        std::string line = t.TextLines(n);
        switch (id) {
        case CmdDesEncrypt: DesEncryptLine(line, key); break;
        case CmdDesDecrypt: DesDecryptLine(line, key); break;
        case CmdRot18Encode:
        case CmdRot18Decode: line = Rot18(line); break;
        case CmdSevenBitEncode: line = SevenBitEncode(line); break;
        case CmdSevenBitDecode:
            // A line that is no 7-bit encoding stays as it is.
            if (IsSevenBitEncoded(line))
                line = SevenBitDecode(line);
            else
                ++out.notSevenBit;
            break;
        case CmdXorEncrypt:
        case CmdXorDecrypt: XorLine(line, xorKey); break;
        default: break;
        }
        out.lines.push_back(std::move(line));
    }
    // The key array is needed for every line, so it is wiped only after the loop.
    WipeBytes(key.data(), key.size());
    return out;
}

// A wrong password is not detected by the cipher; control characters in
// the result are the sign of one. False: the user keeps the block as it
// was.
bool KeepDecryptedLines(App& app, const std::vector<std::string>& lines) {
    if (std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return HasControlChars(l); }))
        return true;
    // Only answer 1, the first button, keeps the result; any other return discards it.
    return ShowMessage(app, MessageKind::Question, "Warnung",
                       app.Tr("Das Ergebnis enth\xE4lt Steuerzeichen - vielleicht war das Pa\xDFwort falsch.|"
                              "Ergebnis \xFC" "bernehmen?",
                              "The result contains control characters - the password may be wrong.|"
                              "Keep the result?"),
                       "", "&Ja|&Nein") == 1;
}

// Puts the new lines in place, re-marking each one that changed.
void StoreLines(App& app, std::vector<std::string>& lines) {
    TextStore& t = app.text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int n = t.BlockStartLine + static_cast<int>(i);
        if (t.TextLines(n) == lines[i]) continue;
        SetLine(t, n, std::move(lines[i]));
        MarkLine(app, n);
    }
}

// A decrypted line longer than the line width widens it.
void WidenForLongestLine(App& app) {
    // Measures the stored lines, so it must run after StoreLines. The width only grows here, and
    // ClampLineWidth has the last word on it.
    TextStore& t = app.text;
    int longest = 0;
    for (int n = t.BlockStartLine; n <= LastBlockLine(t); ++n) longest = std::max(longest, LineLength(t, n));
    if (longest <= t.LineWidth) return;
    t.LineWidth = ClampLineWidth(longest);
    LayoutTextArea(app);
}

void ReportNotSevenBit(App& app, int n) {
    const std::string count = std::to_string(n);
    ShowMessage(app, MessageKind::Information, "Meldung",
                app.Tr(count + " Zeile(n) waren nicht 7-Bit-kodiert und blieben unver\xE4ndert.",
                       count + " line(s) were not 7-bit encoded and were left unchanged."),
                "", "&OK");
}

// Lines a save and a load would change can no longer be decrypted.
void WarnLostOnReload(App& app) {
    // Looks at the stored lines and the current line width, so it too belongs after StoreLines.
    const TextStore& t = app.text;
    int n = 0;
    for (int line = t.BlockStartLine; line <= LastBlockLine(t); ++line)
        if (LostOnReload(t.TextLines(line), t.LineWidth)) ++n;
    if (n == 0) return;
    const std::string count = std::to_string(n);
    ShowMessage(app, MessageKind::Warning, "Warnung",
                app.Tr(count + " Zeile(n) lassen sich nach Sichern und Laden nicht mehr entschl\xFCsseln|"
                               "(Zeilenvorschub, Tabulator, CR am Ende oder \xDC" "berl\xE4nge).",
                       count + " line(s) cannot be decrypted after saving and loading|"
                               "(line feed, tab, final CR or too long)."),
                "", "&OK");
}

}  // namespace

void RunCryptCommand(App& app, int id) {
    TextStore& t = app.text;
    if (id < CmdDesEncrypt || id > CmdXorDecrypt || !t.BlockActive) return;
    if (IsDes(id) && !app.crypt.DesAvailable) {
        app.host.Beep();
        return;
    }
    std::string password;
    if (IsDes(id) || IsXor(id)) {
        password = PasswordFor(app, id);
        // Leaving without a password happens before the block or the pointer has been touched.
        if (password.empty()) return;
    }

    app.host.SetPointer(PointerShape::Hourglass);
    // These columns make the block cover whole lines, as the ciphers work on complete lines.
    t.BlockStartCol = 1;
    t.BlockEndCol = TextStore::MaxLineWidth;
    GoToBlockStart(app);
    // The block is checked again after the cursor move; this exit has to wipe the password itself
    // because TransformLines is never reached.
    if (!t.BlockActive) {
        WipeString(password);
        app.host.SetPointer(PointerShape::Arrow);
        return;
    }
    Transformed result = TransformLines(t, id, password);
    app.host.SetPointer(PointerShape::Arrow);

    // Only commands with a password can go wrong through a mistyped one, so Rot-18 and 7-bit
    // decoding are kept without a question.
    const bool decrypting = !IsEncrypt(id) && (IsDes(id) || IsXor(id));
    const bool keep = !decrypting || KeepDecryptedLines(app, result.lines);
    if (keep) {
        StoreLines(app, result.lines);
        if (id == CmdDesDecrypt) WidenForLongestLine(app);
        RecomputeLongestLine(app);
        t.TextModified = true;
        // Nothing that was plain may come back through undo or redo.
        if (IsEncrypt(id)) ForgetUndo(app);
    }
    // Repainted even when the result was refused, since the block columns and the cursor position
    // have changed by then.
    RepaintAll(app);
    RefreshMenuState(app);
    if (!keep) return;
    if (result.notSevenBit > 0) ReportNotSevenBit(app, result.notSevenBit);
    // These three can produce line feeds, tabs or longer lines; 7-bit encoding turns 7 bytes into
    // 8 characters. Rot-18 is left out because it swaps only letters and digits and keeps the
    // length.
    if (id == CmdDesEncrypt || id == CmdSevenBitEncode || id == CmdXorEncrypt) WarnLostOnReload(app);
}

// The result tells whether the id belongs here, not whether the command changed anything.
bool CryptCommand(App& app, int id) {
    if (id < CmdDesEncrypt || id > CmdXorDecrypt) return false;
    RunCryptCommand(app, id);
    return true;
}

// Has to run before ApplyDesAvailability, which reads the flag; until then the flag is false and
// RunCryptCommand answers DES with a beep.
void PrepareDes(App& app) { app.crypt.DesAvailable = DesSelfTest(); }

void ApplyDesAvailability(App& app) {
    if (app.crypt.DesAvailable) return;
    SetMenuEnabled(app, CmdDesEncrypt, false);
    SetMenuEnabled(app, CmdDesDecrypt, false);
}

}  // namespace vrk
