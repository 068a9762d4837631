/*
 * Builds the menu bar, the context menu and the system menu from lists of MenuItem and reports
 * what the user does in them to the host as messages. Set replaces one role at a time: it forgets
 * the old actions, then fills new menus recursively, entering each action by id in actions_ and by
 * role in roles_. Later changes of caption, state or tick find their actions through that id.
 * Hovering is delivered at once, while a choice goes through Send and arrives from the event loop.
 * Shown reads the live Qt actions back into a flat list.
 */
#include "platform/qt/qt_menus.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <functional>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text.h"

namespace vrk {

namespace {

// Both values are stored on the action itself, so Walk can recover them from a live menu without
// the MenuItem list it was built from.
const char* const IdProperty = "vrkId";
const char* const BreakProperty = "vrkBreak";

// An action without the property gives 0.
int IdOf(const QAction* a) { return a->property(IdProperty).toInt(); }

std::string AnsiText(const QString& s) {
    std::string out;
    ToAnsi(s, out);
    return out;
}

// The window system's control-menu box: a small button at the left end
// of the menu bar that opens the system menu.
QToolButton* MakeSystemButton(QMenuBar* bar) {
    auto* b = new QToolButton(bar);
    b->setText(QStringLiteral("\u2261"));
    b->setToolTip(QStringLiteral("VRK"));
    // A press opens the menu directly; the button has no action of its own to trigger.
    b->setPopupMode(QToolButton::InstantPopup);
    b->setAutoRaise(true);
    // A click must not take the keyboard focus from the window's content.
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    bar->setCornerWidget(b, Qt::TopLeftCorner);
    return b;
}

}  // namespace

QtMenus::QtMenus(QtHost& host, WindowId window, QMenuBar* bar) : host_(host), window_(window), bar_(bar) {}

// These two menus are created without a parent, so nothing in Qt deletes them. The bar is not
// deleted here.
QtMenus::~QtMenus() {
    delete context_;
    delete system_;
}

void QtMenus::Send(const Message& m) {
    // Choices arrive once the menu has closed, as queued messages do.
    const WindowId w = window_;
    // The callback holds the host and copies of the window and the message, but not this object,
    // so a pending choice does not depend on the menus still existing. With the host as context,
    // Qt drops the call if the host is destroyed first.
    QtHost* host = &host_;
    QTimer::singleShot(0, &host_, [host, w, m] { host->Deliver(w, m); });
}

// Has to run while the role's old actions still exist, since their roles are looked up by pointer.
// Entries of other roles stay, so a new bar leaves the context menu's actions reachable by id. An
// entry whose action is already gone is removed whatever its role was.
void QtMenus::Forget(MenuRole role) {
    for (auto it = columnItems_.begin(); it != columnItems_.end();)
        it = it->second.role == role ? columnItems_.erase(it) : std::next(it);
    for (auto it = actions_.begin(); it != actions_.end();) {
        QAction* a = it->second.data();
        auto r = a ? roles_.find(a) : roles_.end();
        if (!a || (r != roles_.end() && r->second == role)) {
            if (a) roles_.erase(a);
            it = actions_.erase(it);
        } else {
            ++it;
        }
    }
}

// A null menu means the top level of the bar. For a pop-up the entries below it are built first,
// then its own menuAction is entered like any other action, so it can be renamed or disabled by id
// too.
QAction* QtMenus::MakeAction(QMenu* menu, MenuRole role, const MenuItem& item) {
    QAction* a = nullptr;
    switch (item.kind) {
    case MenuKind::Separator: a = menu ? menu->addSeparator() : bar_->addSeparator(); break;
    case MenuKind::Popup: {
        QMenu* sub = menu ? menu->addMenu(FromAnsi(item.caption)) : bar_->addMenu(FromAnsi(item.caption));
        Fill(sub, role, item.items);
        // Nested pop-ups are not watched: opening one is not the start of a new menu session, nor
        // is closing it the end.
        if (!menu) WatchTopMenu(sub);
        a = sub->menuAction();
        break;
    }
    case MenuKind::Item: {
        a = menu ? menu->addAction(FromAnsi(item.caption)) : bar_->addAction(FromAnsi(item.caption));
        // Copied for the callback, which runs long after the item reference has become invalid.
        const int id = item.id;
        const bool system = role == MenuRole::System;
        connect(a, &QAction::triggered, this, [this, id, system] {
            Message m;
            m.kind = system ? MsgKind::SysCommand : MsgKind::Command;
            m.wParam = id;
            Send(m);
        });
        if (item.checked) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        break;
    }
    }
    a->setProperty(IdProperty, item.id);
    a->setProperty(BreakProperty, item.columnBreak);
    a->setEnabled(item.enabled);
    // Keeps Qt on macOS from moving an action into the application menu because of its caption.
    a->setMenuRole(QAction::NoRole);
    actions_.emplace(item.id, a);
    roles_[a] = role;
    return a;
}

void QtMenus::Fill(QMenu* menu, MenuRole role, const std::vector<MenuItem>& items) {
    // By default Qt hides separators that lead, trail or follow one another; here they stay
    // visible as listed.
    menu->setSeparatorsCollapsible(false);
    // One plain item with a break is enough to lay out the whole list in columns. A break on a
    // separator or pop-up does not cause the switch by itself.
    for (const MenuItem& item : items)
        if (item.columnBreak && item.kind == MenuKind::Item) {
            FillColumns(menu, role, items);
            return;
        }
    for (const MenuItem& item : items) MakeAction(menu, role, item);
    // Connected just for one-column menus; in columns the entries report hovering themselves. An
    // action that opens a pop-up is reported as 0, not by its own id.
    connect(menu, &QMenu::hovered, this, [this](QAction* a) {
        Message m;
        m.kind = MsgKind::MenuSelect;
        m.wParam = a->menu() ? 0 : IdOf(a);
        host_.Deliver(window_, m);
    });
}

namespace {

// One item of a pop-up laid out in columns: a flat button that carries
// the item's action (caption, enabled state and choice follow it).
class ColumnEntry : public QToolButton {
public:
    ColumnEntry(QAction* action, std::function<void()> hovered, QWidget* parent)
        : QToolButton(parent), hovered_(std::move(hovered)) {
        // The default action supplies the text and the enabled state, and a click on the button
        // triggers it.
        setDefaultAction(action);
        setAutoRaise(true);
        setToolButtonStyle(Qt::ToolButtonTextOnly);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFocusPolicy(Qt::NoFocus);
        setStyleSheet(QStringLiteral("QToolButton { text-align: left; padding: 3px 18px 3px 18px; border: none; }"
                                     "QToolButton:hover:enabled { background: palette(highlight);"
                                     " color: palette(highlighted-text); }"));
    }

protected:
    void enterEvent(QEnterEvent* e) override {
        if (hovered_) hovered_();
        QToolButton::enterEvent(e);
    }

private:
    std::function<void()> hovered_;
};

}  // namespace

// A pop-up whose items break into columns: Qt's menus have one column,
// so the items stand as entries in a row of columns, split before every
// item that starts a new column.
void QtMenus::FillColumns(QMenu* menu, MenuRole role, const std::vector<MenuItem>& items) {
    auto* grid = new QWidget(menu);
    auto* row = new QHBoxLayout(grid);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(0);
    QVBoxLayout* column = nullptr;
    // The menu's own action list will hold just the one widget action, so the real items are
    // recorded here for ItemsOf.
    Columns& columns = columnItems_[menu];
    columns.role = role;
    QList<QAction*>& order = columns.items;
    order.clear();
    for (const MenuItem& item : items) {
        // The first item opens a column even without a break. Items A, B, C with a break, and D
        // give the columns A B and C D with a vertical line between them.
        if (!column || item.columnBreak) {
            if (column) {
                auto* line = new QFrame(grid);
                line->setFrameShape(QFrame::VLine);
                line->setFrameShadow(QFrame::Sunken);
                row->addWidget(line);
            }
            column = new QVBoxLayout;
            column->setSpacing(0);
            row->addLayout(column);
        }
        auto* a = new QAction(FromAnsi(item.caption), menu);
        a->setProperty(IdProperty, item.id);
        a->setProperty(BreakProperty, item.columnBreak);
        a->setEnabled(item.enabled);
        actions_.emplace(item.id, a);
        roles_[a] = role;
        order << a;
        // The action is recorded like the others, so Shown still lists the separator, but on
        // screen a plain line stands for it.
        if (item.kind == MenuKind::Separator) {
            a->setSeparator(true);
            auto* line = new QFrame(grid);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            column->addWidget(line);
            continue;
        }
        const int id = item.id;
        const bool system = role == MenuRole::System;
        // A click on a button inside a widget action does not close the menu as a normal menu item
        // does, so the open pop-ups are closed one after another before the choice is queued.
        connect(a, &QAction::triggered, this, [this, id, system] {
            while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            Message m;
            m.kind = system ? MsgKind::SysCommand : MsgKind::Command;
            m.wParam = id;
            Send(m);
        });
        column->addWidget(new ColumnEntry(a, [this, id] {
            Message m;
            m.kind = MsgKind::MenuSelect;
            m.wParam = id;
            host_.Deliver(window_, m);
        }, grid));
    }
    // The stretch keeps the entries of a shorter column at its top. The vertical lines in the row
    // have no layout and are passed over.
    for (int i = 0; i < row->count(); ++i)
        if (auto* c = qobject_cast<QVBoxLayout*>(row->itemAt(i)->layout())) c->addStretch();
    // The widget action takes ownership of the grid and belongs to the menu itself, so deleting
    // the menu removes the whole layout.
    auto* holder = new QWidgetAction(menu);
    holder->setDefaultWidget(grid);
    menu->addAction(holder);
}

// For a menu in columns, actions() would return just the widget action that holds the grid.
QList<QAction*> QtMenus::ItemsOf(const QMenu* menu) const {
    auto it = columnItems_.find(menu);
    return it != columnItems_.end() ? it->second.items : menu->actions();
}

void QtMenus::WatchTopMenu(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this] {
        Message m;
        m.kind = MsgKind::MenuSelect;
        m.wParam = 0;
        host_.Deliver(window_, m);
    });
    connect(menu, &QMenu::aboutToHide, this, [this] {
        // Moving from one pop-up of the bar to the next hides one and
        // shows the other: the menu has closed only when none is open.
        QTimer::singleShot(0, this, [this] {
            if (QApplication::activePopupWidget()) return;
            Message m;
            m.kind = MsgKind::MenuSelect;
            m.wParam = 0;
            // The message on opening also has wParam 0; these flags and menuClosed tell the two
            // apart.
            m.flags = 0xFFFF;
            m.menuClosed = true;
            host_.Deliver(window_, m);
        });
    });
}

