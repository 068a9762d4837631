// The help viewer on the Qt host: its size, its links and Back, Escape.
#include <QApplication>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/help_viewer.h"

Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace vrk::test {
namespace {

// A key pressed and released as the window system delivers it.
void Press(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QApplication::setActiveWindow(window);
    qt_handleKeyEvent(window->windowHandle(), QEvent::KeyPress, key, mods);
    qt_handleKeyEvent(window->windowHandle(), QEvent::KeyRelease, key, mods);
    QCoreApplication::sendPostedEvents();
}

HelpPage Page(const std::string& title, const std::string& text, std::vector<HelpLink> links = {}) {
    HelpPage page;
    page.title = title;
    page.text = text;
    page.links = std::move(links);
    return page;
}

bool IsLinkAt(QTextBrowser* view, int position) {
    QTextCursor c(view->document());
    c.setPosition(position + 1);  // the format of the character before the cursor
    return c.charFormat().isAnchor();
}

TEST(QtHelpViewer, OpensWiderThanItsWidestLineAndKeepsTheUsersSize) {
    HelpViewer viewer;
    viewer.ShowPage(Page("Kurz", "eine Zeile"), {}, true);
    QCoreApplication::sendPostedEvents();
    EXPECT_GE(viewer.VisibleColumns(), 80);

    // A wider page widens the window the user has not sized (the test
    // screen is 800 pixels wide).
    viewer.ShowPage(Page("Breit", std::string(88, 'x') + "\nkurz"), {}, true);
    QCoreApplication::sendPostedEvents();
    EXPECT_GE(viewer.VisibleColumns(), 88);

    // Once the user has sized it, it keeps that size, also closed and
    // opened again.
    viewer.UserResize(500, 300);
    viewer.ShowPage(Page("Breiter", std::string(110, 'y')), {}, true);
    viewer.CloseViewer();
    EXPECT_FALSE(viewer.isVisible());
    viewer.ShowPage(Page("Wieder", "da"), {}, true);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(viewer.size(), QSize(500, 300));
}

TEST(QtHelpViewer, EnterFollowsTheSelectedLinkAndBackReturns) {
    HelpViewer viewer;
    std::vector<std::string> asked;
    HelpRequestHandler handler;
    handler = [&](HelpRequestKind kind, const std::string& target) {
        if (kind != HelpRequestKind::Link) return;
        asked.push_back(target);
        viewer.ShowPage(Page(target, "Hier ist " + target + ", siehe Anfang.", {{21, 6, "Anfang"}}), handler, true);
    };
    viewer.ShowPage(Page("Anfang", "Themen: Block und Suchen", {{8, 5, "Block"}, {18, 6, "Suchen"}}), handler, true);
    auto* view = viewer.findChild<QTextBrowser*>();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    Press(&viewer, Qt::Key_Tab);
    Press(&viewer, Qt::Key_Tab);
    Press(&viewer, Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(asked, (std::vector<std::string>{"Suchen"}));
    EXPECT_EQ(viewer.Title(), "Suchen");
    // The selected link's look stays with the link: the new text is plain
    // but for its own link.
    EXPECT_FALSE(IsLinkAt(view, 0));
    EXPECT_TRUE(IsLinkAt(view, 21));
    EXPECT_FALSE(IsLinkAt(view, 27));

    QPushButton* back = nullptr;
    for (QPushButton* b : viewer.findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8("&Zur\xC3\xBC" "ck")) back = b;
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(viewer.Title(), "Anfang");
    EXPECT_TRUE(IsLinkAt(view, 8));
    EXPECT_FALSE(IsLinkAt(view, 0));
    EXPECT_FALSE(back->isEnabled());

    Press(&viewer, Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
}

}  // namespace
}  // namespace vrk::test
