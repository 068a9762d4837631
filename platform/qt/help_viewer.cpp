/*
 * Shows help pages in a top-level window: buttons and a search field above a heading and a text
 * view with links. ShowPage keeps the earlier page in history_, puts the new one with its request
 * handler into current_, and has Render fill the widgets and FitWidth size the window. Links,
 * searches and the contents button load nothing here: they go through Ask to the page's own
 * handler. Back alone changes pages without the handler, taking them from history_. WriteJson
 * reports the window's state, and UserClick operates it by caption.
 */
#include "platform/qt/help_viewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/json.h"
#include "platform/qt/qt_text.h"

namespace vrk {

namespace {

constexpr int MinimumColumns = 80;
constexpr int FirstLines = 30;   // the text lines of a new window
constexpr int TabColumns = 8;
constexpr std::size_t MostPagesBack = 100;

bool Offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// The widest line of text in columns, tabs stepping to the next stop.
int WidestLine(const std::string& text) {
    int widest = 0, col = 0;
    for (char c : text) {
        if (c == '\n') {
            col = 0;
            continue;
        }
        // A tab moves to the next multiple of TabColumns: from column 5 to 8, but from 8 to 16,
        // since a stop already reached does not count. Any other byte is one column, as the text
        // is cp1252.
        col = c == '\t' ? (col / TabColumns + 1) * TabColumns : col + 1;
        widest = std::max(widest, col);
    }
    return widest;
}

}  // namespace

// Builds the widgets and their connections once. Captions and enabled states are left to Render,
// because they come with each page.
HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window) {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    contents_ = new QPushButton(this);
    back_ = new QPushButton(this);
    search_ = new QLineEdit(this);
    searchButton_ = new QPushButton(this);
    for (QPushButton* b : {contents_, back_, searchButton_}) b->setAutoDefault(false);
    row->addWidget(contents_);
    row->addWidget(back_);
    row->addSpacing(16);
    row->addWidget(search_, 1);
    row->addWidget(searchButton_);
    heading_ = new QLabel(this);
    QFont big(QStringLiteral("Liberation Sans"));
    big.setPixelSize(18);
    big.setBold(true);
    heading_->setFont(big);
    heading_->setTextFormat(Qt::PlainText);
    view_ = new QTextBrowser(this);
    // The browser must not load a link itself: an href here is only an index into the page's
    // links. anchorClicked is still sent.
    view_->setOpenLinks(false);
    view_->setOpenExternalLinks(false);
    // Topics line up their columns with blanks: a fixed-pitch face, no
    // wrapping, and room for the scroll bar from the start.
    QFont body(QStringLiteral("Liberation Mono"));
    body.setPixelSize(14);
    body.setStyleHint(QFont::Monospace);
    view_->setFont(body);
    view_->document()->setDefaultFont(body);
    view_->setLineWrapMode(QTextEdit::NoWrap);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // ColumnWidth measures the view's font, so this has to follow setFont. The stops then agree
    // with those WidestLine counts.
    view_->setTabStopDistance(TabColumns * ColumnWidth());
    layout->addLayout(row);
    layout->addWidget(heading_);
    layout->addWidget(view_, 1);

    connect(view_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url.toString()); });
    connect(contents_, &QPushButton::clicked, this, [this] { Ask(HelpRequestKind::Contents, ""); });
    connect(back_, &QPushButton::clicked, this, [this] { Back(); });
    auto search = [this] {
        std::string words;
        ToAnsi(search_->text(), words);
        Ask(HelpRequestKind::Search, words);
    };
    connect(search_, &QLineEdit::returnPressed, this, search);
    connect(searchButton_, &QPushButton::clicked, this, search);
    // close() goes through closeEvent, so Escape ends in Closed just as the window's own close
    // button does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { close(); });
    auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    connect(back, &QShortcut::activated, this, [this] { Back(); });
    auto* contents = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(contents, &QShortcut::activated, this, [this] { Ask(HelpRequestKind::Contents, ""); });
    auto* toSearch = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), this);
    connect(toSearch, &QShortcut::activated, this, [this] {
        search_->setFocus(Qt::ShortcutFocusReason);
        search_->selectAll();
    });
}

// With the fixed-pitch face one letter's advance stands for every column.
double HelpViewer::ColumnWidth() const {
    return QFontMetricsF(view_->font()).horizontalAdvance(QLatin1Char('M'));
}

