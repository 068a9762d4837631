// What a script does with the controls of a dialog or window, as a user
// would, and the controls' part of the script dump.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <array>
#include <cstdlib>

#include "platform/json.h"
#include "platform/qt/qt_control_set.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_text.h"

namespace vrk {
namespace {

// Ties a control class to two spellings, because the dump and the script references differ for
// some classes: a check box is "checkbox" in the dump but "check" in a reference such as
// "check:2".
struct ClassName {
    ControlClass cls;
    const char* dump;    // the class in the dump
    const char* script;  // the class in a "class:N" reference
};

// Both directions of the naming read this table. A class without a row is dumped as "?" and cannot
// be reached by a "class:N" reference, so a new control class needs a row here and a larger array
// size.
constexpr std::array<ClassName, 9> ClassNames{{
    {ControlClass::Static, "static", "static"},
    {ControlClass::Button, "button", "button"},
    {ControlClass::CheckBox, "checkbox", "check"},
    {ControlClass::Radio, "radio", "radio"},
    {ControlClass::GroupBox, "groupbox", "group"},
    {ControlClass::Edit, "edit", "edit"},
    {ControlClass::ListBox, "listbox", "list"},
    {ControlClass::ComboBox, "combobox", "combo"},
    {ControlClass::Picture, "picture", "picture"},
}};

const char* DumpName(ControlClass cls) {
    for (const ClassName& n : ClassNames)
        if (n.cls == cls) return n.dump;
    return "?";
}

// Accepts one to nine decimal digits and nothing else. The largest value is thus 999999999, which
// fits a 32-bit int, so atoi cannot overflow. A sign, a space or an empty string is refused, and n
// is then left as it was.
bool ParseCount(const std::string& s, int& n) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    n = std::atoi(s.c_str());
    return true;
}

}  // namespace

// Resolves a reference in one of three forms, tried in this order: a caption in quotes, "class:N",
// and a plain id. The quotes are tested first so that a caption with a colon in it is not taken
// for a class. Gives the control's id, or -1 with the reason in error.
int QtControlSet::FindControl(const std::string& ref, std::string& error) const {
    if (ref.size() >= 2 && ref.front() == '"' && ref.back() == '"') {
        std::string caption;
        // The script's text is UTF-8 while the controls' texts are ANSI, so it is converted before
        // the comparison.
        if (!Utf8ToAnsiText(ref.substr(1, ref.size() - 2), caption)) {
            error = "the caption holds a character the program cannot show";
            return -1;
        }
        // A control matches by its current text or by the caption in its description. The current
        // text of a StyleSecret control is left out, so that a script cannot find it by what was
        // typed in. The first match in the order of controls_ wins.
        for (const Control& c : controls_)
            if ((!(c.desc.style & StyleSecret) && GetText(c.desc.id) == caption) || c.desc.caption == caption)
                return c.desc.id;
        error = "no control with the caption " + ref;
        return -1;
    }
    if (const auto colon = ref.find(':'); colon != std::string::npos) {
        const std::string cls = ref.substr(0, colon);
        int n = 0;
        // N counts from 1, so "check:0" is refused.
        if (!ParseCount(ref.substr(colon + 1), n) || n < 1) {
            error = "bad control number in " + ref;
            return -1;
        }
        for (const ClassName& name : ClassNames) {
            if (cls != name.script) continue;
            // n is counted down only on controls of the wanted class. With "check:2" the first
            // check box brings n to 1, the second brings it to 0 and is the answer.
            for (const Control& c : controls_)
                if (c.desc.cls == name.cls && --n == 0) return c.desc.id;
            error = "no control " + ref;
            return -1;
        }
        error = "unknown control class in " + ref;
        return -1;
    }
    int id = 0;
    if (!ParseCount(ref, id)) {
        error = "bad control name " + ref;
        return -1;
    }
    if (!Find(id)) {
        error = "no control with the id " + ref;
        return -1;
    }
    return id;
}

// isHidden() looks at the control's own flag, so a control counts as usable even while its window
// is not on the screen. isEnabled() also takes the parents into account: a disabled window makes
// its controls refuse as well.
bool QtControlSet::UsableForUser(const Control& c, std::string& error) const {
    if (c.widget->isHidden()) {
        error = "the control " + std::to_string(c.desc.id) + " is hidden";
        return false;
    }
    if (!c.widget->isEnabled()) {
        error = "the control " + std::to_string(c.desc.id) + " is disabled";
        return false;
    }
    return true;
}

bool QtControlSet::UserClick(int id, std::string& error) {
    Control* c = Find(id);
    if (!c || !UsableForUser(*c, error)) return false;
    if (auto* b = qobject_cast<QAbstractButton*>(c->widget)) {
        b->setFocus(Qt::MouseFocusReason);
        // click() emits its signals before it returns, so directly connected handlers have already
        // run when the script goes on.
        b->click();
        return true;
    }
    // A picture is no QAbstractButton, so its click is reported by hand, and only if its style
    // lets it be clicked.
    if (c->desc.cls == ControlClass::Picture && (c->desc.style & StyleClickable)) {
        Notify(id, NotifyClicked);
        return true;
    }
    error = "the control " + std::to_string(id) + " cannot be clicked";
    return false;
}

