/*
 * Shades chosen lines of a plain text view and turns left clicks into line numbers. Both count
 * text blocks, so a wrapped line is still one line. The shading lives in the view's extra
 * selections, outside the text; the click watcher is a child of the view, so it goes when the view
 * goes.
 */
#include "platform/qt/protocol_view.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace vrk {

namespace {

const QColor MarkedLine(255, 208, 208);

// Watches the view's viewport for the release of a left click.
class LineClicks final : public QObject {
public:
    explicit LineClicks(QPlainTextEdit* view) : QObject(view), view_(view) {
        setObjectName(QStringLiteral("vrkLineClicks"));
        view->viewport()->installEventFilter(this);
    }
    std::function<void(int)> onClick;

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && onClick) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton && !view_->textCursor().hasSelection())
                onClick(view_->cursorForPosition(m->position().toPoint()).blockNumber());
        }
        // The base class answers false, so the view still handles the release itself.
        return QObject::eventFilter(watched, e);
    }

private:
    QPlainTextEdit* view_;
};

}  // namespace

void MarkProtocolLines(QPlainTextEdit* view, const std::vector<int>& lines) {
    QList<QTextEdit::ExtraSelection> marks;
    for (int n : lines) {
        const QTextBlock block = view->document()->findBlockByNumber(n);
        // A number with no line in the text gives an invalid block and is skipped.
        if (!block.isValid()) continue;
        QTextEdit::ExtraSelection mark;
        // The whole line, also where the view wraps it onto more rows.
        mark.cursor = QTextCursor(block);
        mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        mark.format.setBackground(MarkedLine);
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.push_back(mark);
    }
    view->setExtraSelections(marks);
}

void ReportLineClicks(QPlainTextEdit* view, std::function<void(int)> onClick) {
    // The watcher class has no meta-object of its own, so the name identifies it. Finding it again
    // lets a new function replace the old one instead of adding a second filter.
    auto* clicks = view->findChild<LineClicks*>(QStringLiteral("vrkLineClicks"), Qt::FindDirectChildrenOnly);
    if (!clicks) {
        if (!onClick) return;
        clicks = new LineClicks(view);
    }
    clicks->onClick = std::move(onClick);
}

}  // namespace vrk
