// The encryption and encoding commands on the block: the frame, the
// password dialogs, and what they do to keep a text from being lost.
#include "transform/crypt_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menus.h"
#include "app/message_dialog.h"
#include "app/menu_state.h"
#include "tests/block_fixture.h"
#include "text/undo.h"
#include "transform/crypt_lines.h"
#include "transform/password_dialog.h"

namespace vrk {
namespace {

// Builds 256 bytes in which index and value agree, so NUL, tab, LF and CR are among them. The
// counter is an int because a char cannot reach 256 and the loop would not end.
std::string AllBytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
}

// The dialogs run inside RunCryptCommand, so a test first queues the user's answers in the order
// in which they will be asked for, then runs the command and looks at the text, host.dialogs and
// app.dialogs.shown.
class CryptTest : public BlockFixture {
protected:
    CryptTest() { app.crypt.DesAvailable = true; }

    // The user types pw into the password field and clicks OK.
    void Password(const std::string& pw) {
        // pw is captured by value because the step runs later, when the dialog opens and this call
        // has long returned.
        host.QueueStep([pw](FakeDialog& d, const FakeDialog::Deliver& deliver) {
            d.SetText(IdPasswordField, pw);
            d.UserClick(IdOk, deliver);
        });
    }
    void Answer(const std::string& caption) { host.QueueClickCaption(caption); }

    // The dialogs shown so far: their numbers.
    std::vector<int> DialogNumbers() const {
        std::vector<int> n;
        for (const auto& d : host.dialogs) n.push_back(d.dialog->tpl.number);
        return n;
    }
    // Joins the lines of a message with |, so that the lines a and b read a|b and one comparison
    // covers both the words and the line breaks.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const ShownMessage& m : app.dialogs.shown) {
            std::string t;
            for (const std::string& l : m.lines) t += (t.empty() ? "" : "|") + l;
            texts.push_back(t);
        }
        return texts;
    }
    // host.dialogs keeps closed dialogs, so a field can still be inspected after the command. at()
    // throws if fewer dialogs were shown.
    const FakeDialog::Control* Field(std::size_t dialog) const {
        return host.dialogs.at(dialog).dialog->Find(IdPasswordField);
    }

    // Queues two answers, since encryption asks for the password and then for its repetition.
    void Encrypt(int id, const std::string& pw) {
        Password(pw);
        Password(pw);
        RunCryptCommand(app, id);
    }
    // One password is enough here. A test that answers the control character warning cannot use
    // this helper, because that answer has to be queued between the password and the command.
    void Decrypt(int id, const std::string& pw) {
        Password(pw);
        RunCryptCommand(app, id);
    }
};

TEST_F(CryptTest, EveryCommandComesBackOverLinesOfAllByteValues) {
    struct Pair {
        int encode, decode;
        bool password;
        std::string padding, second;
    };
    // DES works on 8 bytes at a time: 256 fits, while the 10 characters of the second line grow to
    // 16. The 7-bit code takes groups of 7, so 256 becomes 259, three blanks more, and 10 becomes
    // 14. Rot-18 and XOR keep the length.
    const Pair pairs[] = {
        {CmdDesEncrypt, CmdDesDecrypt, true, "", "Zeile zwei      "},
        {CmdRot18Encode, CmdRot18Decode, false, "", "Zeile zwei"},
        {CmdSevenBitEncode, CmdSevenBitDecode, false, "   ", "Zeile zwei    "},
        {CmdXorEncrypt, CmdXorDecrypt, true, "", "Zeile zwei"},
    };
    for (const Pair& p : pairs) {
        SetLines({AllBytes(), "Zeile zwei", ""});
        // The values are start and end line, then start and end column. The mark survives the
        // encoding, so the decoding below needs no second call.
        MarkBlock({1, 3, 1, WholeLine});
        if (p.password) {
            Password("K\xE4se");
            Password("K\xE4se");
        }
        RunCryptCommand(app, p.encode);
        // Guards the round trip: two commands that did nothing would bring the text back as well.
        EXPECT_NE(Lines()[0], AllBytes()) << p.encode;
        if (p.password) {
            Password("K\xE4se");
            // A decrypted line full of control characters is what it was: keep it.
            Answer("&Ja");
        }
        RunCryptCommand(app, p.decode);
        EXPECT_EQ(Lines(), (std::vector<std::string>{AllBytes() + p.padding, p.second, ""})) << p.encode;
        // An answer left in the queue would mean that an expected dialog, such as the warning, did
        // not appear.
        EXPECT_TRUE(host.steps.empty()) << p.encode;
    }
}

