// The host contract on the real Qt host, offscreen.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>

#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_windows.h"
#include "tests/host_contract_cases.h"

namespace vrk {
namespace {

// Lets the shared contract cases work the Qt host as a user would; the macro at the end makes the
// tests from it.
class QtHands : public contract::Hands {
public:
    Host& host() override { return qt; }
    void WhileOpen(const DialogTemplate& tpl, const DialogProc& proc,
                   const std::function<void(Dialog&)>& act) override {
        // Blocks until End(0) below, so the references to proc and act stay valid for the timer's
        // callback. The case's own procedure sees each event first, and Init alone queues the
        // action, so it runs once.
        qt.RunModalDialog(tpl, [&](Dialog& d, const DialogEvent& e) {
            proc(d, e);
            if (e.kind != DialogEventKind::Init) return;
            // Once the dialog runs its own loop and waits for the user.
            auto* dialog = static_cast<QtDialog*>(&d);
            // The dialog is the timer's context object: if it is destroyed first, the callback is
            // dropped.
            QTimer::singleShot(0, dialog, [dialog, &act] {
                // The user works in it: it is the active window.
                QApplication::setActiveWindow(dialog);
                act(*dialog);
                dialog->End(0);
            });
        });
    }
    void Click(Dialog& d, int id) override {
        std::string error;
        EXPECT_TRUE(static_cast<QtDialog&>(d).UserClick(id, error)) << error;
    }
    void Select(Dialog& d, int id, int index) override {
        std::string error;
        // The index is passed as text, so 2 becomes "#2".
        EXPECT_TRUE(static_cast<QtDialog&>(d).UserSelect(id, "#" + std::to_string(index), error)) << error;
    }
    void PressKey(WindowId w, int virtualKey, bool alt) override {
        ClientWidget* client = qt.Client(w);
        ASSERT_NE(client, nullptr);
        const int key = QtKeyFromVirtual(virtualKey);
        const Qt::KeyboardModifiers mods = alt ? Qt::AltModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, mods, KeyEventText(key, mods));
        QApplication::sendEvent(client, &press);
        // The press is handled before sendEvent returns and may have destroyed the window; client
        // would then dangle, so no release is sent.
        if (!qt.WindowExists(w)) return;
        QKeyEvent release(QEvent::KeyRelease, key, mods, KeyEventText(key, mods));
        QApplication::sendEvent(client, &release);
    }
    void Pump() override {
        // Handling one event can post another, so a single round may leave work waiting.
        for (int i = 0; i < 3; ++i) qt.ProcessPendingEvents();
    }
    void OtherProgramCopies(const std::string& utf8) override {
        // The explicit length carries the whole string over, even with a NUL inside.
        QGuiApplication::clipboard()->setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    }

    QtHost qt{true};
};

VRK_HOST_CONTRACT_TESTS(QtHostContract, QtHands)

}  // namespace
}  // namespace vrk
