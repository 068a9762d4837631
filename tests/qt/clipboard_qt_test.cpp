// The system clipboard as other programs see it: Unicode text with LF
// line breaks, no NUL.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <gtest/gtest.h>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text.h"

namespace vrk {
namespace {

TEST(QtClipboard, TextGoesOutAsUnicodeWithLineFeeds) {
    QtHost qt{true};
    qt.SetClipboardText("gr\xFC\xDF\r\n\x80 \x81\r\nende\r\n");
    const QString shown = QGuiApplication::clipboard()->text();
    EXPECT_EQ(shown.toStdString(), QString::fromUtf8("gr\xC3\xBC\xC3\x9F\n\xE2\x82\xAC \xC2\x81\nende\n").toStdString());
    EXPECT_FALSE(shown.contains(QChar(0)));
    EXPECT_FALSE(shown.contains(QLatin1Char('\r')));
}

// Other programs find the text as UTF-8 under both names they ask for
// (the window system also gives text/plain out as UTF8_STRING, STRING and TEXT).
TEST(QtClipboard, TextIsOfferedAsUtf8) {
    QtHost qt{true};
    qt.SetClipboardText("gr\xFC\xDF\r\n");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data(QStringLiteral("text/plain;charset=utf-8")), QByteArray("gr\xC3\xBC\xC3\x9F\n"));
    EXPECT_EQ(data->text(), QString::fromUtf8("gr\xC3\xBC\xC3\x9F\n"));
}

// The five bytes cp1252 leaves undefined are the C1 controls of the same
// value, on the screen and on the clipboard, both ways.
TEST(QtClipboard, TheFiveUndefinedBytesGoOutAndComeBackAsTheirControls) {
    const std::string five = "\x81\x8D\x8F\x90\x9D";
    const QString controls = QString::fromUtf8("\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
    EXPECT_EQ(FromAnsi(five), controls);
    std::string back;
    EXPECT_TRUE(ToAnsi(controls, back));
    EXPECT_EQ(back, five);

    QtHost qt{true};
    qt.SetClipboardText("a" + five + "\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a") + controls + QStringLiteral("\n"));
    QGuiApplication::clipboard()->setText(controls + QStringLiteral("z\n"));
    std::string pasted;
    int unmappable = -1;
    ASSERT_TRUE(qt.GetClipboardText(pasted, &unmappable));
    EXPECT_EQ(pasted, five + "z\r\n");
    EXPECT_EQ(unmappable, 0);
}

}  // namespace
}  // namespace vrk
