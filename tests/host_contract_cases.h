// The host contract: what every host does alike, written once as cases
// with their expectations. The unit tests run them on the recording fake
// (host_contract_test.cpp), the Qt tests on the real host offscreen
// (qt/host_contract_qt_test.cpp): one table, two hosts.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/host.h"

namespace vrk::contract {

// How a test works a host as a user would; each host's runner has its own.
class Hands {
public:
    virtual ~Hands() = default;
    // The cases reach the host through this reference and keep it for their whole run, so it has
    // to stay the same object as long as the hands live.
    virtual Host& host() = 0;
    // Runs a modal dialog of the template with the procedure; act runs
    // once the dialog is open and waits for the user, and the dialog ends
    // after it.
    virtual void WhileOpen(const DialogTemplate& tpl, const DialogProc& proc,
                           const std::function<void(Dialog&)>& act) = 0;
    // The user clicks a control of the open dialog / picks an item by its index.
    virtual void Click(Dialog& d, int id) = 0;
    // The index is zero-based and counts in the order the box shows: with "eins" and "zwei" in the
    // box, index 0 picks "eins".
    virtual void Select(Dialog& d, int id, int index) = 0;
    // The user presses and releases a key (with Alt held or not) in a window.
    virtual void PressKey(WindowId w, int virtualKey, bool alt) = 0;
    // Lets the posted messages and the pending changes of windows be handled.
    virtual void Pump() = 0;
    // Another program puts text (UTF-8, LF line breaks) into the clipboard.
    virtual void OtherProgramCopies(const std::string& utf8) = 0;
};

inline DialogTemplate Template(std::vector<ControlSpec> controls) {
    DialogTemplate tpl;
    tpl.number = 77;
    tpl.title = "Vertrag";
    // Position first, then width and height. The frame is wide enough for the controls of the
    // cases here: the right-most group box ends at 200 + 200 = 400 of 420.
    tpl.rect = Rect::At(100, 100, 420, 320);
    tpl.controls = std::move(controls);
    return tpl;
}

// Reads the box back through its item count and index, so the result is the order the host shows
// and not the order of the AddItem calls. An empty box gives an empty vector.
inline std::vector<std::string> Items(const Dialog& d, int id) {
    std::vector<std::string> items;
    for (int i = 0; i < d.ItemCount(id); ++i) {
        // A fresh string for each item, so nothing of the previous one can carry over.
        std::string text;
        d.ItemText(id, i, text);
        items.push_back(text);
    }
    return items;
}

// For cases that look only at the state of the controls: it lets a cancel command end the dialog
// and ignores other events.
inline DialogProc QuietProc() {
    return [](Dialog& d, const DialogEvent& e) {
        if (e.kind == DialogEventKind::Command && e.id == IdCancel) d.End(IdCancel);
    };
}

// --- sorted list and combo boxes ---------------------------------------------

struct SortCase {
    const char* what;
    // A hex escape in a literal takes in all hex digits that follow it, so a text with a letter
    // from a to f right after such a byte has to be split into two literals.
    std::vector<std::string> added;  // cp1252, in the order they are added
    std::vector<std::string> order;  // the order the box shows
};

// The order rests on comparing bytes after turning small letters into capitals; texts with equal
// keys stay in the order they were added. The table is built once and returned by reference, so
// list boxes and combo boxes are held to the same expectations.
inline const std::vector<SortCase>& SortCases() {
    // Some keys worked out: E4 folds to C4, so "\xE4pfel" and "\xC4rger" start alike and P before
    // R decides; both come after Z, which is 5A. F7 must not fold to D7, nor FF to 9F, hence 9F,
    // D7, then FE and DE with the equal key DE, then F7 and FF. Folding to small letters instead
    // would put "b" (62) behind "[" (5B). Digits compare as characters, not as numbers, so "teil
    // 10" stands before "Teil 2".
    static const std::vector<SortCase> cases = {
        {"case aside; equal keys in the order added", {"b", "A", "a", "B", "c"}, {"A", "a", "b", "B", "c"}},
        {"accented letters by their upper-case byte, after Z",
         {"\xE4pfel", "Zebra", "\xC4rger", "apfel"},
         {"apfel", "Zebra", "\xE4pfel", "\xC4rger"}},
        {"sharp s is no letter pair", {"\xDF", "St", "ss"}, {"ss", "St", "\xDF"}},
        {"the division sign and y with diaeresis keep their bytes",
         {"\xF7", "\xD7", "\xFF", "\x9F", "\xFE", "\xDE"},
         {"\x9F", "\xD7", "\xFE", "\xDE", "\xF7", "\xFF"}},
        {"small letters sort as capitals, before the signs after Z", {"_x", "[", "b", "Z"}, {"b", "Z", "[", "_x"}},
        {"a start sorts before the longer text", {"abc", "ab", "a", ""}, {"", "a", "ab", "abc"}},
        {"digits before letters", {"Teil 2", "teil 10", "1", "Teil 1"}, {"1", "Teil 1", "teil 10", "Teil 2"}},
    };
    return cases;
}

// Opens a new dialog for each pair of box class and sort case, so no items are left over from the
// case before.
inline void SortedBoxesKeepTheProgramsOrder(Hands& h) {
    for (ControlClass cls : {ControlClass::ListBox, ControlClass::ComboBox}) {
        for (const SortCase& c : SortCases()) {
            SCOPED_TRACE(std::string(cls == ControlClass::ListBox ? "list: " : "combo: ") + c.what);
            // Lives outside the dialog because the box can be read only while it is open; the
            // comparison follows once WhileOpen has returned.
            std::vector<std::string> shown;
            h.WhileOpen(Template({MakeControl(100, cls, "", Rect::At(10, 10, 200, 120), StyleSorted)}), QuietProc(),
                        [&](Dialog& d) {
                            for (const std::string& item : c.added) d.AddItem(100, item);
                            shown = Items(d, 100);
                        });
            EXPECT_EQ(shown, c.order);
        }
    }
}

// The counterpart without StyleSorted. The items are chosen so that sorting would show: by the
// order of SortCases they would come out as "A", "a", "b", "\xE4".
inline void UnsortedBoxesKeepTheOrderAdded(Hands& h) {
    for (ControlClass cls : {ControlClass::ListBox, ControlClass::ComboBox}) {
        std::vector<std::string> shown;
        h.WhileOpen(Template({MakeControl(100, cls, "", Rect::At(10, 10, 200, 120))}), QuietProc(), [&](Dialog& d) {
            for (const char* item : {"b", "A", "\xE4", "a"}) d.AddItem(100, item);
            shown = Items(d, 100);
        });
        EXPECT_EQ(shown, (std::vector<std::string>{"b", "A", "\xE4", "a"}));
    }
}

// The selection belongs to an item, not to an index: when a sorted insert moves the selected item,
// its index has to move along. The steps build on each other within one dialog.
inline void TheSelectionStaysOnItsItem(Hands& h) {
    for (ControlClass cls : {ControlClass::ListBox, ControlClass::ComboBox}) {
        SCOPED_TRACE(cls == ControlClass::ListBox ? "list" : "combo");
        h.WhileOpen(Template({MakeControl(100, cls, "", Rect::At(10, 10, 200, 120), StyleSorted)}), QuietProc(),
                    [&](Dialog& d) {
                        d.AddItem(100, "b");
                        d.AddItem(100, "d");
                        // The box holds "b" and "d" here, so index 1 is "d". The "a" added next
                        // goes to index 0 and pushes "d" to index 2.
                        d.SetSelection(100, 1);
                        d.AddItem(100, "a");  // before the selected item
                        EXPECT_EQ(d.GetSelection(100), 2);
                        EXPECT_EQ(d.GetText(100), "d");
                        d.AddItem(100, "e");  // after it
                        EXPECT_EQ(d.GetSelection(100), 2);
                        // "D" has the same key as the selected "d" and was added later, so it goes
                        // in at index 3. A host that put equal keys in front would move "d" to 3
                        // and fail the next check.
                        d.AddItem(100, "D");  // equal to it: after it
                        EXPECT_EQ(d.GetSelection(100), 2);
                        EXPECT_EQ(Items(d, 100), (std::vector<std::string>{"a", "b", "d", "D", "e"}));
                        // Clearing has to drop the selection too; an index kept from before would
                        // point into an empty box.
                        d.ClearItems(100);
                        EXPECT_EQ(d.GetSelection(100), -1);
                        EXPECT_EQ(d.GetText(100), "");
                    });
    }
}

// --- radio buttons -------------------------------------------------------------

// Group box 10 holds radios 11-13; group box 20 holds radio 21 and the
// smaller group box 25 with radios 26 and 27; radios 31 and 32 lie in no
// group box; 41 is a check box.
inline DialogTemplate RadioTemplate() {
    // The specs name no parent, so a radio's group follows from where it lies. Box 25 spans 210 to
    // 390 across and 60 to 150 down and lies wholly inside box 20; radios 26 and 27 are within
    // both and belong to the inner one. Radio 21 ends at 50, above box 25, and so belongs to box
    // 20. Moving a rectangle can therefore change the groups that RadioSteps expects.
    return Template({
        MakeControl(10, ControlClass::GroupBox, "&Farbe", Rect::At(10, 10, 180, 120)),
        MakeControl(11, ControlClass::Radio, "&Rot", Rect::At(20, 30, 150, 20)),
        MakeControl(12, ControlClass::Radio, "&Gr\xFCn", Rect::At(20, 55, 150, 20)),
        MakeControl(13, ControlClass::Radio, "&Blau", Rect::At(20, 80, 150, 20)),
        MakeControl(20, ControlClass::GroupBox, "&Form", Rect::At(200, 10, 200, 150)),
        MakeControl(21, ControlClass::Radio, "&Kreis", Rect::At(210, 30, 150, 20)),
        MakeControl(25, ControlClass::GroupBox, "&Ecken", Rect::At(210, 60, 180, 90)),
        MakeControl(26, ControlClass::Radio, "&Drei", Rect::At(220, 80, 150, 20)),
        MakeControl(27, ControlClass::Radio, "&Vier", Rect::At(220, 110, 150, 20)),
        MakeControl(31, ControlClass::Radio, "&Links", Rect::At(10, 180, 150, 20)),
        MakeControl(32, ControlClass::Radio, "Rec&hts", Rect::At(10, 205, 150, 20)),
        MakeControl(41, ControlClass::CheckBox, "&Muster", Rect::At(200, 180, 150, 20)),
    });
}

inline std::vector<int> Checked(const Dialog& d) {
    std::vector<int> on;
    // The ids are asked in ascending order, so the result can be compared directly with the lists
    // in RadioSteps, which must be ascending as well. A check box or radio added to the template
    // has to be added here, or its state goes unseen.
    for (int id : {11, 12, 13, 21, 26, 27, 31, 32, 41})
        if (d.GetCheck(id)) on.push_back(id);
    return on;
}

// One change and the state it leaves. Check and Uncheck are done by the program through SetCheck,
// Click by the user through the hands.
struct RadioStep {
    enum Kind { Check, Uncheck, Click } kind;
    int id;
    std::vector<int> checked;  // afterwards, and as the procedure sees it when it hears of a click
};

// The steps run in one dialog that starts with nothing checked, and each expected list includes
// what earlier steps left on. A step put in between therefore changes the expectations of those
// after it.
inline const std::vector<RadioStep>& RadioSteps() {
    using S = RadioStep;
    static const std::vector<RadioStep> steps = {
        {S::Check, 11, {11}},
        {S::Check, 21, {11, 21}},             // another group box
        {S::Check, 12, {12, 21}},             // the same group box: 11 goes off
        {S::Click, 13, {13, 21}},             // the user's click too
        {S::Click, 13, {13, 21}},             // a checked radio stays checked
        {S::Check, 26, {13, 21, 26}},         // the inner group box is a group of its own
        {S::Click, 27, {13, 21, 27}},
        {S::Uncheck, 13, {21, 27}},           // unchecking touches only the one
        {S::Click, 31, {21, 27, 31}},         // outside any group box: one group
        {S::Check, 32, {21, 27, 32}},
        {S::Click, 41, {21, 27, 32, 41}},     // a check box toggles
        {S::Click, 41, {21, 27, 32}},
    };
    return steps;
}

// Checks the exclusion twice for a click: in the state after the step, and in the state the
// procedure saw when it was told. A host that reported the click before switching the other radios
// off would pass the first check and fail the second.
inline void RadioButtonsInAGroupBoxExcludeEachOther(Hands& h) {
    std::vector<std::pair<int, std::vector<int>>> heard;  // clicked id, checked at that moment
    // Cancel is sorted out before the notification is looked at, so ending the dialog is not
    // recorded as a click.
    DialogProc proc = [&heard](Dialog& d, const DialogEvent& e) {
        if (e.kind != DialogEventKind::Command) return;
        if (e.id == IdCancel) d.End(IdCancel);
        else if (e.notify == NotifyClicked) heard.emplace_back(e.id, Checked(d));
    };
    h.WhileOpen(RadioTemplate(), proc, [&](Dialog& d) {
        for (const RadioStep& step : RadioSteps()) {
            // The trace shows the kind as its enum number: 0 is Check, 1 Uncheck, 2 Click, so "2
            // 13" is a click on radio 13.
            SCOPED_TRACE(std::to_string(step.kind) + " " + std::to_string(step.id));
            // Emptied before the step, so that what is heard afterwards comes from this step
            // alone.
            heard.clear();
            if (step.kind == RadioStep::Click)
                h.Click(d, step.id);
            else
                d.SetCheck(step.id, step.kind == RadioStep::Check);
            EXPECT_EQ(Checked(d), step.checked);
            if (step.kind == RadioStep::Click) {
                // A fatal check, because the next lines read heard[0]. It leaves the lambda, so
                // after a failure here the remaining steps are skipped. It holds for the click on
                // the already checked radio 13 too: that click changes nothing but is still
                // reported once.
                ASSERT_EQ(heard.size(), 1u);
                EXPECT_EQ(heard[0].first, step.id);
                EXPECT_EQ(heard[0].second, step.checked);
            } else {
                EXPECT_TRUE(heard.empty());  // the program's own changes are not reported back
            }
        }
    });
}

// --- the text of list and combo boxes --------------------------------------------

struct TextStep {
    const char* what;
    // Gets the hands as well as the dialog, so a step can act as the user (h.Select) or as the
    // program (d.SetSelection). An empty function checks the state just as it stands.
    std::function<void(Hands&, Dialog&)> act;
    int id;
    std::string text;  // GetText afterwards
    int selection;     // GetSelection afterwards
};

// The steps go through list box 50, drop-down combo box 60 and editable combo box 70, one after
// the other. They share one dialog and rely on the items and selections of earlier steps, so their
// order matters: "a text of no item changes nothing" expects "rot" only because the step before it
// selected that item.
inline const std::vector<TextStep>& TextSteps() {
    static const std::vector<TextStep> steps = {
        {"a list box has no text of its own", [](Hands&, Dialog&) {}, 50, "", -1},
        {"items alone select nothing",
         [](Hands&, Dialog& d) {
             d.AddItem(50, "eins");
             d.AddItem(50, "zwei");
         },
         50, "", -1},
        {"the focus selects nothing",
         [](Hands&, Dialog& d) {
             // The focus goes elsewhere first, so that giving it to box 50 is a real change even
             // if the box had it already.
             d.SetFocus(70);
             d.SetFocus(50);
         },
         50, "", -1},
        {"the program selects", [](Hands&, Dialog& d) { d.SetSelection(50, 1); }, 50, "zwei", 1},
        {"the user selects", [](Hands& h, Dialog& d) { h.Select(d, 50, 0); }, 50, "eins", 0},
        {"a text set on a list box selects nothing", [](Hands&, Dialog& d) { d.SetText(50, "zwei"); }, 50, "eins", 0},
        {"no selection", [](Hands&, Dialog& d) { d.SetSelection(50, -1); }, 50, "", -1},
        {"a selection out of range is none", [](Hands&, Dialog& d) { d.SetSelection(50, 2); }, 50, "", -1},
        {"a drop-down combo box shows its selected item", [](Hands&, Dialog&) {}, 60, "", -1},
        {"its items alone select nothing",
         [](Hands&, Dialog& d) {
             // The boxes here are unsorted, so "rot" gets index 0 and "gr\xFCn" index 1; the steps
             // below count on these indices.
             d.AddItem(60, "rot");
             d.AddItem(60, "gr\xFCn");
         },
         60, "", -1},
        {"the program selects", [](Hands&, Dialog& d) { d.SetSelection(60, 1); }, 60, "gr\xFCn", 1},
        {"a text set selects that item", [](Hands&, Dialog& d) { d.SetText(60, "rot"); }, 60, "rot", 0},
        {"a text of no item changes nothing", [](Hands&, Dialog& d) { d.SetText(60, "blau"); }, 60, "rot", 0},
        {"the user selects", [](Hands& h, Dialog& d) { h.Select(d, 60, 1); }, 60, "gr\xFCn", 1},
        {"clearing the items clears the text", [](Hands&, Dialog& d) { d.ClearItems(60); }, 60, "", -1},
        {"an editable combo box starts with its caption", [](Hands&, Dialog&) {}, 70, "Feld", -1},
        {"and takes any text", [](Hands&, Dialog& d) { d.SetText(70, "frei"); }, 70, "frei", -1},
        {"its items leave the text alone", [](Hands&, Dialog& d) { d.AddItem(70, "a"); }, 70, "frei", -1},
        {"a selection shows its item", [](Hands&, Dialog& d) { d.SetSelection(70, 0); }, 70, "a", 0},
        {"no selection empties the field", [](Hands&, Dialog& d) { d.SetSelection(70, -1); }, 70, "", -1},
        {"clearing the items empties the field",
         [](Hands&, Dialog& d) {
             // Puts a text into the field first. It was already empty after the step before, and
             // clearing the items would otherwise prove nothing about the text.
             d.SetText(70, "noch da");
             d.ClearItems(70);
         },
         70, "", -1},
    };
    return steps;
}

inline void ListAndComboTextIsTheSelectedItem(Hands& h) {
    // All three boxes get a caption, but only the editable one may show it as its text. The first
    // step for box 50 and the first for box 60 expect an empty text in spite of "Liste" and
    // "Kombi".
    const DialogTemplate tpl = Template({
        MakeControl(50, ControlClass::ListBox, "Liste", Rect::At(10, 10, 150, 100)),
        MakeControl(60, ControlClass::ComboBox, "Kombi", Rect::At(170, 10, 150, 100)),
        MakeControl(70, ControlClass::ComboBox, "Feld", Rect::At(170, 150, 150, 100), StyleEditable),
    });
    h.WhileOpen(tpl, QuietProc(), [&](Dialog& d) {
        for (const TextStep& step : TextSteps()) {
            SCOPED_TRACE(step.what);
            // Acts first and checks afterwards. The checks are not fatal, so a failed step does
            // not keep the later ones from running; since they build on it, the first failure
            // reported is the one to look at.
            step.act(h, d);
            EXPECT_EQ(d.GetText(step.id), step.text);
            EXPECT_EQ(d.GetSelection(step.id), step.selection);
        }
    });
}

// --- the main window's close keys and sizes ----------------------------------------

struct KeyCase {
    const char* what;
    int key;
    bool alt;
    bool windowAgrees;  // the procedure passes the close command on
    // The complete list of the recorded messages in the order they arrive; an extra or a missing
    // one fails the case.
    std::vector<std::string> heard;
    // Whether the window still exists once the key has been handled.
    bool stays;
};

inline const std::vector<KeyCase>& CloseKeyCases() {
    // F1 is 112, so vk::F1 + 3 is 115, the F4 key. 61536 is 0xF060, the system's close command,
    // and 88 is the code of 'X'. With Alt held a key arrives as SysKeyDown, without it as KeyDown,
    // and only the pair of Alt and F4 leads on to a SysCommand.
    static const std::vector<KeyCase> cases = {
        {"Alt+F4 is the system's close command", vk::F1 + 3, true, true,
         {"SysKeyDown 115", "SysCommand 61536", "Close", "Destroy"}, false},
        {"the window may refuse it", vk::F1 + 3, true, false, {"SysKeyDown 115", "SysCommand 61536"}, true},
        {"F4 alone is a key like others", vk::F1 + 3, false, true, {"KeyDown 115"}, true},
        {"Alt with another key closes nothing", 'X', true, true, {"SysKeyDown 88"}, true},
    };
    return cases;
}

// Follows the whole chain from the key to the end of the window: SysKeyDown, SysCommand, Close,
// Destroy. The procedure hands each message to DefaultProcessing, which carries the chain on;
// holding one back breaks it there.
inline void AltF4AsksTheWindowToClose(Hands& h) {
    for (const KeyCase& c : CloseKeyCases()) {
        SCOPED_TRACE(c.what);
        Host& host = h.host();
        std::vector<std::string> heard;
        WindowSpec desc;
        desc.title = "VRK";
        desc.rect = Rect::At(30, 30, 600, 400);
        desc.mainWindow = true;
        // Declared before the window is created because the procedure captures it by reference and
        // needs it for DefaultProcessing. A message that arrives during CreateWindow still sees 0
        // here.
        WindowId w = 0;
        // The procedure refers to locals of this round, such as heard and w, so the window must be
        // gone before the round ends. The clean-up at the end of the loop sees to that.
        w = host.CreateWindow(desc, [&, agrees = c.windowAgrees](const Message& m) {
            switch (m.kind) {
            case MsgKind::KeyDown: heard.push_back("KeyDown " + std::to_string(m.wParam)); break;
            case MsgKind::SysKeyDown: heard.push_back("SysKeyDown " + std::to_string(m.wParam)); break;
            case MsgKind::SysCommand: heard.push_back("SysCommand " + std::to_string(m.wParam)); break;
            case MsgKind::Close: heard.push_back("Close"); break;
            case MsgKind::Destroy: heard.push_back("Destroy"); break;
            // Kinds not listed are left out of the record, so hosts may differ in their other
            // messages, such as those for size or painting, without failing the case.
            default: break;
            }
            // In a system command the low four bits are not part of the command, hence the mask:
            // 0xF060 & 0xFFF0 stays 0xF060. Returning without DefaultProcessing is the refusal;
            // neither Close nor Destroy follows, and the window stays.
            if (m.kind == MsgKind::SysCommand && (m.wParam & 0xFFF0) == ScClose && !agrees) return 0;
            host.DefaultProcessing(w, m);
            return 0;
        });
        ASSERT_NE(w, 0);
        // The window gets the focus, and the messages from its creation are handled, before the
        // key is pressed.
        host.SetFocus(w);
        h.Pump();
        h.PressKey(w, c.key, c.alt);
        h.Pump();
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(host.WindowExists(w), c.stays);
        // In the case that closes the window it is already gone; the others leave it open and it
        // is destroyed here. The Pump afterwards lets the rest be handled while the locals the
        // procedure refers to still exist.
        if (host.WindowExists(w)) host.DestroyWindow(w);
        h.Pump();
    }
}

// Sets a client size straight from the maximized or minimized state, without restoring the window
// first. The size call itself has to make the window normal and reach exactly the size asked for.
inline void AResizeMakesAMaximizedOrMinimizedWindowNormal(Hands& h) {
    Host& host = h.host();
    WindowSpec desc;
    desc.rect = Rect::At(30, 30, 600, 400);
    desc.mainWindow = true;
    WindowId w = 0;
    w = host.CreateWindow(desc, [&](const Message& m) {
        host.DefaultProcessing(w, m);
        return 0;
    });
    ASSERT_NE(w, 0);
    h.Pump();
    struct Case {
        ShowKind state;
        int width, height;
    } cases[] = {{ShowKind::Maximized, 400, 300}, {ShowKind::Minimized, 500, 350}, {ShowKind::Normal, 450, 320}};
    // One window goes through all three states; each round leaves it normal for the next. The
    // sizes differ from round to round, so a size left over from the round before cannot pass. The
    // last round starts from a normal window, where only the size may change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        host.ShowWindow(w, c.state);
        // A change of the window's state may still be pending after the call, so it is pumped
        // before the state is asked; the same goes for the size below.
        h.Pump();
        EXPECT_EQ(host.IsMaximized(w), c.state == ShowKind::Maximized);
        EXPECT_EQ(host.IsMinimized(w), c.state == ShowKind::Minimized);
        host.SetClientSize(w, c.width, c.height);
        h.Pump();
        EXPECT_FALSE(host.IsMaximized(w));
        EXPECT_FALSE(host.IsMinimized(w));
        EXPECT_EQ(host.ClientRect(w), (Rect{0, 0, c.width, c.height}));
    }
    host.DestroyWindow(w);
    h.Pump();
}