TEST_F(CryptTest, AfterEncryptingOrEncodingUndoAndRedoBringNothingPlainBack) {
    for (const int id : {CmdDesEncrypt, CmdRot18Encode, CmdSevenBitEncode, CmdXorEncrypt}) {
        SCOPED_TRACE(id);
        SetLines({"Geheime Zeile", "zweite"});
        // Typed into line 1 twice, the second run undone: the history and
        // the redo list both hold plain text.
        EditLine(app, 1, app.text.TextLines(1) + "!");
        // Ends the run of typing, so that the second edit becomes a step of its own. Otherwise the
        // undo below would take back both edits and leave no step in the history.
        EndEditRun(app);
        EditLine(app, 1, app.text.TextLines(1) + "?");
        UndoCommand(app);
        // Without a step in both lists beforehand, the zeros after the command would prove
        // nothing.
        ASSERT_EQ(app.undo.Steps(), 1);
        ASSERT_EQ(app.undo.RedoSteps(), 1);
        MarkBlock({1, 2, 1, WholeLine});
        if (id == CmdDesEncrypt || id == CmdXorEncrypt) {
            Password("Sesam");
            Password("Sesam");
        }
        RunCryptCommand(app, id);
        const std::vector<std::string> encrypted = Lines();
        ASSERT_NE(encrypted[0], "Geheime Zeile!");
        EXPECT_EQ(app.undo.Steps(), 0);
        EXPECT_EQ(app.undo.RedoSteps(), 0);
        EXPECT_EQ(app.undo.Bytes(), 0u);
        UndoCommand(app);
        EXPECT_EQ(Lines(), encrypted);
        RedoCommand(app);
        EXPECT_EQ(Lines(), encrypted);
    }
}

// A decryption with the wrong password, kept after the warning, is one
// step: Ctrl+Z gives the encrypted block back, Ctrl+R the wrong result.
TEST_F(CryptTest, AWrongDecryptionIsUndone) {
    SetLines({"Geheime Zeile", "zweite"});
    MarkBlock({1, 2, 1, WholeLine});
    Password("Sesam");
    Password("Sesam");
    RunCryptCommand(app, CmdDesEncrypt);
    const std::vector<std::string> encrypted = Lines();
    MarkBlock({1, 2, 1, WholeLine});
    Password("Falsch");
    Answer("&Ja");
    RunCryptCommand(app, CmdDesDecrypt);
    const std::vector<std::string> wrong = Lines();
    // If the wrong result equalled the encrypted text, the undo below could not be told from doing
    // nothing.
    ASSERT_NE(wrong, encrypted);
    // The encryption emptied the history, so the one step counted here is the decryption, and it
    // covers both lines.
    ASSERT_EQ(app.undo.Steps(), 1);
    UndoCommand(app);
    EXPECT_EQ(Lines(), encrypted);
    RedoCommand(app);
    EXPECT_EQ(Lines(), wrong);
}

TEST_F(CryptTest, AColumnBlockIsWidenedToWholeLines) {
    SetLines({"abc", "xyz", "kept"});
    MarkBlock({3, 2, 4, 1});  // backwards, over columns only
    RunCryptCommand(app, CmdRot18Encode);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abc", "klm", "xrcg"}));
    EXPECT_EQ(app.text.BlockStartCol, 1);
    EXPECT_EQ(app.text.BlockEndCol, WholeLine);
    EXPECT_TRUE(app.text.BlockActive);
    EXPECT_TRUE(app.text.TextModified);
    EXPECT_EQ(app.text.CursorLine, 2);
}

