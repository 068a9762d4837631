#include "platform/qt/qt_dialog.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>

#include "platform/dialog_rules.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text.h"

namespace vrk {
namespace {

// Keeps the procedure's own changes from being reported back to it.
struct Quiet {
    explicit Quiet(int& n) : n_(n) { ++n_; }
    ~Quiet() { --n_; }
    int& n_;
};

// A drop-down combo box's rectangle includes its dropped list; the field
// itself keeps its natural height.
class DropCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;
    void showPopup() override {
        if (onDropDown) onDropDown();
        QComboBox::showPopup();
    }
};

void SetColourRoles(QWidget* w, const ControlSpec& desc, std::initializer_list<QPalette::ColorRole> fgRoles,
                    std::initializer_list<QPalette::ColorRole> bgRoles) {
    if (!desc.hasColours) return;
    QPalette pal = w->palette();
    for (auto role : fgRoles) pal.setColor(role, ToQColor(desc.fg));
    for (auto role : bgRoles) pal.setColor(role, ToQColor(desc.bg));
    w->setPalette(pal);
}

}  // namespace

QtDialog::QtDialog(QtHost& host, const DialogTemplate& tpl, DialogProc proc, bool modal)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      host_(host), proc_(std::move(proc)), modal_(modal), number_(tpl.number) {
    setModal(modal);
    setSizeGripEnabled(false);
    Build(tpl);
    host_.DialogOpened(this);
}

QtDialog::~QtDialog() { host_.DialogClosed(this); }

void QtDialog::Build(const DialogTemplate& tpl) {
    setWindowTitle(FromAnsi(tpl.title));
    setFont(host_.Fonts().Get(tpl.font));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(tpl.background));
    setPalette(pal);
    setAutoFillBackground(true);
    Move(tpl.rect);
    for (const ControlSpec& desc : tpl.controls) {
        Control c;
        c.desc = desc;
        c.widget = MakeControl(desc);
        controls_.push_back(c);
    }
    // Group boxes lie beneath the controls they frame; the radio buttons
    // in one group box exclude each other.
    for (const Control& c : controls_) {
        if (c.desc.cls == ControlClass::GroupBox) c.widget->lower();
        if (c.desc.cls == ControlClass::Radio) GroupFor(c.desc)->addButton(static_cast<QRadioButton*>(c.widget));
    }
}

QButtonGroup* QtDialog::GroupFor(const ControlSpec& radio) {
    std::vector<ControlSpec> descs;
    for (const Control& c : controls_) descs.push_back(c.desc);
    QButtonGroup*& group = radioGroups_[RadioGroupOf(descs, radio)];
    if (!group) {
        group = new QButtonGroup(this);
        group->setExclusive(true);
    }
    return group;
}

