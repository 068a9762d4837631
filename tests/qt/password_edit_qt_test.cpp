// A password edit on the Qt host: what it shows and what can be taken
// out of it.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "platform/qt/qt_host.h"

namespace vrk::test {
namespace {

TEST(QtPasswordEdit, AMaskedEditShowsNoTextAndCannotBeCopiedFrom) {
    QtHost qt(true);
    WindowSpec win;
    win.rect = Rect::At(50, 50, 300, 100);
    const WindowId w = qt.CreateWindow(win, nullptr);
    qt.CreateControls(w, {MakeControl(7, ControlClass::Edit, "", Rect::At(5, 5, 130, 20),
                                      StylePassword | StyleSecret),
                          MakeControl(8, ControlClass::Edit, "", Rect::At(5, 35, 130, 20), StyleSecret)});
    qt.WindowControls(w).SetText(7, "geheim");
    qt.WindowControls(w).SetText(8, "offen");
    EXPECT_EQ(qt.WindowControls(w).GetText(7), "geheim");

    auto* masked = qobject_cast<QLineEdit*>(qt.ControlWidget(w, 7));
    ASSERT_NE(masked, nullptr);
    EXPECT_NE(masked->displayText(), QString("geheim"));
    QApplication::clipboard()->setText("vorher");
    masked->selectAll();
    masked->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QString("vorher"));
    EXPECT_EQ(qt.WindowControls(w).GetText(7), "geheim");

    // In clear it shows as typed.
    auto* clear = qobject_cast<QLineEdit*>(qt.ControlWidget(w, 8));
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->displayText(), QString("offen"));
}

}  // namespace
}  // namespace vrk::test