// Whole columns only: a viewport of 812 pixels with margins of 4 and columns of 8 gives 804 / 8 =
// 100.5, so 100.
int HelpViewer::VisibleColumns() const {
    const double margin = view_->document()->documentMargin();
    return static_cast<int>((view_->viewport()->width() - 2 * margin) / ColumnWidth());
}

// A hidden window starts with an empty history. Showing a page with the same title and text again
// replaces it in place, so Back never leads to a copy of what is already shown; its scroll
// position starts over at the top.
void HelpViewer::ShowPage(const HelpPage& page, HelpRequestHandler onRequest, bool takeUser) {
    if (!isVisible()) {
        history_.clear();
    } else if (current_.page.title != page.title || current_.page.text != page.text) {
        // The live scroll position is saved only here, and must be read before Render replaces the
        // text. The handler moves into the history along with its page, so a page brought back
        // asks the one it came with.
        current_.scroll = view_->verticalScrollBar()->value();
        history_.push_back(std::move(current_));
        // Beyond the bound the oldest page is dropped.
        if (history_.size() > MostPagesBack) history_.erase(history_.begin());
    }
    current_ = Shown{page, std::move(onRequest), 0};
    Render();
    FitWidth();
    show();
    if (takeUser) {
        userHere_ = true;
        if (!Offscreen()) {  // offscreen has no stacking or activation
            raise();
            activateWindow();
        }
    }
    if (page.focusSearch) {
        search_->setFocus(Qt::OtherFocusReason);
        search_->selectAll();
    } else {
        view_->setFocus(Qt::OtherFocusReason);
    }
}

// Fills every widget from current_. history_ must be up to date before the call, because the back
// button's state is taken from it.
void HelpViewer::Render() {
    const HelpPage& p = current_.page;
    const QString title = FromAnsi(p.title);
    setWindowTitle(title);
    heading_->setText(title);
    contents_->setText(FromAnsi(p.texts.contents));
    back_->setText(FromAnsi(p.texts.back));
    searchButton_->setText(FromAnsi(p.texts.search));
    search_->setPlaceholderText(FromAnsi(p.texts.searchHint));
    // A page without a handler can only be read: Ask would drop its requests, so the controls that
    // lead there are disabled.
    const bool asks = static_cast<bool>(current_.onRequest);
    contents_->setEnabled(asks);
    search_->setEnabled(asks);
    searchButton_->setEnabled(asks);
    back_->setEnabled(!history_.empty());
    // Link offsets count the page's characters one for one. The text
    // starts plain: the cursor's format (a link Tab selected) must not
    // carry over.
    view_->setCurrentCharFormat(QTextCharFormat());
    view_->setPlainText(p.links.empty() ? FromAnsiLines(p.text) : FromAnsi(p.text));
    QTextCursor all(view_->document());
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    QTextCharFormat link;
    link.setAnchor(true);
    link.setForeground(palette().color(QPalette::Link));
    link.setFontUnderline(true);
    const int length = static_cast<int>(p.text.size());
    QTextCursor c(view_->document());
    for (std::size_t i = 0; i < p.links.size(); ++i) {
        const HelpLink& l = p.links[i];
        // Links that do not lie wholly within the text get no format: in a text of 10 characters,
        // one at 8 with length 3 would end at 11. The others keep their index, since i counts
        // skipped links too.
        if (l.start < 0 || l.length <= 0 || l.start + l.length > length) continue;
        c.setPosition(l.start);
        c.setPosition(l.start + l.length, QTextCursor::KeepAnchor);
        // The href is the link's index, which FollowLink turns back into the target, so targets
        // need not be valid URLs.
        link.setAnchorHref(QString::number(i));
        c.mergeCharFormat(link);
    }
    QTextBlockFormat markedLine;
    markedLine.setBackground(QColor(255, 208, 208));
    // Line numbers count from 0, as text blocks do; one past the end yields an invalid block and
    // is ignored.
    for (int n : p.marked) {
        const QTextBlock block = view_->document()->findBlockByNumber(n);
        if (block.isValid()) QTextCursor(block).mergeBlockFormat(markedLine);
    }
    // Moving the cursor scrolls the view, so the saved position has to be set last; a new page has
    // 0 there.
    view_->moveCursor(QTextCursor::Start);
    view_->horizontalScrollBar()->setValue(0);
    view_->verticalScrollBar()->setValue(current_.scroll);
}