TEST_F(CryptTest, WithoutABlockNothingIsAsked) {
    SetLines({"abc"});
    RunCryptCommand(app, CmdDesEncrypt);
    RunCryptCommand(app, CmdRot18Encode);
    // DES would begin with the password dialog, so an empty list shows that the missing block is
    // noticed before the user is asked.
    EXPECT_TRUE(host.dialogs.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abc"}));
    EXPECT_FALSE(app.text.TextModified);
}

TEST_F(CryptTest, WithoutDesTheDesCommandsBeepAndAskNothing) {
    app.crypt.DesAvailable = false;
    SetLines({"abc"});
    MarkBlock({1, 1, 1, WholeLine});
    RunCryptCommand(app, CmdDesEncrypt);
    RunCryptCommand(app, CmdDesDecrypt);
    // One beep for each of the two commands. The block is marked, so the missing DES is what stops
    // them.
    EXPECT_EQ(host.beeps, 2);
    EXPECT_TRUE(host.dialogs.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abc"}));
}

TEST_F(CryptTest, EncryptionAsksTwiceAndMismatchedPasswordsChangeNothing) {
    SetLines({"geheim"});
    MarkBlock({1, 1, 1, WholeLine});
    Password("eins");
    Password("zwei");
    RunCryptCommand(app, CmdDesEncrypt);
    // Message boxes pass through the host too, so the error is the third entry here, while
    // app.dialogs.shown holds just the message.
    ASSERT_EQ(host.dialogs.size(), 3u);  // password, repetition, error
    EXPECT_EQ(host.dialogs[0].dialog->tpl.title, "Block verschl\xFCsseln");
    EXPECT_EQ(host.dialogs[1].dialog->tpl.title, "Pa\xDFwort wiederholen");
    EXPECT_EQ(host.dialogs[1].dialog->Find(IdPasswordPrompt)->text,
              "Geben Sie das Pa\xDFwort zur Best\xE4tigung noch einmal ein!");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].kind, 3);
    EXPECT_EQ(app.dialogs.shown[0].title, "VRK 0.9724: Fehler");
    // The literal is split after the hex escape because the escape takes in as many hex digits as
    // follow, and the b and e of the next word would become part of the number.
    EXPECT_EQ(MessageTexts()[0], "Die beiden Pa\xDFw\xF6rter stimmen nicht \xFC" "berein.|Der Block wurde nicht "
                                 "verschl\xFCsselt.");
    EXPECT_EQ(app.dialogs.shown[0].buttons, (std::vector<std::string>{"&Abbruch"}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"geheim"}));
    EXPECT_FALSE(app.text.TextModified);
}

TEST_F(CryptTest, CancellingTheRepetitionChangesNothingAndSaysNothing) {
    SetLines({"geheim"});
    MarkBlock({1, 1, 1, WholeLine});
    Password("eins");
    host.QueueCancel();
    RunCryptCommand(app, CmdXorEncrypt);
    // Unlike two passwords that differ, a cancelled repetition ends the command without an error
    // message, so the count stops at two.
    EXPECT_EQ(host.dialogs.size(), 2u);
    EXPECT_TRUE(app.dialogs.shown.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"geheim"}));
}

TEST_F(CryptTest, ABlankPasswordIsNoPassword) {
    SetLines({"geheim"});
    MarkBlock({1, 1, 1, WholeLine});
    // Three blanks count as no input: the command ends after this dialog, with no decryption and
    // no message.
    Password("   ");
    RunCryptCommand(app, CmdDesDecrypt);
    EXPECT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"geheim"}));
    EXPECT_FALSE(app.text.TextModified);
}

TEST_F(CryptTest, AWrongPasswordIsCaughtAndNoPutsTheBlockBackByteForByte) {
    // The second list gives the marks, one digit per character, so 12 for the first line.
    SetLines({"Lieber Hans,", "das Geld liegt im Keller."}, {"555555555555", "1111111111111111111111111"});
    MarkBlock({1, 2, 1, WholeLine});
    Encrypt(CmdDesEncrypt, "richtig");
    const std::vector<std::string> cipher = Lines();
    const std::vector<std::string> cipherMarks = Marks();
    // The encryption has set this flag. It is cleared so that the check after No can tell whether
    // the refused decryption set it again.
    app.text.TextModified = false;
    app.dialogs.shown.clear();

    Password("falsch");
    Answer("&Nein");
    RunCryptCommand(app, CmdDesDecrypt);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].kind, 2);
    EXPECT_EQ(app.dialogs.shown[0].title, "VRK 0.9724: Warnung");
    EXPECT_EQ(MessageTexts()[0], "Das Ergebnis enth\xE4lt Steuerzeichen - vielleicht war das Pa\xDFwort falsch.|"
                                 "Ergebnis \xFC" "bernehmen?");
    EXPECT_EQ(Lines(), cipher);
    // Refusing the result has to restore the marks as well as the characters.
    EXPECT_EQ(Marks(), cipherMarks);
    EXPECT_FALSE(app.text.TextModified);

    // The block is still marked after No, so the right password can follow at once. The blanks at
    // the line ends come from the padding to 8 bytes: 12 characters become 16 and 25 become 32.
    Decrypt(CmdDesDecrypt, "richtig");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Lieber Hans,    ", "das Geld liegt im Keller.       "}));
    EXPECT_EQ(app.dialogs.shown.size(), 1u);  // the right password asks nothing
}

