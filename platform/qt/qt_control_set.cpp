/*
 * Turns a table of ControlSpec records into live Qt widgets and lets the owner work them by id.
 * Build makes the widgets and then settles stacking and radio groups; after that the accessors
 * look a control up through Find and branch on the kind of its widget. User actions travel the
 * other way, from Qt signals through Notify to the owner's callback. Methods that change text,
 * checks, items or selection hold a Quiet, which mutes Notify while they run. List and combo items
 * are kept twice, in the widget and in Control::items, and the two must stay in step.
 */
#include "platform/qt/qt_control_set.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPainter>
#include <QRadioButton>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/dialog_rules.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_text.h"

namespace vrk {
namespace {

// Keeps the procedure's own changes from being reported back to it.
struct Quiet {
    // Counts instead of setting a flag, so that nested scopes work: the inner one takes the count
    // from 2 back to 1 and reports stay muted until the outer one ends.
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
        // Runs before the list opens, so items the owner adds in answer to the notification are
        // already there when it shows.
        if (onDropDown) onDropDown();
        QComboBox::showPopup();
    }
};

// The items of a combo box drawn by the program: each in its own colour,
// two pixels from the left, on white; the highlighted one on black.
class ColouredItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool lit = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
        p->fillRect(option.rect, lit ? Qt::black : Qt::white);
        const QVariant fg = index.data(Qt::ForegroundRole);
        p->setPen(fg.isValid() ? fg.value<QBrush>().color() : QColor(Qt::black));
        p->setFont(option.font);
        p->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data(Qt::DisplayRole).toString());
    }
};

// The closed field of such a combo box shows the selected item's colour.
void ShowItemColour(QComboBox* c) {
    // With nothing selected the index is -1, the data is invalid and the colour falls back to
    // black.
    const QVariant fg = c->itemData(c->currentIndex(), Qt::ForegroundRole);
    QPalette pal = c->palette();
    const QColor colour = fg.isValid() ? fg.value<QBrush>().color() : QColor(Qt::black);
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::ButtonText, colour);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Button, Qt::white);
    c->setPalette(pal);
}

// Leaves the palette of the style alone when the spec has no colours. Setting a role without
// naming a group changes the active, inactive and disabled groups alike, so these colours also
// hold while the control is disabled.
void SetColourRoles(QWidget* w, const ControlSpec& desc, std::initializer_list<QPalette::ColorRole> fgRoles,
                    std::initializer_list<QPalette::ColorRole> bgRoles) {
    if (!desc.hasColours) return;
    QPalette pal = w->palette();
    for (auto role : fgRoles) pal.setColor(role, ToQColor(desc.fg));
    for (auto role : bgRoles) pal.setColor(role, ToQColor(desc.bg));
    w->setPalette(pal);
}

// A check box or radio button: its caption in the control's colour, grey
// while it is disabled, on the ground of the dialog around it (the style
// fills a button's ground with the button colour, not the window's).
void SetToggleColours(QAbstractButton* b, const ControlSpec& desc) {
    if (!desc.hasColours) return;
    QPalette pal = b->palette();
    // The groups are named one by one because a setColor without a group would also overwrite the
    // grey meant for the disabled state.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::WindowText, ToQColor(desc.fg));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    for (auto role : {QPalette::Window, QPalette::Button}) pal.setColor(role, ToQColor(desc.bg));
    b->setPalette(pal);
    b->setAutoFillBackground(true);
}

// Key presses and releases whose virtual-key code reads as a letter
// never reach the field.
class LetterKeyFilter final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(e);
            const int code = VirtualKeyOfEvent(k->key(), k->modifiers(), k->text());
            // Returning true ends the event here, before the field sees it.
            if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) return true;
        }
        return QObject::eventFilter(watched, e);
    }
};

}  // namespace

QtControlSet::QtControlSet(FontCache& fonts, QWidget* parent, NotifyFn notify, DrawFn draw)
    : fonts_(fonts), parent_(parent), notify_(std::move(notify)), draw_(std::move(draw)) {}

QtControlSet::~QtControlSet() {
    // The parent may have deleted its children already; the QPointer is null then and the delete
    // does nothing. Widgets that are still alive must go now, because their signal handlers hold a
    // pointer to this set.
    for (Control& c : controls_) delete c.widget.data();
}

