// The system clipboard as other programs see it: Unicode text with LF
// line breaks, no NUL.
#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include "platform/qt/qt_host.h"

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

}  // namespace
}  // namespace vrk
