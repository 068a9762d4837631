// The host contract on the recording fake.
#include "tests/fake_host.h"
#include "tests/host_contract_cases.h"

namespace vrk {
namespace {

class FakeHands : public contract::Hands {
public:
    Host& host() override { return fake; }
    void WhileOpen(const DialogTemplate& tpl, const DialogProc& proc,
                   const std::function<void(Dialog&)>& act) override {
        // Queued before the dialog runs, because RunModalDialog returns after the dialog has
        // ended, and it is this step that ends it. act can be held by reference, as the step runs
        // within this call.
        fake.QueueStep([this, &act](FakeDialog& d, const FakeDialog::Deliver& deliver) {
            deliver_ = deliver;
            act(d);
            d.End(0);
        });
        fake.RunModalDialog(tpl, proc);
        // Click and Select pass deliver_ on, so they belong inside act, where it is set.
        deliver_ = nullptr;
    }
    void Click(Dialog& d, int id) override { static_cast<FakeDialog&>(d).UserClick(id, deliver_); }
    void Select(Dialog& d, int id, int index) override {
        static_cast<FakeDialog&>(d).UserSelect(id, index, deliver_);
    }
    void PressKey(WindowId w, int virtualKey, bool alt) override {
        // Keeps the held state of Alt in line with the kind of message sent.
        fake.keysHeld[vk::Menu] = alt;
        Message m;
        m.kind = alt ? MsgKind::SysKeyDown : MsgKind::KeyDown;
        m.wParam = virtualKey;
        fake.Send(w, m);
        m.kind = MsgKind::KeyUp;
        // The key down may already have closed the window, as Alt+F4 does.
        if (fake.WindowExists(w)) fake.Send(w, m);
        fake.keysHeld.erase(vk::Menu);
    }
    void Pump() override { fake.DeliverPosted(); }
    void OtherProgramCopies(const std::string& utf8) override { fake.OtherProgramCopies(utf8); }

    FakeHost fake;

private:
    FakeDialog::Deliver deliver_;
};

VRK_HOST_CONTRACT_TESTS(FakeHostContract, FakeHands)

}  // namespace
}  // namespace vrk