void QtControlSet::Build(const std::vector<ControlSpec>& descs) {
    // A further call to Build adds to the controls that exist, so the second pass starts at the
    // first new one.
    const std::size_t first = controls_.size();
    for (const ControlSpec& desc : descs) {
        Control c;
        c.desc = desc;
        c.widget = MakeWidget(desc);
        controls_.push_back(c);
    }
    // This waits until all the new controls are in controls_, because GroupFor works out a radio
    // button's group from the whole list, and a group box has to sink beneath widgets that may
    // have been created before it.
    for (std::size_t i = first; i < controls_.size(); ++i) {
        const Control& c = controls_[i];
        if (c.desc.cls == ControlClass::GroupBox) c.widget->lower();
        if (c.desc.cls == ControlClass::Radio) GroupFor(c.desc)->addButton(static_cast<QRadioButton*>(c.widget.data()));
    }
}

QButtonGroup* QtControlSet::GroupFor(const ControlSpec& radio) {
    std::vector<ControlSpec> descs;
    for (const Control& c : controls_) descs.push_back(c.desc);
    // A reference into the map: the first radio button of a group box creates a null entry, which
    // is filled in below, and later ones find the same group. The parent owns the group object.
    QButtonGroup*& group = radioGroups_[RadioGroupOf(descs, radio)];
    if (!group) {
        group = new QButtonGroup(parent_);
        group->setExclusive(true);
    }
    return group;
}

void QtControlSet::Notify(int id, int code) {
    // Qt runs these handlers inside the setter that set them off, so the count is still above zero
    // when a change made by the program arrives here.
    if (quiet_ || !notify_) return;
    notify_(id, code);
}