// Replaces the whole text in one go instead of typing it key by key, and reports a single
// NotifyEditChange at the end for each of the three kinds of editable control.
bool QtControlSet::UserSetText(int id, const std::string& text, std::string& error) {
    Control* c = Find(id);
    if (!c || !UsableForUser(*c, error)) return false;
    const QString s = FromAnsi(text);
    if (auto* e = qobject_cast<QLineEdit*>(c->widget)) {
        if (e->isReadOnly()) {
            error = "the edit control " + std::to_string(id) + " is read-only";
            return false;
        }
        e->setFocus(Qt::MouseFocusReason);
        e->setText(s);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(c->widget)) {
        if (m->isReadOnly()) {
            error = "the edit control " + std::to_string(id) + " is read-only";
            return false;
        }
        m->setFocus(Qt::MouseFocusReason);
        // quiet_ is a counter, so such sections can nest. The change is reported by the Notify at
        // the end.
        ++quiet_;
        m->setPlainText(FromAnsiLines(text));
        --quiet_;
    } else if (auto* combo = qobject_cast<QComboBox*>(c->widget); combo && combo->isEditable()) {
        combo->setFocus(Qt::MouseFocusReason);
        combo->setEditText(s);
    } else {
        error = "the control " + std::to_string(id) + " is not an edit control";
        return false;
    }
    Notify(id, NotifyEditChange);
    return true;
}

// The item is either "#N", an index counted from 0, or the exact text of an item.
bool QtControlSet::UserSelect(int id, const std::string& item, std::string& error) {
    Control* c = Find(id);
    if (!c || !UsableForUser(*c, error)) return false;
    auto* list = qobject_cast<QListWidget*>(c->widget);
    auto* combo = qobject_cast<QComboBox*>(c->widget);
    if (!list && !combo) {
        error = "the control " + std::to_string(id) + " is not a list or combo box";
        return false;
    }
    c->widget->setFocus(Qt::MouseFocusReason);
    if (combo) Notify(id, NotifyDropDown);  // the list drops down before the pick
    int index = -1;
    // Counted after the drop-down notification, so items the program fills in at that moment are
    // included.
    const int count = ItemCount(id);
    // A lone "#" is looked up as text. A longer item text that begins with "#" is always read as
    // an index, so such an item can be picked only by its number.
    if (item.size() > 1 && item[0] == '#') {
        // ParseCount admits no minus sign, so only the upper bound needs a test: with three items
        // "#2" is the last one and "#3" is refused.
        if (!ParseCount(item.substr(1), index) || index >= count) {
            error = "no item " + item + " (the control has " + std::to_string(count) + ")";
            return false;
        }
    } else {
        std::string wanted;
        if (!Utf8ToAnsiText(item, wanted)) {
            error = "the item holds a character the program cannot show";
            return false;
        }
        // Stops at the first match, so of several items with the same text the topmost is picked.
        for (int i = 0; i < count && index < 0; ++i) {
            std::string text;
            if (ItemText(id, i, text) && text == wanted) index = i;
        }
        if (index < 0) {
            error = "no item \"" + item + "\" in the control " + std::to_string(id);
            return false;
        }
    }
    ++quiet_;
    if (list) {
        list->setCurrentRow(index);
        list->scrollToItem(list->item(index));
    } else {
        combo->setCurrentIndex(index);
    }
    --quiet_;
    // Sent by hand, and so also when the picked item was already the selected one.
    Notify(id, NotifySelChange);
    return true;
}

void QtControlSet::WriteJson(JsonWriter& out) const {
    out.BeginArray();
    for (const Control& c : controls_) {
        if (!c.widget) continue;
        out.BeginObject();
        out.Key("id").Int(c.desc.id);
        out.Key("class").String(DumpName(c.desc.cls));
        // A secret text is written as one asterisk per byte, which shows its length but not its
        // content.
        if (c.desc.style & StyleSecret)
            out.Key("text").String(std::string(GetText(c.desc.id).size(), '*'));
        else
            out.Key("text").String(GetText(c.desc.id));
        out.Key("checked").Bool(GetCheck(c.desc.id));
        out.Key("enabled").Bool(c.widget->isEnabled());
        out.Key("visible").Bool(!c.widget->isHidden());
        std::vector<std::string> items;
        for (int i = 0, n = ItemCount(c.desc.id); i < n; ++i) {
            std::string text;
            // The result is not tested: an item that gives no text still takes its place as an
            // empty string, so "selection" keeps pointing at the right entry.
            ItemText(c.desc.id, i, text);
            items.push_back(text);
        }
        out.Key("items").StringArray(items);
        out.Key("selection").Int(GetSelection(c.desc.id));
        out.EndObject();
    }
    out.EndArray();
}

}  // namespace vrk
