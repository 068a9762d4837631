// The menus of one main window on Qt: the menu bar with its pop-ups, the
// context menu, and the program's own system menu behind a control-menu
// button at the left end of the menu bar. Every item keeps its id; the
// widgets themselves are what the script dump reads back.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <vector>

#include "platform/menu.h"
#include "platform/message.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;

namespace vrk {

class QtHost;
using WindowId = int;

class QtMenus : public QObject {
public:
    QtMenus(QtHost& host, WindowId window, QMenuBar* bar);
    ~QtMenus() override;

    void Set(MenuRole role, const std::vector<MenuItem>& items);
    void SetCaption(int id, const std::string& caption);
    void Enable(int id, bool on);
    void Check(int id, bool on);
    void TrackContext(QPoint screen);
    std::vector<ShownMenuItem> Shown() const;

private:
    void Fill(QMenu* menu, MenuRole role, const std::vector<MenuItem>& items);
    void FillColumns(QMenu* menu, MenuRole role, const std::vector<MenuItem>& items);
    void Walk(const QList<QAction*>& actions, MenuRole role, bool inPopup, const std::string& popup,
              bool reachable, std::vector<ShownMenuItem>& out) const;
    QList<QAction*> ItemsOf(const QMenu* menu) const;
    QAction* MakeAction(QMenu* menu, MenuRole role, const MenuItem& item);
    void WatchTopMenu(QMenu* menu);
    void Send(const Message& m);
    void Forget(MenuRole role);
    template <class Fn>
    void ForEachAction(int id, Fn fn);

    QtHost& host_;
    WindowId window_;
    QMenuBar* bar_;
    QToolButton* systemButton_ = nullptr;
    QMenu* context_ = nullptr;
    QMenu* system_ = nullptr;
    // Every action by id (the pop-ups by theirs) and the role it belongs to.
    std::multimap<int, QPointer<QAction>> actions_;
    std::map<QAction*, MenuRole> roles_;
    // Pop-ups laid out in columns: their items in order (the menu itself
    // holds one widget with the columns).
    struct Columns {
        MenuRole role;
        QList<QAction*> items;
    };
    std::map<const QMenu*, Columns> columnItems_;
};

}  // namespace vrk