// --- the system clipboard -------------------------------------------------------

inline void TheClipboardKeepsEveryByteAndTellsTheMainWindow(Hands& h) {
    Host& host = h.host();
    WindowSpec desc;
    desc.rect = Rect::At(30, 30, 300, 200);
    desc.mainWindow = true;
    // Checked with "at least one" and not with an exact number: the contract asks that the window
    // is told, not how often for one change.
    int updates = 0;
    int said = -1;  // what the last update said: 1 text offered, 0 none
    const WindowId w = host.CreateWindow(desc, [&](const Message& m) {
        if (m.kind == MsgKind::ClipboardUpdate) {
            ++updates;
            said = m.wParam;
        }
        return 0;
    });
    ASSERT_NE(w, 0);
    h.Pump();
    // Every byte but NUL and the line-break bytes, a lone CR, CR LF breaks.
    std::string line;
    // Gives 253 bytes: 1 to 255 without the two line-break bytes. Among them are the five that
    // cp1252 leaves undefined, such as 0x81, and they have to come back unchanged too. The counter
    // is an int because an unsigned char would wrap at 255 and never end the loop.
    for (int b = 1; b <= 255; ++b)
        if (b != '\n' && b != '\r') line += static_cast<char>(b);
    // Holds a single break, a lone CR inside a line, an empty line between two breaks and an end
    // without a break. A host that tidied line ends on the way would change at least one of them.
    const std::string text = line + "\r\nmit\rCR\r\n\r\nletzte";
    host.SetClipboardText(text);
    h.Pump();
    EXPECT_GE(updates, 1);
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(host.ClipboardHasText());
    std::string back;
    // Starts at a value that is no count, so the 0 expected below proves that the host has written
    // it.
    int unmappable = -1;
    EXPECT_TRUE(host.GetClipboardText(back, &unmappable));
    EXPECT_EQ(back, text);
    EXPECT_EQ(unmappable, 0);
    EXPECT_TRUE(host.ClipboardHoldsOwnText());

    // Another program's LF breaks arrive as CR LF; what cp1252 lacks is
    // counted and stands as '?'.
    updates = 0;
    // Set back because the first part left it at 1; otherwise the check below could pass on the
    // old value.
    said = -1;
    // In UTF-8, C3 BC is FC in cp1252, C3 9F is DF and E2 82 AC, the euro sign, is 80. E2 86 92 is
    // an arrow, which cp1252 lacks: its three bytes become a single '?' and count as one. Both LF
    // become CR LF, the one at the end as well.
    h.OtherProgramCopies("gr\xC3\xBC\xC3\x9F\ndich \xE2\x86\x92 \xE2\x82\xAC\n");
    h.Pump();
    EXPECT_GE(updates, 1);
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(host.GetClipboardText(back, &unmappable));
    EXPECT_EQ(back, "gr\xFC\xDF\r\ndich ? \x80\r\n");
    EXPECT_EQ(unmappable, 1);
    // Another program's text is not the own one, even the same text.
    EXPECT_FALSE(host.ClipboardHoldsOwnText());
    // The same word is first set by the program and then copied by the other one, so comparing
    // texts is not enough to tell whose it is.
    host.SetClipboardText("eigen");
    h.OtherProgramCopies("eigen");
    h.Pump();
    EXPECT_FALSE(host.ClipboardHoldsOwnText());
    // Makes the clipboard's text the program's own again, so that the clearing below has something
    // to take away. The Pump belongs here: updates from this call must be handled before the
    // counter is set to 0, or they would count for the clearing.
    host.SetClipboardText("eigen");
    h.Pump();

    updates = 0;
    host.ClearClipboard();
    h.Pump();
    EXPECT_GE(updates, 1);
    EXPECT_EQ(said, 0);
    EXPECT_FALSE(host.ClipboardHasText());
    // With nothing on the clipboard the call reports failure, and the count of unmappable
    // characters may be left out.
    EXPECT_FALSE(host.GetClipboardText(back));
    EXPECT_FALSE(host.ClipboardHoldsOwnText());
    host.DestroyWindow(w);
    h.Pump();
}