void QtMenus::Set(MenuRole role, const std::vector<MenuItem>& items) {
    // Comes before any menu is cleared or deleted, because Forget still needs the old actions.
    Forget(role);
    switch (role) {
    case MenuRole::Bar:
        bar_->clear();
        for (const MenuItem& item : items) MakeAction(nullptr, role, item);
        break;
    case MenuRole::Context:
        delete context_;
        context_ = new QMenu;
        Fill(context_, role, items);
        WatchTopMenu(context_);
        break;
    case MenuRole::System:
        delete system_;
        system_ = new QMenu;
        Fill(system_, role, items);
        WatchTopMenu(system_);
        // The button is made on the first call and kept; later calls just give it the new menu.
        // setMenu does not take ownership, so system_ is still deleted by this class.
        if (!systemButton_) systemButton_ = MakeSystemButton(bar_);
        systemButton_->setMenu(system_);
        break;
    }
}

// Visits every live action stored under the id. An unknown id does nothing, and entries whose
// action has been destroyed are skipped.
template <class Fn>
void QtMenus::ForEachAction(int id, Fn fn) {
    auto [from, to] = actions_.equal_range(id);
    for (auto it = from; it != to; ++it)
        if (QAction* a = it->second.data()) fn(a);
}

void QtMenus::SetCaption(int id, const std::string& caption) {
    ForEachAction(id, [&caption](QAction* a) { a->setText(FromAnsi(caption)); });
}

