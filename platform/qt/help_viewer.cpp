/*
 * Shows one help topic at a time in a top-level window, a bold heading above a read-only text
 * view. The constructor builds the widgets once; each ShowTopic call replaces the title and text
 * and shows the window again.
 */
#include "platform/qt/help_viewer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace vrk {

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window) {
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    QFont big(QStringLiteral("Liberation Sans"));
    big.setPixelSize(18);
    big.setBold(true);
    heading_->setFont(big);
    heading_->setTextFormat(Qt::PlainText);
    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    // Topics line up their columns with blanks: a fixed-pitch face keeps them.
    QFont body(QStringLiteral("Liberation Mono"));
    body.setPixelSize(14);
    view_->setFont(body);
    layout->addWidget(heading_);
    layout->addWidget(view_, 1);
    resize(640, 460);
}

void HelpViewer::ShowTopic(const std::string& title, const std::string& text) {
    // Kept as passed in, so Title() and Text() return the unconverted strings while the widgets
    // get the converted ones.
    title_ = title;
    text_ = text;
    const QString t = FromAnsi(title);
    setWindowTitle(t);
    heading_->setText(t);
    view_->setPlainText(FromAnsiLines(text));
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();  // offscreen has no stacking
}

}  // namespace vrk