QWidget* QtDialog::MakeControl(const ControlSpec& desc) {
    const QString caption = FromAnsi(desc.caption);
    const int id = desc.id;
    QWidget* w = nullptr;
    QRect rect = ToQRect(desc.rect);
    switch (desc.cls) {
    case ControlClass::Static: {
        auto* s = new StaticControl(caption, desc.style, this);
        s->SetColours(desc.hasColours, ToQColor(desc.fg), ToQColor(desc.bg),
                      ToQColor(desc.hasBrush ? desc.brush : desc.bg));
        w = s;
        break;
    }
    case ControlClass::Button: {
        auto* b = new RaisedButton(caption, this);
        b->SetColours(desc.hasColours, ToQColor(desc.fg), ToQColor(desc.bg));
        b->setAutoDefault(true);
        if (desc.style & StyleDefault) b->setDefault(true);
        connect(b, &QPushButton::clicked, this, [this, id] { Notify(id, NotifyClicked); });
        w = b;
        break;
    }
    case ControlClass::CheckBox: {
        auto* b = new CheckBoxControl(caption, this);
        SetColourRoles(b, desc, {QPalette::WindowText}, {QPalette::Window});
        b->setAutoFillBackground(desc.hasColours);
        connect(b, &QCheckBox::clicked, this, [this, id] { Notify(id, NotifyClicked); });
        w = b;
        break;
    }
    case ControlClass::Radio: {
        auto* b = new RadioControl(caption, this);
        b->setAutoExclusive(false);
        SetColourRoles(b, desc, {QPalette::WindowText}, {QPalette::Window});
        b->setAutoFillBackground(desc.hasColours);
        connect(b, &QRadioButton::clicked, this, [this, id] { Notify(id, NotifyClicked); });
        w = b;
        break;
    }
    case ControlClass::GroupBox: {
        auto* g = new GroupBoxControl(caption, this);
        g->SetColours(desc.hasColours, ToQColor(desc.fg), ToQColor(desc.bg), ToQColor(desc.bg));
        w = g;
        break;
    }
    case ControlClass::Edit: {
        if (desc.style & StyleMultiline) {
            auto* e = new QPlainTextEdit(this);
            e->setPlainText(FromAnsiLines(desc.caption));
            e->setReadOnly(desc.style & StyleReadOnly);
            e->setTabChangesFocus(true);
            connect(e, &QPlainTextEdit::textChanged, this, [this, id] {
                if (!quiet_) Notify(id, NotifyEditChange);
            });
            w = e;
        } else {
            auto* e = new QLineEdit(caption, this);
            e->setReadOnly(desc.style & StyleReadOnly);
            if (desc.style & StylePassword) e->setEchoMode(QLineEdit::Password);
            connect(e, &QLineEdit::textEdited, this, [this, id] { Notify(id, NotifyEditChange); });
            w = e;
        }
        SetColourRoles(w, desc, {QPalette::Text}, {QPalette::Base});
        break;
    }
    case ControlClass::ListBox: {
        auto* l = new QListWidget(this);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy((desc.style & StyleVScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        SetColourRoles(l, desc, {QPalette::Text}, {QPalette::Base});
        // The selection counts, not the current row: the focus alone makes
        // the first row current without selecting it.
        connect(l, &QListWidget::itemSelectionChanged, this, [this, id] {
            if (!quiet_) Notify(id, NotifySelChange);
        });
        connect(l, &QListWidget::itemDoubleClicked, this, [this, id] { Notify(id, NotifyDblClick); });
        w = l;
        break;
    }
    case ControlClass::ComboBox: {
        auto* c = new DropCombo(this);
        c->setEditable(desc.style & StyleEditable);
        if (c->isEditable()) {
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setEditText(caption);  // the field starts with the caption
            connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, id] { Notify(id, NotifyEditChange); });
        }
        c->onDropDown = [this, id] { Notify(id, NotifyDropDown); };
        SetColourRoles(c, desc, {QPalette::Text, QPalette::ButtonText}, {QPalette::Base, QPalette::Button});
        connect(c, &QComboBox::activated, this, [this, id](int) { Notify(id, NotifySelChange); });
        if (desc.hasFont) c->setFont(host_.Fonts().Get(desc.font));
        const int field = std::min(rect.height(), c->sizeHint().height());
        const int itemHeight = std::max(1, c->fontMetrics().height() + 2);
        c->setMaxVisibleItems(std::max(1, (rect.height() - field) / itemHeight));
        rect.setHeight(field);
        w = c;
        break;
    }
    case ControlClass::Picture: {
        auto draw = [this, id](Canvas& canvas) {
            DialogEvent e;
            e.kind = DialogEventKind::DrawItem;
            e.id = id;
            e.canvas = &canvas;
            Deliver(e);
        };
        std::function<void()> click;
        if (desc.style & StyleClickable) click = [this, id] { Notify(id, NotifyClicked); };
        w = new PictureControl(host_.Fonts(), draw, click, this);
        break;
    }
    }
    if (desc.hasFont) w->setFont(host_.Fonts().Get(desc.font));
    w->setGeometry(rect);
    if (desc.style & StyleDisabled) w->setEnabled(false);
    if (desc.style & StyleHidden) w->hide();
    return w;
}

QtDialog::Control* QtDialog::Find(int id) {
    for (Control& c : controls_)
        if (c.desc.id == id) return &c;
    return nullptr;
}

const QtDialog::Control* QtDialog::Find(int id) const {
    for (const Control& c : controls_)
        if (c.desc.id == id) return &c;
    return nullptr;
}

void QtDialog::Deliver(const DialogEvent& e) {
    if (modal_ && ended_) return;
    if (proc_) proc_(*this, e);
}

void QtDialog::Notify(int id, int code) {
    if (quiet_) return;
    DialogEvent e;
    e.kind = DialogEventKind::Command;
    e.id = id;
    e.notify = code;
    Deliver(e);
}

