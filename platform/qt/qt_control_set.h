// The controls of one dialog or window: a widget per ControlSpec at its pixel
// rectangle in the parent, worked by id. Notifications and owner drawing
// go to the owner's callbacks, which turn them into dialog events or
// window messages.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"

class QButtonGroup;

namespace vrk {

class FontCache;
class JsonWriter;

class QtControlSet final : public Controls {
public:
    struct Control {
        ControlSpec desc;
        QPointer<QWidget> widget;
        std::vector<std::string> items;  // list and combo boxes: the items (cp1252) in their order
    };
    // A control reports a notification code (platform/controls.h).
    using NotifyFn = std::function<void(int id, int code)>;
    // An owner-drawn button or a picture asks to be painted.
    using DrawFn = std::function<void(int id, Canvas& canvas, bool pressed)>;

    QtControlSet(FontCache& fonts, QWidget* parent, NotifyFn notify, DrawFn draw);
    ~QtControlSet() override;  // the widgets go with the set
    QtControlSet(const QtControlSet&) = delete;
    QtControlSet& operator=(const QtControlSet&) = delete;

    // Builds the widgets in the order of the table. Group boxes lie beneath
    // the controls they frame; the radio buttons in one group box exclude
    // each other.
    void Build(const std::vector<ControlSpec>& descs);

    // --- Controls -----------------------------------------------------------
    void SetText(int id, const std::string& text) override;
    std::string GetText(int id) const override;
    void SetCheck(int id, bool on) override;
    bool GetCheck(int id) const override;
    void Enable(int id, bool on) override;
    bool IsEnabled(int id) const override;
    void Show(int id, bool on) override;
    bool IsVisible(int id) const override;
    void SetFocus(int id) override;
    void Redraw(int id) override;
    bool IsPressed(int id) const override;
    void MoveControl(int id, const Rect& rect) override;
    void ClearItems(int id) override;
    void AddItem(int id, const std::string& text) override;
    int ItemCount(int id) const override;
    bool ItemText(int id, int index, std::string& text) const override;
    int GetSelection(int id) const override;
    void SetSelection(int id, int index) override;

    // --- for the host and the owner ---------------------------------------------
    const std::vector<Control>& Items() const { return controls_; }
    Control* Find(int id);
    const Control* Find(int id) const;
    // The widget of a control, or null.
    QWidget* Widget(int id) const;
    // The id of the topmost visible control under a global point; 0 when none.
    int ControlAt(const QPoint& global) const;

    // --- for the script driver: what a user does -------------------------------
    // The control named by its id, its exact caption in double quotes, or
    // "class:N" (the N-th edit, list, combo, button, check, radio, static,
    // group or picture in creation order); -1 and a reason when none.
    int FindControl(const std::string& ref, std::string& error) const;
    bool UserClick(int id, std::string& error);
    bool UserSetText(int id, const std::string& text, std::string& error);
    // item: the exact item text, or "#N" for the 0-based index N.
    bool UserSelect(int id, const std::string& item, std::string& error);
    // The array of every control with its class, text, states, items and selection.
    void WriteJson(JsonWriter& out) const;

private:
    QWidget* MakeWidget(const ControlSpec& desc);
    void Place(QWidget* w, const ControlSpec& desc, const Rect& rect);
    QButtonGroup* GroupFor(const ControlSpec& radio);
    bool UsableForUser(const Control& c, std::string& error) const;
    void Notify(int id, int code);

    FontCache& fonts_;
    QWidget* parent_;
    NotifyFn notify_;
    DrawFn draw_;
    int quiet_ = 0;  // > 0 while the procedure itself changes a control
    std::vector<Control> controls_;
    std::map<int, QButtonGroup*> radioGroups_;  // by the id of the group box (0: none)
};

}  // namespace vrk
