/*
 * Checks the words, the window and the line in turn, each with its own error text, and only then
 * moves the view's text cursor and sends a left press and release there.
 */
#include "platform/qt/script_help.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "platform/qt/help_viewer.h"
#include "platform/qt/script_parse.h"

namespace vrk {

bool HelpAction(HelpViewer* help, const std::string& args, std::string& error) {
    const std::vector<std::string> words = SplitWords(args);
    int line = 0;
    if (words.size() != 2 || words[0] != "click" || !ParseInt(words[1], line) || line < 1) {
        error = "help needs click and a line number from 1";
        return false;
    }
    if (!help || help->isHidden()) {
        error = "the help window is not open";
        return false;
    }
    QPlainTextEdit* view = help->View();
    const QTextBlock block = view->document()->findBlockByNumber(line - 1);
    if (!block.isValid()) {
        error = "the help window has no line " + words[1];
        return false;
    }
    // Scrolled into view, then pressed and released at the line's start.
    const QTextCursor at(block);
    view->setTextCursor(at);
    // Must come before cursorRect, whose viewport coordinates change with scrolling.
    view->ensureCursorVisible();
    const QPointF point = QRectF(view->cursorRect(at)).center() + QPointF(2, 0);
    QWidget* target = view->viewport();
    const QPointF global = target->mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The buttons argument is the state after the event: left still held in the press, none here.
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    return true;
}

}  // namespace vrk
