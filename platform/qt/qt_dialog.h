// A dialog built from a template: a QDialog whose client area has the
// template's size, one widget per control at its pixel rectangle, and the
// procedure receiving init, command, timer and draw-item events.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"

class QButtonGroup;

namespace vrk {

class JsonWriter;
class QtHost;

class QtDialog final : public QDialog, public Dialog {
public:
    QtDialog(QtHost& host, const DialogTemplate& tpl, DialogProc proc, bool modal);
    ~QtDialog() override;

    // --- Dialog -------------------------------------------------------------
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
    void ClearItems(int id) override;
    void AddItem(int id, const std::string& text) override;
    int ItemCount(int id) const override;
    bool ItemText(int id, int index, std::string& text) const override;
    int GetSelection(int id) const override;
    void SetSelection(int id, int index) override;
    void SetTitle(const std::string& title) override;
    void Move(const Rect& screenRect) override;
    void SetTimer(int id, int ms) override;
    void KillTimer(int id) override;
    void End(int result) override;

    // --- for the host --------------------------------------------------------
    void DeliverInit();
    // Runs when a modal dialog ends, before it goes away (the owner is
    // enabled again first, so that it gets the activation back).
    std::function<void()> onEnd;
    bool Ended() const { return ended_; }
    int Result() const { return result_; }
    int Number() const { return number_; }
    bool HasTimer(int id) const;
    // The timer's interval in milliseconds (0 when it does not run).
    int TimerInterval(int id) const;
    void DeliverTimer(int id);

    // --- for the script driver: what a user does -----------------------------
    // The control named by its id, its exact caption in double quotes, or
    // "class:N" (the N-th edit, list, combo, button, check, radio, static,
    // group or picture in creation order); -1 and a reason when none.
    int FindControl(const std::string& ref, std::string& error) const;
    bool UserClick(int id, std::string& error);
    bool UserSetText(int id, const std::string& text, std::string& error);
    // item: the exact item text, or "#N" for the 0-based index N.
    bool UserSelect(int id, const std::string& item, std::string& error);
    // Closes with the close box or Escape.
    void UserCancel();
    void WriteJson(JsonWriter& out) const;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Control {
        ControlSpec desc;
        QWidget* widget = nullptr;
        std::vector<std::string> items;  // list and combo boxes: the items (cp1252) in their order
    };
    Control* Find(int id);
    const Control* Find(int id) const;
    void Build(const DialogTemplate& tpl);
    QWidget* MakeControl(const ControlSpec& desc);
    void Notify(int id, int code);
    void Deliver(const DialogEvent& e);
    QButtonGroup* GroupFor(const ControlSpec& radio);
    bool UsableForUser(const Control& c, std::string& error) const;

    QtHost& host_;
    DialogProc proc_;
    bool modal_;
    int number_;
    bool ended_ = false;
    int result_ = 0;
    int quiet_ = 0;  // > 0 while the procedure itself changes a control
    std::vector<Control> controls_;
    std::map<int, QButtonGroup*> radioGroups_;  // by the id of the group box (0: none)
    std::map<int, std::unique_ptr<QTimer>> timers_;
    std::map<int, int> virtualTimers_;
};

}  // namespace vrk