void QtMenus::Enable(int id, bool on) {
    ForEachAction(id, [on](QAction* a) { a->setEnabled(on); });
}

void QtMenus::Check(int id, bool on) {
    ForEachAction(id, [on](QAction* a) {
        // Pop-ups and separators can share the id space with items but never get a tick.
        if (a->menu() || a->isSeparator()) return;
        // Only a ticked item is checkable: the others keep no tick box.
        if (on) a->setCheckable(true);
        a->setChecked(on);
        if (!on) a->setCheckable(false);
    });
}

void QtMenus::TrackContext(QPoint screen) {
    // Blocks in an event loop of its own until the menu closes. The returned action is not needed,
    // as a choice is reported through Send.
    if (context_) context_->exec(screen);
}

// Lists depth first, a pop-up directly before its contents. The reachable flag concerns the
// pop-ups above an item, not the item: a disabled pop-up at the top is itself reachable but not
// enabled, and everything below it is unreachable.
void QtMenus::Walk(const QList<QAction*>& actions, MenuRole role, bool inPopup, const std::string& popup,
                   bool reachable, std::vector<ShownMenuItem>& out) const {
    for (QAction* a : actions) {
        ShownMenuItem s;
        s.role = role;
        s.kind = a->isSeparator() ? MenuKind::Separator : a->menu() ? MenuKind::Popup : MenuKind::Item;
        s.id = IdOf(a);
        s.caption = s.kind == MenuKind::Separator ? "-" : AnsiText(a->text());
        s.enabled = a->isEnabled();
        // Both are tested, matching Check, which makes an action checkable just while it is
        // ticked.
        s.checked = a->isCheckable() && a->isChecked();
        s.columnBreak = a->property(BreakProperty).toBool();
        s.inPopup = inPopup;
        s.popupCaption = popup;
        s.reachable = reachable;
        out.push_back(s);
        if (QMenu* sub = a->menu()) Walk(ItemsOf(sub), role, true, s.caption, reachable && s.enabled, out);
    }
}

std::vector<ShownMenuItem> QtMenus::Shown() const {
    std::vector<ShownMenuItem> out;
    Walk(bar_->actions(), MenuRole::Bar, false, "", true, out);
    // Context and system menus hang below no action that could name them, so their items start as
    // pop-up contents under a fixed caption. A menu that has not been set adds nothing.
    if (context_) Walk(ItemsOf(context_), MenuRole::Context, true, "Kontextmen\xFC", true, out);
    if (system_) Walk(ItemsOf(system_), MenuRole::System, true, "Systemmen\xFC", true, out);
    return out;
}

}  // namespace vrk