// --- long work -------------------------------------------------------------

// A turn taken during long work lets nothing but painting reach the
// program: a message posted before it arrives with the next loop, once.
inline void ALongWorkTurnHoldsBackWhatIsNotPainting(Hands& h) {
    Host& host = h.host();
    WindowSpec desc;
    desc.rect = Rect::At(30, 30, 300, 200);
    desc.mainWindow = true;
    int notes = 0;
    const WindowId w = host.CreateWindow(desc, [&](const Message& m) {
        // Only the posted kind is counted, so painting or other messages do not disturb the
        // numbers below.
        if (m.kind == MsgKind::User) ++notes;
        return 0;
    });
    ASSERT_NE(w, 0);
    h.Pump();
    Message note;
    note.kind = MsgKind::User;
    note.wParam = 7;
    // Posted, not sent: the message waits in the queue. There is no Pump between here and the
    // first check, since that would deliver it.
    host.PostMessage(w, note);
    // Gives the turns something to paint, the one kind of work they may let through.
    host.Invalidate(w, nullptr);
    // Two turns in a row: the message must slip through neither, and must not be lost in the
    // first.
    host.LongWorkTurn(true);
    host.LongWorkTurn(true);
    EXPECT_EQ(notes, 0) << "the posted message waits for the work to end";
    h.Pump();
    // Exactly one: the turns have neither dropped the message nor left a second copy of it in the
    // queue.
    EXPECT_EQ(notes, 1);
    host.DestroyWindow(w);
    h.Pump();
}

}  // namespace vrk::contract

