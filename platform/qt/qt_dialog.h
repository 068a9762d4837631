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
#include "platform/qt/qt_control_set.h"

namespace vrk {

class JsonWriter;
class QtHost;

class QtDialog final : public QDialog, public Dialog {
public:
    QtDialog(QtHost& host, const DialogTemplate& tpl, DialogProc proc, bool modal);
    ~QtDialog() override;

    // --- Dialog: the controls ------------------------------------------------
    void SetText(int id, const std::string& text) override { set_.SetText(id, text); }
    std::string GetText(int id) const override { return set_.GetText(id); }
    void SetCheck(int id, bool on) override { set_.SetCheck(id, on); }
    bool GetCheck(int id) const override { return set_.GetCheck(id); }
    void Enable(int id, bool on) override { set_.Enable(id, on); }
    bool IsEnabled(int id) const override { return set_.IsEnabled(id); }
    void Show(int id, bool on) override { set_.Show(id, on); }
    bool IsVisible(int id) const override { return set_.IsVisible(id); }
    void SetFocus(int id) override { set_.SetFocus(id); }
    void Redraw(int id) override { set_.Redraw(id); }
    bool IsPressed(int id) const override { return set_.IsPressed(id); }
    void MoveControl(int id, const Rect& rect) override { set_.MoveControl(id, rect); }
    void ClearItems(int id) override { set_.ClearItems(id); }
    void AddItem(int id, const std::string& text) override { set_.AddItem(id, text); }
    int ItemCount(int id) const override { return set_.ItemCount(id); }
    bool ItemText(int id, int index, std::string& text) const override { return set_.ItemText(id, index, text); }
    int GetSelection(int id) const override { return set_.GetSelection(id); }
    void SetSelection(int id, int index) override { set_.SetSelection(id, index); }
    // --- Dialog: the dialog itself ----------------------------------------------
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
    // The controls: see QtControlSet.
    int FindControl(const std::string& ref, std::string& error) const { return set_.FindControl(ref, error); }
    bool UserClick(int id, std::string& error) { return set_.UserClick(id, error); }
    bool UserSetText(int id, const std::string& text, std::string& error) {
        return set_.UserSetText(id, text, error);
    }
    bool UserSelect(int id, const std::string& item, std::string& error) { return set_.UserSelect(id, item, error); }
    // Closes with the close box or Escape.
    void UserCancel();
    // The number, the title and every control.
    void WriteJson(JsonWriter& out) const;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Build(const DialogTemplate& tpl);
    void Notify(int id, int code);
    void Deliver(const DialogEvent& e);

    QtHost& host_;
    DialogProc proc_;
    bool modal_;
    int number_;
    bool ended_ = false;
    int result_ = 0;
    QtControlSet set_;
    std::map<int, std::unique_ptr<QTimer>> timers_;
    std::map<int, int> virtualTimers_;
};

}  // namespace vrk