void QtDialog::DeliverInit() {
    DialogEvent e;
    e.kind = DialogEventKind::Init;
    Deliver(e);
}

void QtDialog::SetText(int id, const std::string& text) {
    Control* c = Find(id);
    if (!c) return;
    Quiet q(quiet_);
    const QString s = FromAnsi(text);
    if (auto* st = dynamic_cast<StaticControl*>(c->widget)) {
        st->SetText(s);
    } else if (auto* b = qobject_cast<QAbstractButton*>(c->widget)) {
        b->setText(s);
    } else if (auto* e = qobject_cast<QLineEdit*>(c->widget)) {
        e->setText(s);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(c->widget)) {
        m->setPlainText(FromAnsiLines(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(c->widget)) {
        if (combo->isEditable())
            combo->setEditText(s);
        else if (int i = combo->findText(s, Qt::MatchExactly); i >= 0)
            combo->setCurrentIndex(i);
    }
    c->desc.caption = text;
}

std::string QtDialog::GetText(int id) const {
    const Control* c = Find(id);
    if (!c) return {};
    QString s;
    if (auto* st = dynamic_cast<const StaticControl*>(c->widget)) {
        s = st->Text();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(c->widget)) {
        s = b->text();
    } else if (auto* e = qobject_cast<const QLineEdit*>(c->widget)) {
        s = e->text();
    } else if (auto* m = qobject_cast<const QPlainTextEdit*>(c->widget)) {
        return ToAnsiLines(m->toPlainText());
    } else if (auto* combo = qobject_cast<const QComboBox*>(c->widget)) {
        s = combo->currentText();
    } else if (auto* list = qobject_cast<const QListWidget*>(c->widget)) {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        if (!selected.isEmpty()) s = selected.first()->text();
    } else {
        return c->desc.caption;
    }
    std::string out;
    ToAnsi(s, out);
    return out;
}

void QtDialog::SetCheck(int id, bool on) {
    Control* c = Find(id);
    if (!c) return;
    auto* b = qobject_cast<QAbstractButton*>(c->widget);
    if (!b || !b->isCheckable()) return;
    Quiet q(quiet_);
    QButtonGroup* group = b->group();
    if (group && !on) group->setExclusive(false);
    b->setChecked(on);
    if (group && !on) group->setExclusive(true);
}

bool QtDialog::GetCheck(int id) const {
    const Control* c = Find(id);
    auto* b = c ? qobject_cast<const QAbstractButton*>(c->widget) : nullptr;
    return b && b->isCheckable() && b->isChecked();
}

void QtDialog::Enable(int id, bool on) {
    if (Control* c = Find(id)) c->widget->setEnabled(on);
}

bool QtDialog::IsEnabled(int id) const {
    const Control* c = Find(id);
    return c && c->widget->isEnabled();
}

void QtDialog::Show(int id, bool on) {
    if (Control* c = Find(id)) c->widget->setVisible(on);
}

bool QtDialog::IsVisible(int id) const {
    const Control* c = Find(id);
    return c && !c->widget->isHidden();
}

void QtDialog::SetFocus(int id) {
    if (Control* c = Find(id)) c->widget->setFocus(Qt::OtherFocusReason);
}

void QtDialog::Redraw(int id) {
    if (Control* c = Find(id)) c->widget->update();
}

void QtDialog::ClearItems(int id) {
    Control* c = Find(id);
    if (!c) return;
    Quiet q(quiet_);
    c->items.clear();
    if (auto* list = qobject_cast<QListWidget*>(c->widget)) {
        list->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(c->widget)) {
        combo->clear();
        if (combo->isEditable()) combo->clearEditText();  // the field goes with the items
    }
}

void QtDialog::AddItem(int id, const std::string& text) {
    Control* c = Find(id);
    if (!c) return;
    Quiet q(quiet_);
    const QString s = FromAnsi(text);
    const bool sorted = c->desc.style & StyleSorted;
    // The program's own copy of the items gives the place, in its order.
    const int pos = sorted ? SortedInsertPosition(c->items, text) : static_cast<int>(c->items.size());
    if (auto* list = qobject_cast<QListWidget*>(c->widget)) {
        c->items.insert(c->items.begin() + pos, text);
        list->insertItem(pos, s);
    } else if (auto* combo = qobject_cast<QComboBox*>(c->widget)) {
        c->items.insert(c->items.begin() + pos, text);
        const int current = combo->currentIndex();
        const QString field = combo->currentText();
        combo->insertItem(pos, s);
        // A new item does not select itself; the selection stays where it
        // was, and an editable field keeps its text.
        combo->setCurrentIndex(current < 0 ? -1 : (pos <= current ? current + 1 : current));
        if (combo->isEditable() && combo->currentText() != field) combo->setEditText(field);
    }
}

int QtDialog::ItemCount(int id) const {
    const Control* c = Find(id);
    return c ? static_cast<int>(c->items.size()) : 0;
}

bool QtDialog::ItemText(int id, int index, std::string& text) const {
    text.clear();
    const Control* c = Find(id);
    if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return false;
    text = c->items[static_cast<std::size_t>(index)];
    return true;
}

int QtDialog::GetSelection(int id) const {
    const Control* c = Find(id);
    if (!c) return -1;
    if (auto* list = qobject_cast<const QListWidget*>(c->widget)) {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.first());
    }
    if (auto* combo = qobject_cast<const QComboBox*>(c->widget)) return combo->currentIndex();
    return -1;
}

void QtDialog::SetSelection(int id, int index) {
    Control* c = Find(id);
    if (!c) return;
    Quiet q(quiet_);
    if (auto* list = qobject_cast<QListWidget*>(c->widget)) {
        if (index < 0 || index >= list->count()) {
            list->setCurrentRow(-1);
            list->clearSelection();
        } else {
            list->setCurrentRow(index);
            list->scrollToItem(list->item(index));
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(c->widget)) {
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    }
}

void QtDialog::SetTitle(const std::string& title) { setWindowTitle(FromAnsi(title)); }

void QtDialog::Move(const Rect& r) {
    setFixedSize(std::max(1, r.Width()), std::max(1, r.Height()));
    move(r.left, r.top);
}

void QtDialog::SetTimer(int id, int ms) {
    if (host_.Scripted()) {
        virtualTimers_[id] = ms;
        return;
    }
    auto& timer = timers_[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, this, [this, id] { DeliverTimer(id); });
    }
    timer->start(std::max(1, ms));
}

void QtDialog::KillTimer(int id) {
    virtualTimers_.erase(id);
    timers_.erase(id);
}

bool QtDialog::HasTimer(int id) const { return virtualTimers_.count(id) || timers_.count(id); }

int QtDialog::TimerInterval(int id) const {
    if (auto it = virtualTimers_.find(id); it != virtualTimers_.end()) return it->second;
    if (auto it = timers_.find(id); it != timers_.end()) return it->second->interval();
    return 0;
}

void QtDialog::DeliverTimer(int id) {
    DialogEvent e;
    e.kind = DialogEventKind::Timer;
    e.id = id;
    Deliver(e);
}

void QtDialog::End(int result) {
    if (ended_) return;
    ended_ = true;
    result_ = result;
    timers_.clear();
    virtualTimers_.clear();
    if (!modal_) return;
    if (onEnd) onEnd();
    done(result);
}

void QtDialog::reject() { UserCancel(); }

void QtDialog::UserCancel() {
    if (ended_) return;
    DialogEvent e;
    e.kind = DialogEventKind::Command;
    e.id = IdCancel;
    e.notify = NotifyClicked;
    Deliver(e);
}

void QtDialog::closeEvent(QCloseEvent* e) {
    if (ended_) {
        e->accept();
        return;
    }
    // The close box is the cancel command; the procedure decides.
    e->ignore();
    UserCancel();
}

void QtDialog::keyPressEvent(QKeyEvent* e) {
    // As in the old dialogs, a button's access letter works without Alt
    // when the focus is not in a control that takes the letter itself.
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!mods && e->text().size() == 1 && e->text()[0].isLetterOrNumber()) {
        const QChar letter = e->text()[0].toLower();
        for (Control& c : controls_) {
            auto* b = qobject_cast<QAbstractButton*>(c.widget);
            if (b && b->isEnabled() && !b->isHidden() && AccessLetter(b->text()) == letter) {
                b->setFocus(Qt::ShortcutFocusReason);
                b->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(e);
}

}  // namespace vrk
