// What the Qt host makes of key presses: every press a key-down, the
// character after it with the modifiers it came with, on a German
// keyboard layout too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "platform/message.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_windows.h"

namespace vrk::test {
namespace {

struct Seen {
    MsgKind kind;
    int code;
    bool ctrl, alt;  // as the host tells them while the message is handled
};

// Records key-downs and characters in the order the window procedure gets them; other messages,
// such as those of a release, are left out.
class QtKeysTest : public ::testing::Test {
protected:
    QtKeysTest() : qt(true) {
        WindowSpec win;
        win.mainWindow = true;
        win.rect = Rect::At(0, 0, 300, 200);
        wnd = qt.CreateWindow(win, [this](const Message& m) {
            // The modifiers are asked here, inside the procedure, because the host's answer holds
            // for the message being handled and may differ once Press has returned.
            if (m.kind == MsgKind::KeyDown || m.kind == MsgKind::SysKeyDown || m.kind == MsgKind::Char)
                seen.push_back({m.kind, m.wParam, qt.KeyHeld(vk::Control), qt.KeyHeld(vk::Menu)});
            return 0;
        });
    }
    // sendEvent delivers at once, so the messages are in seen when this returns. The text is
    // passed separately from the key, which lets a test pair them as a foreign layout would.
    void Press(int key, Qt::KeyboardModifiers mods, const QString& text) {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(qt.Client(wnd), &e);
        QKeyEvent up(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(qt.Client(wnd), &up);
    }
    QtHost qt;
    WindowId wnd = 0;
    std::vector<Seen> seen;
};

TEST_F(QtKeysTest, GermanLayoutCharactersArriveWithTheirOwnModifiers) {
    struct Case {
        const char* what;
        int key;
        QString text;
        // 0 where the key has no virtual code; the key-down is still sent then.
        int keyDown;  // the key-down's code
        int typed;    // the character, cp1252
    };
    // The a umlaut, for example, must give a key-down with 0xDE and then the character 0xE4. The
    // euro sign is U+20AC in Unicode but 0x80 in cp1252, so its character is 0x80, after a
    // key-down with 0.
    const Case cases[] = {
        {"e acute (a dead key, then e)", Qt::Key_Eacute, QStringLiteral("\u00E9"), 0, 0xE9},
        {"section sign (Shift+3)", Qt::Key_section, QStringLiteral("\u00A7"), 0, 0xA7},
        {"degree sign", Qt::Key_degree, QStringLiteral("\u00B0"), 0, 0xB0},
        {"a umlaut", Qt::Key_Adiaeresis, QStringLiteral("\u00E4"), 0xDE, 0xE4},
        {"at sign by AltGr+Q", Qt::Key_At, QStringLiteral("@"), '2', '@'},
        {"euro sign by AltGr+E (no Qt key)", Qt::Key_unknown, QStringLiteral("\u20AC"), 0, 0x80},
        {"a character without a key", 0, QStringLiteral("\u00FC"), 0xBA, 0xFC},
        {"a letter without a key", 0, QStringLiteral("x"), 'X', 'x'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ctrl+Home first: its modifiers must not stick to the character.
        Press(Qt::Key_Home, Qt::ControlModifier, {});
        // Drops the key-down of Ctrl+Home, so that the two entries counted below belong to the
        // character alone.
        seen.clear();
        Press(c.key, Qt::NoModifier, c.text);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].kind, MsgKind::KeyDown);
        EXPECT_EQ(seen[0].code, c.keyDown);
        EXPECT_EQ(seen[1].kind, MsgKind::Char);
        EXPECT_EQ(seen[1].code, c.typed);
        EXPECT_FALSE(seen[1].ctrl);
        EXPECT_FALSE(seen[1].alt);
    }
}

TEST_F(QtKeysTest, DeleteSendsNoCharacter) {
    // Qt gives this key a text, 0x7F, which must not be passed on as a typed character.
    Press(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7F"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, MsgKind::KeyDown);
    EXPECT_EQ(seen[0].code, vk::Delete);
}

TEST_F(QtKeysTest, CtrlOrAltSendNoCharacter) {
    // With Ctrl held the text is a control character; it is dropped and the key-down alone
    // remains. With Alt the letter is dropped too, and the key-down becomes a SysKeyDown.
    Press(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    Press(Qt::Key_Q, Qt::AltModifier, QStringLiteral("q"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, MsgKind::KeyDown);
    EXPECT_EQ(seen[0].code, 'A');
    EXPECT_TRUE(seen[0].ctrl);
    EXPECT_EQ(seen[1].kind, MsgKind::SysKeyDown);
    EXPECT_EQ(seen[1].code, 'Q');
    EXPECT_TRUE(seen[1].alt);
}

// Checks the mapping by itself, without a window or an event.
TEST(QtKeyCodes, VirtualKeyOfEvent) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        int code;
    };
    // A known key decides the code: F5 is four after F1, and the keypad modifier turns 1 into 0x61
    // instead of '1'. With key 0 the text decides, so "7" gives '7', while a text of two
    // characters or one without a key of its own gives 0.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), 'A'},
        {Qt::Key_F5, Qt::NoModifier, {}, vk::F1 + 4},
        {Qt::Key_1, Qt::KeypadModifier, QStringLiteral("1"), 0x61},
        {0, Qt::NoModifier, QStringLiteral("7"), '7'},
        {0, Qt::NoModifier, QStringLiteral("\u00F6"), 0xC0},
        {0, Qt::NoModifier, QStringLiteral("\u00DF"), 0xDB},
        {0, Qt::NoModifier, QStringLiteral("\u00A7"), 0},
        {0, Qt::NoModifier, QStringLiteral("ab"), 0},
        {0, Qt::NoModifier, QStringLiteral(" "), vk::Space},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(VirtualKeyOfEvent(c.key, c.mods, c.text), c.code);
    }
}

}  // namespace
}  // namespace vrk::test