// The first fit sets width and height. Later ones only widen the window for a page that needs more
// columns, and once the user has sized it nothing changes.
void HelpViewer::FitWidth() {
    if (userSized_) return;
    const int columns = std::max(MinimumColumns, WidestLine(current_.page.text));
    // Everything beside the text: the margins, the view's frame and its
    // scroll bar.
    const QMargins m = layout()->contentsMargins();
    const double margin = view_->document()->documentMargin();
    const int around = m.left() + m.right() + 2 * view_->frameWidth() + view_->verticalScrollBar()->sizeHint().width() +
                       static_cast<int>(std::ceil(2 * margin)) + 2;
    const int have = static_cast<int>((width() - around) / ColumnWidth());
    // With 60 pixels around the text and columns of 8, 80 columns need 700 pixels. The next page
    // of 80 finds (700 - 60) / 8 = 80 and leaves the window alone; one of 95 widens it. Before the
    // first fit the width is not yet ours, so it is not trusted to be enough.
    if (fitted_ && have >= columns) return;
    int w = around + static_cast<int>(std::ceil(columns * ColumnWidth()));
    int h = height();
    const QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    if (!fitted_) {
        const int lineHeight = static_cast<int>(std::ceil(QFontMetricsF(view_->font()).lineSpacing()));
        h = FirstLines * lineHeight + 2 * static_cast<int>(margin) + contents_->sizeHint().height() +
            heading_->sizeHint().height() + m.top() + m.bottom() + 3 * layout()->spacing() +
            view_->horizontalScrollBar()->sizeHint().height() + 2 * view_->frameWidth();
        // On a screen with 1080 available pixels the height stops at 972.
        h = std::min(h, screen.height() * 9 / 10);
    }
    w = std::min(w, screen.width());
    fitted_ = true;
    // Set before resize, because resizeEvent compares against it and would otherwise take this
    // size for the user's.
    requested_ = QSize(w, h);
    resize(requested_);
}

void HelpViewer::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Any size the viewer did not ask for is the user's (or the window
    // manager's on the user's behalf): from then on it stays.
    if (fitted_ && isVisible() && e->size() != requested_) userSized_ = true;
}

// The flag is set by hand: resizeEvent sees the size in requested_ and would not count it as the
// user's.
void HelpViewer::UserResize(int width, int height) {
    userSized_ = true;
    requested_ = QSize(width, height);
    resize(requested_);
}

// The page being left is not kept, so there is no way forward again. The entry is removed before
// Render, which thereby disables the button when it was the last.
void HelpViewer::Back() {
    if (history_.empty()) return;
    current_ = std::move(history_.back());
    history_.pop_back();
    Render();
    view_->setFocus(Qt::OtherFocusReason);
}

// The handler and text are copied into the queued call, so it does not depend on current_, which
// may hold another page by the time it runs. Qt drops the call if the viewer is destroyed first.
void HelpViewer::Ask(HelpRequestKind kind, const std::string& text) {
    if (!current_.onRequest) return;
    // After the click or key has been handled: the answer replaces the
    // page the view is still working in.
    QMetaObject::invokeMethod(
        this, [onRequest = current_.onRequest, kind, text] { onRequest(kind, text); }, Qt::QueuedConnection);
}

// Takes the index Render wrote as href; anything that is not a number within the current links is
// ignored.
void HelpViewer::FollowLink(const QString& href) {
    bool ok = false;
    const int i = href.toInt(&ok);
    if (!ok || i < 0 || i >= static_cast<int>(current_.page.links.size())) return;
    Ask(HelpRequestKind::Link, current_.page.links[static_cast<std::size_t>(i)].target);
}

// hide() sends no close event, so Closed is called directly. The check at the top keeps onClosed_
// from being called for a window already hidden.
void HelpViewer::CloseViewer() {
    if (!isVisible()) return;
    hide();
    Closed();
}

void HelpViewer::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (e->isAccepted()) Closed();
}

// Both ways of closing end here. The callback comes last, when the viewer's own state is reset.
// Coming from closeEvent, the window is still visible at this point: Qt hides it after the event.
void HelpViewer::Closed() {
    history_.clear();
    back_->setEnabled(false);
    userHere_ = false;
    if (onClosed_) onClosed_();
}