TEST_F(CryptTest, AWrongXorPasswordKeptOnYes) {
    SetLines({"abc"});
    MarkBlock({1, 1, 1, WholeLine});
    Encrypt(CmdXorEncrypt, "A");
    // XOR with A (0x41) turns a (0x61) into 0x20, a blank, b into 0x23, which is #, and c into
    // 0x22, a quotation mark.
    EXPECT_EQ(Lines(), (std::vector<std::string>{" #\""}));
    Password("!");
    Answer("&Ja");
    RunCryptCommand(app, CmdXorDecrypt);
    // XOR with ! (0x21) turns 0x20, 0x23 and 0x22 into 1, 2 and 3. These control characters bring
    // the warning, and Yes keeps them.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\x01\x02\x03"}));
    EXPECT_TRUE(app.text.TextModified);
}

TEST_F(CryptTest, ThePasswordFieldTakesWhatCountsAndIsEmptiedOnClose) {
    SetLines({"abc"});
    MarkBlock({1, 1, 1, WholeLine});
    Decrypt(CmdDesDecrypt, "irgendwas");
    Decrypt(CmdXorDecrypt, "q");
    // The password dialogs stand at 0 and 1. XOR with q (0x71) makes abc into 0x10, 0x13 and 0x12,
    // so the warning follows as the third.
    ASSERT_GE(host.dialogs.size(), 3u);
    const FakeDialog::Control* des = Field(0);
    EXPECT_EQ(des->desc.maxChars, DesPasswordChars);
    EXPECT_EQ(des->desc.style & (StylePassword | StyleSecret), StylePassword | StyleSecret);
    // The field held the password when OK was clicked, so the empty text shows that it does not
    // stay behind in the closed dialog.
    EXPECT_EQ(des->text, "");
    EXPECT_EQ(host.dialogs[0].dialog->tpl.title, "Block entschl\xFCsseln");
    const FakeDialog::Control* x = Field(1);
    EXPECT_EQ(x->desc.maxChars, XorPasswordChars);
    EXPECT_EQ(x->text, "");
}

TEST_F(CryptTest, WithSternchenThePasswordShowsInClearButStaysASecret) {
    app.settings.Sternchen = true;
    app.settings.GermanUi = false;
    SetLines({"abc"});
    MarkBlock({1, 1, 1, WholeLine});
    Decrypt(CmdXorDecrypt, " ");
    ASSERT_EQ(host.dialogs.size(), 1u);
    const FakeDialog& d = *host.dialogs[0].dialog;
    EXPECT_EQ(d.tpl.title, "Uncrypt block");
    EXPECT_EQ(d.Find(IdPasswordPrompt)->text, "Enter password for uncrypt!");
    // Of the two bits in the mask, StylePassword has to be gone, while StyleSecret must remain
    // although the text is readable.
    EXPECT_EQ(d.Find(IdPasswordField)->desc.style & (StylePassword | StyleSecret), StyleSecret);
    EXPECT_EQ(d.tpl.rect.Width(), 320);
    EXPECT_EQ(d.tpl.rect.Height(), 170);
    ASSERT_NE(d.Find(IdHelpButton), nullptr);
}

TEST_F(CryptTest, NoHelpButtonWhenHelpIsSwitchedOff) {
    app.flags.NoHelp = true;
    SetLines({"abc"});
    MarkBlock({1, 1, 1, WholeLine});
    host.QueueCancel();
    RunCryptCommand(app, CmdDesDecrypt);
    ASSERT_EQ(host.dialogs.size(), 1u);
    EXPECT_EQ(host.dialogs[0].dialog->Find(IdHelpButton), nullptr);
}

TEST_F(CryptTest, ChangedLinesAreMarkedAgain) {
    SetLines({"abc", "+-*"}, {"111", "222"});
    MarkBlock({1, 2, 1, WholeLine});
    RunCryptCommand(app, CmdSevenBitEncode);
    // Three characters grow to 8, so the old marks no longer fit. The new ones match the new
    // length and are 0 throughout.
    EXPECT_EQ(Marks(), (std::vector<std::string>{std::string(8, '0'), std::string(8, '0')}));
}