// Creates and wires one widget, then applies font, place and state in common. The handlers capture
// the id by value, not desc, which is a reference to the caller's record and may be gone when a
// signal fires.
QWidget* QtControlSet::MakeWidget(const ControlSpec& desc) {
    const QString caption = FromAnsi(desc.caption);
    const int id = desc.id;
    QWidget* w = nullptr;
    QWidget* parent = parent_;
    switch (desc.cls) {
    case ControlClass::Static: {
        auto* s = new StaticControl(caption, desc.style, parent);
        // Without a brush of its own the control gets the background colour as its brush.
        // StaticControl then finds the two equal and skips the separate ground behind the text.
        s->SetColours(desc.hasColours, ToQColor(desc.fg), ToQColor(desc.bg),
                      ToQColor(desc.hasBrush ? desc.brush : desc.bg));
        w = s;
        break;
    }
    case ControlClass::Button: {
        if (desc.style & StyleOwnerDraw) {
            auto* b = new OwnerDrawButton(
                fonts_, [this, id](Canvas& canvas, bool pressed) { if (draw_) draw_(id, canvas, pressed); }, parent);
            b->setText(caption);
            QObject::connect(b, &QAbstractButton::clicked, parent, [this, id] { Notify(id, NotifyClicked); });
            w = b;
            break;
        }
        auto* b = new RaisedButton(caption, parent);
        b->SetColours(desc.hasColours, ToQColor(desc.fg), ToQColor(desc.bg));
        // In a dialog, an auto-default button becomes the default while it has the focus, and
        // RaisedButton then draws its thicker outline.
        b->setAutoDefault(true);
        if (desc.style & StyleDefault) b->setDefault(true);
        QObject::connect(b, &QPushButton::clicked, parent, [this, id] { Notify(id, NotifyClicked); });
        w = b;
        break;
    }
    case ControlClass::CheckBox: {
        auto* b = new CheckBoxControl(caption, parent);
        SetToggleColours(b, desc);
        // The clicked signal comes from the user's action and not from setChecked, so SetCheck
        // does not set it off.
        QObject::connect(b, &QCheckBox::clicked, parent, [this, id] { Notify(id, NotifyClicked); });
        w = b;
        break;
    }
    case ControlClass::Radio: {
        auto* b = new RadioControl(caption, parent);
        // Qt would otherwise make all radio buttons under one parent exclude each other, across
        // group boxes. Exclusion is left to the button groups that Build assigns.
        b->setAutoExclusive(false);
        SetToggleColours(b, desc);
        QObject::connect(b, &QRadioButton::clicked, parent, [this, id] { Notify(id, NotifyClicked); });
        w = b;
        break;
    }
    case ControlClass::GroupBox: {
        auto* g = new GroupBoxControl(caption, parent);
        g->SetColours(desc.hasColours, ToQColor(desc.fg), ToQColor(desc.bg), ToQColor(desc.bg));
        w = g;
        break;
    }
    case ControlClass::Edit: {
        if (desc.style & StyleMultiline) {
            auto* e = new QPlainTextEdit(parent);
            // The text goes in before the signal is connected. Unlike textEdited of the
            // single-line field, textChanged also fires for changes made by the program, so
            // connecting first would report the initial text.
            e->setPlainText(FromAnsiLines(desc.caption));
            e->setReadOnly(desc.style & StyleReadOnly);
            if (desc.style & StyleHScroll) e->setLineWrapMode(QPlainTextEdit::NoWrap);
            e->setTabChangesFocus(true);
            QObject::connect(e, &QPlainTextEdit::textChanged, parent, [this, id] { Notify(id, NotifyEditChange); });
            w = e;
        } else {
            auto* e = new QLineEdit(caption, parent);
            e->setReadOnly(desc.style & StyleReadOnly);
            // Text already in the field is cut to the limit too: with maxChars 5 the caption
            // "ABCDEFG" becomes "ABCDE". Zero or less leaves Qt's own limit in place.
            if (desc.maxChars > 0) e->setMaxLength(desc.maxChars);
            // The field is the filter's parent, so the filter is deleted along with it.
            if (desc.style & StyleNoLetterKeys) e->installEventFilter(new LetterKeyFilter(e));
            if (desc.style & StylePassword) e->setEchoMode(QLineEdit::Password);
            QObject::connect(e, &QLineEdit::textEdited, parent, [this, id] { Notify(id, NotifyEditChange); });
            w = e;
        }
        SetColourRoles(w, desc, {QPalette::Text}, {QPalette::Base});
        break;
    }
    case ControlClass::ListBox: {
        auto* l = new QListWidget(parent);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy((desc.style & StyleVScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        SetColourRoles(l, desc, {QPalette::Text}, {QPalette::Base});
        // The selection counts, not the current row: the focus alone makes
        // the first row current without selecting it.
        QObject::connect(l, &QListWidget::itemSelectionChanged, parent, [this, id] { Notify(id, NotifySelChange); });
        QObject::connect(l, &QListWidget::itemDoubleClicked, parent, [this, id] { Notify(id, NotifyDblClick); });
        w = l;
        break;
    }
    case ControlClass::ComboBox: {
        auto* c = new DropCombo(parent);
        c->setEditable(desc.style & StyleEditable);
        if (c->isEditable()) {
            // Otherwise Enter in the field would add an item to the widget that Control::items
            // knows nothing about, and the positions in the two would drift apart.
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setEditText(caption);  // the field starts with the caption
            QObject::connect(c->lineEdit(), &QLineEdit::textEdited, parent,
                             [this, id] { Notify(id, NotifyEditChange); });
        }
        c->onDropDown = [this, id] { Notify(id, NotifyDropDown); };
        SetColourRoles(c, desc, {QPalette::Text, QPalette::ButtonText}, {QPalette::Base, QPalette::Button});
        // Fires when the user picks an item, even the one already selected, and not when the
        // program sets the index.
        QObject::connect(c, &QComboBox::activated, parent, [this, id](int) { Notify(id, NotifySelChange); });
        if (!desc.itemColours.empty()) {
            c->setItemDelegate(new ColouredItemDelegate(c));
            // This signal covers changes by the program as well as by the user, so the field's
            // colour follows SetSelection and AddItem too.
            QObject::connect(c, &QComboBox::currentIndexChanged, c, [c](int) { ShowItemColour(c); });
        }
        w = c;
        break;
    }
    case ControlClass::Picture: {
        auto draw = [this, id](Canvas& canvas, bool pressed) {
            if (draw_) draw_(id, canvas, pressed);
        };
        // Stays empty unless the picture is clickable; PictureControl tests it before calling.
        std::function<void()> click;
        if (desc.style & StyleClickable) click = [this, id] { Notify(id, NotifyClicked); };
        w = new PictureControl(fonts_, draw, click, parent);
        break;
    }
    }
    // The font must be set before Place, which measures a combo box by its size hint and font.
    if (desc.hasFont) w->setFont(fonts_.Get(desc.font));
    Place(w, desc, desc.rect);
    if (desc.style & StyleDisabled) w->setEnabled(false);
    // Shown also when the parent is on the screen already.
    w->setVisible(!(desc.style & StyleHidden));
    return w;
}

// Sets the geometry, splitting a combo box's rectangle into field and list. With a height of 120,
// a natural field height of 24 and a font height of 16, a row takes 18 pixels, the list shows (120
// - 24) / 18 = 5 rows and the widget becomes 24 high. A rectangle no taller than the field still
// gives one row.
void QtControlSet::Place(QWidget* w, const ControlSpec& desc, const Rect& r) {
    QRect rect = ToQRect(r);
    if (auto* c = qobject_cast<QComboBox*>(w); c && desc.cls == ControlClass::ComboBox) {
        // The rectangle holds the field and the dropped list below it.
        const int field = std::min(rect.height(), c->sizeHint().height());
        const int itemHeight = std::max(1, c->fontMetrics().height() + 2);
        c->setMaxVisibleItems(std::max(1, (rect.height() - field) / itemHeight));
        rect.setHeight(field);
    }
    w->setGeometry(rect);
}

// Returns the first control with the id whose widget still exists, so callers may use the widget
// without testing it. When ids repeat, the later controls cannot be reached this way. The pointer
// leads into controls_ and does not outlast a Build that makes the vector grow.
QtControlSet::Control* QtControlSet::Find(int id) {
    for (Control& c : controls_)
        if (c.desc.id == id && c.widget) return &c;
    return nullptr;
}

const QtControlSet::Control* QtControlSet::Find(int id) const {
    for (const Control& c : controls_)
        if (c.desc.id == id && c.widget) return &c;
    return nullptr;
}

QWidget* QtControlSet::Widget(int id) const {
    const Control* c = Find(id);
    return c ? c->widget.data() : nullptr;
}

int QtControlSet::ControlAt(const QPoint& global) const {
    // The controls are the parent's children and show only inside it;
    // later ones lie above earlier ones.
    const QPoint at = parent_->mapFromGlobal(global);
    if (!parent_->rect().contains(at)) return 0;
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        const QWidget* w = it->widget;
        // geometry() is in the parent's coordinates, as the mapped point is. Disabled controls
        // count as hits; hidden ones do not.
        if (w && w->isVisible() && w->geometry().contains(at)) return it->desc.id;
    }
    return 0;
}

void QtControlSet::SetText(int id, const std::string& text) {
    Control* c = Find(id);
    if (!c) return;
    Quiet q(quiet_);
    const QString s = FromAnsi(text);
    QWidget* w = c->widget;
    // This branch takes group boxes as well, since GroupBoxControl derives from StaticControl.
    if (auto* st = dynamic_cast<StaticControl*>(w)) {
        st->SetText(s);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(s);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(s);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(FromAnsiLines(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // An editable box takes any text. A fixed one can only select an item that matches
        // exactly, and without a match its selection stays as it was.
        if (combo->isEditable())
            combo->setEditText(s);
        else if (int i = combo->findText(s, Qt::MatchExactly); i >= 0)
            combo->setCurrentIndex(i);
    }
    // Recorded for every class; for those without text of their own, such as pictures, this is
    // what GetText returns.
    c->desc.caption = text;
}

// Reads the live text from the widget, so what the user typed is included. A list box gives its
// selected item, or an empty string when nothing is selected. An unknown id gives an empty string
// too.
std::string QtControlSet::GetText(int id) const {
    const Control* c = Find(id);
    if (!c) return {};
    const QWidget* w = c->widget;
    QString s;
    if (auto* st = dynamic_cast<const StaticControl*>(w)) {
        s = st->Text();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        s = b->text();
    } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        s = e->text();
    } else if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) {
        return ToAnsiLines(m->toPlainText());
    } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        s = combo->currentText();
    } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        if (!selected.isEmpty()) s = selected.first()->text();
    } else {
        return c->desc.caption;
    }
    std::string out;
    ToAnsi(s, out);
    return out;
}