// Every contract case as a test of the suite, on the hands of that host.
#define VRK_HOST_CONTRACT_TESTS(Suite, HandsType)                                                     \
    TEST(Suite, SortedBoxesKeepTheProgramsOrder) {                                                    \
        HandsType h;                                                                                  \
        ::vrk::contract::SortedBoxesKeepTheProgramsOrder(h);                                          \
    }                                                                                                 \
    TEST(Suite, UnsortedBoxesKeepTheOrderAdded) {                                                     \
        HandsType h;                                                                                  \
        ::vrk::contract::UnsortedBoxesKeepTheOrderAdded(h);                                           \
    }                                                                                                 \
    TEST(Suite, TheSelectionStaysOnItsItem) {                                                         \
        HandsType h;                                                                                  \
        ::vrk::contract::TheSelectionStaysOnItsItem(h);                                               \
    }                                                                                                 \
    TEST(Suite, RadioButtonsInAGroupBoxExcludeEachOther) {                                            \
        HandsType h;                                                                                  \
        ::vrk::contract::RadioButtonsInAGroupBoxExcludeEachOther(h);                                  \
    }                                                                                                 \
    TEST(Suite, ListAndComboTextIsTheSelectedItem) {                                                  \
        HandsType h;                                                                                  \
        ::vrk::contract::ListAndComboTextIsTheSelectedItem(h);                                        \
    }                                                                                                 \
    TEST(Suite, AltF4AsksTheWindowToClose) {                                                          \
        HandsType h;                                                                                  \
        ::vrk::contract::AltF4AsksTheWindowToClose(h);                                                \
    }                                                                                                 \
    TEST(Suite, AResizeMakesAMaximizedOrMinimizedWindowNormal) {                                      \
        HandsType h;                                                                                  \
        ::vrk::contract::AResizeMakesAMaximizedOrMinimizedWindowNormal(h);                            \
    }                                                                                                 \
    TEST(Suite, TheClipboardKeepsEveryByteAndTellsTheMainWindow) {                                    \
        HandsType h;                                                                                  \
        ::vrk::contract::TheClipboardKeepsEveryByteAndTellsTheMainWindow(h);                          \
    }                                                                                                 \
    TEST(Suite, ALongWorkTurnHoldsBackWhatIsNotPainting) {                                            \
        HandsType h;                                                                                  \
        ::vrk::contract::ALongWorkTurnHoldsBackWhatIsNotPainting(h);                                  \
    }