// Tab in the browser selects a link's whole text, so the selection is matched against the exact
// bounds of each link; a partial or wider selection gives -1.
int HelpViewer::SelectedLink() const {
    const QTextCursor c = view_->textCursor();
    if (!c.hasSelection()) return -1;
    const auto& links = current_.page.links;
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i].start == c.selectionStart() && links[i].start + links[i].length == c.selectionEnd())
            return static_cast<int>(i);
    return -1;
}

void HelpViewer::WriteJson(JsonWriter& out) const {
    const HelpPage& p = current_.page;
    out.BeginObject();
    out.Key("title").String(p.title);
    out.Key("text").String(p.text);
    out.Key("links").BeginArray();
    for (const HelpLink& l : p.links) {
        out.BeginObject();
        out.Key("text").String(p.text.substr(static_cast<std::size_t>(l.start), static_cast<std::size_t>(l.length)));
        out.Key("target").String(l.target);
        out.EndObject();
    }
    out.EndArray();
    out.Key("marked").BeginArray();
    for (int n : p.marked) out.Int(n);
    out.EndArray();
    out.Key("selected");
    if (const int i = SelectedLink(); i >= 0)
        out.Int(i);
    else
        out.Null();
    out.Key("back").Bool(back_->isEnabled());
    std::string words;
    ToAnsi(search_->text(), words);
    out.Key("search").String(words);
    out.Key("focus");
    // focusWidget names the child that holds the focus within this window even while the window is
    // not active.
    const QWidget* f = focusWidget();
    if (f == view_ || (f && view_->isAncestorOf(f)))
        out.String("text");
    else if (f == search_)
        out.String("search");
    else if (f == back_)
        out.String("back");
    else if (f == contents_)
        out.String("contents");
    else if (f == searchButton_)
        out.String("searchButton");
    else
        out.Null();
    out.Key("active").Bool(UserHere());
    out.Key("width").Int(width());
    out.Key("height").Int(height());
    out.Key("columns").Int(VisibleColumns());
    out.EndObject();
}

// Looks for a button first, then a link. A disabled button with the caption ends the search with
// an error, even if a link has the same text. True means the click was delivered; a handler's
// answer comes later, through the queue in Ask.
bool HelpViewer::UserClick(const std::string& ref, std::string& error) {
    // The length check refuses a single quote mark, which would be both front and back.
    if (ref.size() < 2 || ref.front() != '"' || ref.back() != '"') {
        error = "the help window's buttons and links are named by their text in double quotes";
        return false;
    }
    std::string wanted;
    if (!Utf8ToAnsiText(ref.substr(1, ref.size() - 2), wanted)) {
        error = "the caption holds a character the program cannot show";
        return false;
    }
    for (QPushButton* b : {contents_, back_, searchButton_}) {
        std::string caption;
        ToAnsi(b->text(), caption);
        if (caption != wanted) continue;
        if (!b->isEnabled()) {
            error = "the button " + ref + " is disabled";
            return false;
        }
        // click() does not move the focus as a real mouse click would.
        b->setFocus(Qt::MouseFocusReason);
        b->click();
        return true;
    }
    const HelpPage& p = current_.page;
    for (const HelpLink& l : p.links) {
        // compare stops at the end of the text, so a link reaching past it could match a shorter
        // caption; the length check rules that out. Of several links with the same text the first
        // is taken.
        if (p.text.compare(static_cast<std::size_t>(l.start), static_cast<std::size_t>(l.length), wanted) != 0 ||
            static_cast<std::size_t>(l.length) != wanted.size())
            continue;
        // Scrolled into view, then pressed and released in its middle.
        QTextCursor c(view_->document());
        c.setPosition(l.start);
        view_->setTextCursor(c);
        view_->ensureCursorVisible();
        // Measured only after scrolling, since cursorRect is in viewport coordinates. A link at 20
        // with length 9 is hit at position 24, one pixel to the right so that the point lies in
        // the character and not on its edge.
        c.setPosition(l.start + l.length / 2);
        const QRect r = view_->cursorRect(c);
        const QPointF at(r.center().x() + 1, r.center().y());
        QWidget* viewport = view_->viewport();
        const QPointF global = viewport->mapToGlobal(at);
        // The browser follows a link when press and release fall on the same anchor, and takes
        // mouse input through its viewport, so both events go there.
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
        return true;
    }
    error = "the help window has no button or link " + ref;
    return false;
}

}  // namespace vrk