void QtControlSet::SetCheck(int id, bool on) {
    Control* c = Find(id);
    if (!c) return;
    auto* b = qobject_cast<QAbstractButton*>(c->widget);
    if (!b || !b->isCheckable()) return;
    Quiet q(quiet_);
    QButtonGroup* group = b->group();
    // An exclusive group refuses to uncheck its checked button, so the rule is lifted for the
    // moment. When checking, it stays in force and clears the other buttons of the group.
    if (group && !on) group->setExclusive(false);
    b->setChecked(on);
    if (group && !on) group->setExclusive(true);
}

bool QtControlSet::GetCheck(int id) const {
    const Control* c = Find(id);
    auto* b = c ? qobject_cast<const QAbstractButton*>(c->widget) : nullptr;
    return b && b->isCheckable() && b->isChecked();
}

void QtControlSet::Enable(int id, bool on) {
    if (Control* c = Find(id)) c->widget->setEnabled(on);
}

bool QtControlSet::IsEnabled(int id) const {
    const Control* c = Find(id);
    return c && c->widget->isEnabled();
}

void QtControlSet::Show(int id, bool on) {
    if (Control* c = Find(id)) c->widget->setVisible(on);
}

bool QtControlSet::IsVisible(int id) const {
    const Control* c = Find(id);
    // isHidden reads the control's own state, so a control counts as visible while its dialog is
    // not yet on the screen. ControlAt uses isVisible instead, which needs the parents shown as
    // well.
    return c && !c->widget->isHidden();
}