TEST_F(CryptTest, SevenBitDecodingLeavesStrayLinesAndCountsThem) {
    const std::string encoded = SevenBitEncode("abc");
    SetLines({encoded, "stray", "", "1234567\xE4"});
    MarkBlock({1, 4, 1, WholeLine});
    RunCryptCommand(app, CmdSevenBitDecode);
    // The encoding filled abc up to 7 characters, hence the four blanks. The two lines counted
    // below are stray, with 5 characters instead of 8, and the last one, with a byte above 127.
    // The empty line stays without being counted.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"abc    ", "stray", "", "1234567\xE4"}));
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].kind, 4);
    EXPECT_EQ(app.dialogs.shown[0].title, "VRK 0.9724: Meldung");
    EXPECT_EQ(MessageTexts()[0], "2 Zeile(n) waren nicht 7-Bit-kodiert und blieben unver\xE4ndert.");
}

TEST_F(CryptTest, EncryptedLinesASaveWouldSpoilAreReported) {
    app.settings.GermanUi = false;
    app.text.LineWidth = 20;
    // XOR with 'c' (0x63): 'i' becomes LF, 'j' TAB, 'n' CR.
    SetLines({"good", "xi", "xxn", "xjx", std::string(20, 'x'), std::string(21, 'x')});
    MarkBlock({1, 6, 1, WholeLine});
    Encrypt(CmdXorEncrypt, "c");
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.shown[0].kind, 1);
    EXPECT_EQ(app.dialogs.shown[0].title, "VRK 0.9724: Warning");
    // The four are xi, xxn, xjx and the line of 21 characters. The line of 20 just fits the width,
    // and good turns into 0x04, 0x0C, 0x0C and 0x07, none of which is on the list.
    EXPECT_EQ(MessageTexts()[0],
              "4 line(s) cannot be decrypted after saving and loading|(line feed, tab, final CR or too long).");
    EXPECT_TRUE(app.text.BlockActive);

    // Rot-18 keeps every such byte where it is: no warning.
    app.dialogs.shown.clear();
    RunCryptCommand(app, CmdRot18Encode);
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(CryptTest, DecryptedLinesLongerThanTheLineWidthWidenIt) {
    app.text.LineWidth = 20;
    SetLines({std::string(20, 'a'), std::string(23, 'b')});
    MarkBlock({1, 2, 1, WholeLine});
    Encrypt(CmdDesEncrypt, "k");
    EXPECT_EQ(app.text.LineWidth, 20);
    Decrypt(CmdDesDecrypt, "k");
    EXPECT_EQ(Lines()[1], std::string(23, 'b') + " ");
    EXPECT_EQ(app.text.LineWidth, 24);
    // The marker is derived from the line width and has to move along with it.
    EXPECT_EQ(app.view.MarkerX, 24 * app.view.CharWidth + 2 * app.view.CharWidth + 4);
}

TEST_F(CryptTest, TheDesItemsAreDisabledWithoutDesAndStaySo) {
    BuildMenus(app);
    app.crypt.DesAvailable = false;
    ApplyDesAvailability(app);
    SetLines({"abc"});
    MarkBlock({1, 1, 1, WholeLine});
    // With a block marked, the refresh leaves the Rot-18 and XOR items enabled. It runs after
    // ApplyDesAvailability to show that it does not enable the DES items again.
    RefreshMenuState(app);
    EXPECT_FALSE(FindMenuItem(app, CmdDesEncrypt)->enabled);
    EXPECT_FALSE(FindMenuItem(app, CmdDesDecrypt)->enabled);
    EXPECT_TRUE(FindMenuItem(app, CmdRot18Encode)->enabled);
    EXPECT_TRUE(FindMenuItem(app, CmdXorDecrypt)->enabled);
}

TEST_F(CryptTest, TheSelfTestOffersDes) {
    // The fixture has set the flag, so it is cleared first. Otherwise the test would pass even if
    // PrepareDes did nothing.
    app.crypt.DesAvailable = false;
    PrepareDes(app);
    EXPECT_TRUE(app.crypt.DesAvailable);
}

}  // namespace
}  // namespace vrk