void QtControlSet::SetFocus(int id) {
    Control* c = Find(id);
    if (!c) return;
    c->widget->setFocus(Qt::OtherFocusReason);
    // A field given the focus has its text selected, as the dialog
    // manager does, so that typing replaces it.
    if (auto* e = qobject_cast<QLineEdit*>(c->widget.data())) e->selectAll();
}

void QtControlSet::Redraw(int id) {
    // Only schedules a repaint; the drawing callback runs later from the event loop, and several
    // requests may end in one paint.
    if (Control* c = Find(id)) c->widget->update();
}

bool QtControlSet::IsPressed(int id) const {
    const Control* c = Find(id);
    if (!c) return false;
    if (auto* b = qobject_cast<const QAbstractButton*>(c->widget)) return b->isDown();
    // A picture is not a Qt button and keeps its own pressed flag.
    if (auto* p = dynamic_cast<const PictureControl*>(c->widget.data())) return p->Pressed();
    return false;
}

void QtControlSet::MoveControl(int id, const Rect& rect) {
    Control* c = Find(id);
    if (!c) return;
    // Keeps the full rectangle, dropped list included; the geometry of a combo box's widget holds
    // the field alone.
    c->desc.rect = rect;
    Place(c->widget, c->desc, rect);
}

void QtControlSet::ClearItems(int id) {
    Control* c = Find(id);
    if (!c) return;
    Quiet q(quiet_);
    // The copy and the widget are emptied together, because AddItem takes its insert position from
    // the copy.
    c->items.clear();
    if (auto* list = qobject_cast<QListWidget*>(c->widget)) {
        list->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(c->widget)) {
        combo->clear();
        if (combo->isEditable()) combo->clearEditText();  // the field goes with the items
    }
}

void QtControlSet::AddItem(int id, const std::string& text) {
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
        // Saved before the insertion, since Qt selects the first item put into an empty combo box
        // by itself.
        const int current = combo->currentIndex();
        const QString field = combo->currentText();
        combo->insertItem(pos, s);
        // The colour is chosen by the position at which the item goes in. Past the end of the
        // table the item gets none and is drawn in black.
        if (pos < static_cast<int>(c->desc.itemColours.size()))
            combo->setItemData(pos, QBrush(ToQColor(c->desc.itemColours[static_cast<std::size_t>(pos)])),
                               Qt::ForegroundRole);
        // A new item does not select itself; the selection stays where it
        // was, and an editable field keeps its text.
        combo->setCurrentIndex(current < 0 ? -1 : (pos <= current ? current + 1 : current));
        if (combo->isEditable() && combo->currentText() != field) combo->setEditText(field);
    }
}

int QtControlSet::ItemCount(int id) const {
    const Control* c = Find(id);
    return c ? static_cast<int>(c->items.size()) : 0;
}

bool QtControlSet::ItemText(int id, int index, std::string& text) const {
    // Cleared first, so a failed call leaves an empty string and not the caller's old text.
    text.clear();
    const Control* c = Find(id);
    if (!c || index < 0 || index >= static_cast<int>(c->items.size())) return false;
    text = c->items[static_cast<std::size_t>(index)];
    return true;
}

int QtControlSet::GetSelection(int id) const {
    const Control* c = Find(id);
    if (!c) return -1;
    if (auto* list = qobject_cast<const QListWidget*>(c->widget)) {
        // Goes by the selection and not by currentRow, which may name a row that merely has the
        // focus.
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.first());
    }
    if (auto* combo = qobject_cast<const QComboBox*>(c->widget)) return combo->currentIndex();
    return -1;
}

void QtControlSet::SetSelection(int id, int index) {
    Control* c = Find(id);
    if (!c) return;
    Quiet q(quiet_);
    if (auto* list = qobject_cast<QListWidget*>(c->widget)) {
        // An index out of range, -1 included, means no selection; combo boxes follow the same rule
        // below.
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

}  // namespace vrk
