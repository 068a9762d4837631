/*
 * Stands in for the platform in tests: a canvas that records drawing on a character grid, control
 * sets and dialogs held in memory, and a host that keeps windows, menus, clipboard, caret and help
 * as plain data. Input comes from scripted steps, posted messages and direct calls, and reaches
 * the program through its window and dialog procedures. The program's own calls change the same
 * records, which a test reads back. Nothing runs in the background: queued messages wait for
 * DeliverPosted, and queued dialog steps wait for a modal dialog to run them.
 */
#include "tests/fake_host.h"

#include <algorithm>

#include "platform/charset.h"
#include "platform/dialog_rules.h"

namespace vrk {

// The raw fill is recorded even when no cell size is set, but only whole cells are painted. With
// cellHeight 16 and gridTop 20, a fill from y 25 to 60 gives firstRow up(5, 16) = 1 and endRow
// down(40, 16) = 2, so just row 1 changes.
void RecordingCanvas::FillRect(const Rect& r, Colour c) {
    fills.emplace_back(r, c);
    if (cellWidth <= 0 || cellHeight <= 0) return;
    // Only cells the fill covers completely.
    const auto up = [](int a, int b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); };
    // Integer division truncates towards zero, so both helpers treat negatives apart. For -5 and
    // 16, up gives 0 and down gives -1, the true ceiling and floor.
    const auto down = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const int firstRow = up(r.top - gridTop, cellHeight), endRow = down(r.bottom - gridTop, cellHeight);
    const int firstCol = up(r.left, cellWidth), endCol = down(r.right, cellWidth);
    for (int row = firstRow; row < endRow; ++row)
        for (int col = firstCol; col < endCol; ++col) cells[{row, col}] = Ink{' ', c, c};
}

// Puts one character into the grid. A position that is not exactly on a cell corner is counted in
// offGrid and leaves the cells alone, though it still counts as drawn.
void RecordingCanvas::Lay(int x, int y, char ch, Colour fg, Colour bg) {
    ++cellsDrawn;
    // The size tests come first because the remainders would otherwise divide by zero. The sign
    // tests are needed too: with cellWidth 8, x = -16 leaves remainder 0 and would pass as column
    // -2.
    if (cellWidth <= 0 || cellHeight <= 0 || x % cellWidth != 0 || (y - gridTop) % cellHeight != 0 || x < 0 ||
        y < gridTop) {
        ++offGrid;
        return;
    }
    cells[{(y - gridTop) / cellHeight, x / cellWidth}] = Ink{ch, fg, bg};
}

// Each byte advances by the canvas's own cellWidth, so a start on the grid keeps the whole string
// on it.
void RecordingCanvas::DrawText(int x, int y, const std::string& text, Colour fg, Colour bg) {
    texts.push_back({x, y, text, fg, bg});
    for (std::size_t k = 0; k < text.size(); ++k) Lay(x + static_cast<int>(k) * cellWidth, y, text[k], fg, bg);
}

// The caller chooses the advance here, so a wrong cell width shows up in offGrid. With cellWidth 8
// and cw 10 from x 0, the characters at 10, 20 and 30 are off the grid, and the one at 40 lands in
// column 5.
void RecordingCanvas::DrawCells(int x, int y, const std::string& text, int cw, Colour fg, Colour bg) {
    texts.push_back({x, y, text, fg, bg, cw});
    for (std::size_t k = 0; k < text.size(); ++k) Lay(x + static_cast<int>(k) * cw, y, text[k], fg, bg);
}

// Leaves the cells untouched, so this text appears in texts but not in RowText. White only fills
// the background field of the record.
void RecordingCanvas::DrawTextTransparent(int x, int y, const std::string& text, Colour fg) {
    texts.push_back({x, y, text, fg, colours::White});
}

// Both ends are inclusive. A cell nothing has painted reads as '.', while one covered by a fill
// reads as a space.
std::string RecordingCanvas::RowText(int row, int first, int last) const {
    std::string out;
    for (int col = first; col <= last; ++col) {
        auto it = cells.find({row, col});
        out += it == cells.end() ? '.' : it->second.ch;
    }
    return out;
}

// Gives one letter per column: '.' for an unpainted cell, '?' for a painted one whose colour is
// not in the key. The search does not stop at a match, so the last key entry with that colour
// wins.
std::string RecordingCanvas::RowColours(int row, int first, int last, const ColourKey& key, bool background) const {
    std::string out;
    for (int col = first; col <= last; ++col) {
        auto it = cells.find({row, col});
        char letter = '.';
        if (it != cells.end()) {
            letter = '?';
            const Colour c = background ? it->second.bg : it->second.fg;
            for (const auto& [k, kc] : key)
                if (kc == c) letter = k;
        }
        out += letter;
    }
    return out;
}

// Resets what was recorded but keeps the cell size and gridTop, so the canvas can be drawn on
// again at once.
void RecordingCanvas::Clear() {
    texts.clear();
    fills.clear();
    cells.clear();
    cellsDrawn = 0;
    offGrid = 0;
}

int RecordingCanvas::TextWidth(const std::string& text) {
    return static_cast<int>(text.size()) * cellWidth;
}

// --- FakeControls ------------------------------------------------------------

template <class Base>
void FakeControlsOf<Base>::Build(const std::vector<ControlSpec>& descs) {
    // Appends to the controls already there, so calling it again extends the set. Visibility and
    // enabling start from the style bits and change separately afterwards.
    for (const ControlSpec& desc : descs) {
        Control c;
        c.desc = desc;
        c.text = desc.caption;
        c.visible = (desc.style & StyleHidden) == 0;
        c.enabled = (desc.style & StyleDisabled) == 0;
        controls.push_back(c);
    }
}

// Returns the first control with the id in the order they were added, or null. With a duplicate
// id, the later control cannot be reached this way.
template <class Base>
typename FakeControlsOf<Base>::Control* FakeControlsOf<Base>::Find(int id) {
    for (Control& c : controls)
        if (c.desc.id == id) return &c;
    return nullptr;
}

template <class Base>
const typename FakeControlsOf<Base>::Control* FakeControlsOf<Base>::Find(int id) const {
    for (const Control& c : controls)
        if (c.desc.id == id) return &c;
    return nullptr;
}

// Compares the current text, not the caption from the template, so a control whose text was
// changed is found under its new one.
template <class Base>
typename FakeControlsOf<Base>::Control* FakeControlsOf<Base>::FindCaption(const std::string& caption) {
    for (Control& c : controls)
        if (c.text == caption) return &c;
    return nullptr;
}

namespace {

template <class C>
bool IsDropDown(const C& c) {
    return c.desc.cls == ControlClass::ComboBox && !(c.desc.style & StyleEditable);
}

template <class C>
bool HasItems(const C& c) {
    return c.desc.cls == ControlClass::ListBox || c.desc.cls == ControlClass::ComboBox;
}

}  // namespace

// Searches backwards, so where controls overlap the one added last is hit. Hidden controls are
// passed over, disabled ones are not. The right and bottom edges lie outside, and 0 means no
// control.
template <class Base>
int FakeControlsOf<Base>::ControlAt(Point p) const {
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (!it->visible) continue;
        Rect r = it->desc.rect;
        // A combo box's rectangle may include its dropped list, so only the field at the top takes
        // the hit. With top 10, bottom 110 and a field height of 20, the hit area ends at 30.
        if (it->desc.cls == ControlClass::ComboBox) r.bottom = std::min(r.bottom, r.top + ComboFieldHeight);
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return it->desc.id;
    }
    return 0;
}

template <class Base>
void FakeControlsOf<Base>::SetText(int id, const std::string& text) {
    Control* c = Find(id);
    if (!c) return;
    if (IsDropDown(*c)) {
        // A drop-down list takes no free text: the item with that text is selected.
        for (std::size_t i = 0; i < c->items.size(); ++i)
            if (c->items[i] == text) return SetSelection(id, static_cast<int>(i));
        // No item matches, so the selection stays as it was.
        return;
    }
    c->text = text;
}
// A list box or drop-down list answers with its selected item, other controls with their stored
// text. The index needs no range check because ClearItems, AddItem and SetSelection keep selection
// at -1 or on an existing item.
template <class Base>
std::string FakeControlsOf<Base>::GetText(int id) const {
    const Control* c = Find(id);
    if (!c) return "";
    if (c->desc.cls == ControlClass::ListBox || IsDropDown(*c))
        return c->selection >= 0 ? c->items[static_cast<std::size_t>(c->selection)] : "";
    return c->text;
}
// Ignores controls that are neither check box nor radio button. Turning a radio button on first
// clears its whole group, itself included, so the final assignment must stay after the loop.
// Turning one off leaves the others alone, and the group may then have none checked.
template <class Base>
void FakeControlsOf<Base>::SetCheck(int id, bool on) {
    Control* c = Find(id);
    if (!c || (c->desc.cls != ControlClass::CheckBox && c->desc.cls != ControlClass::Radio)) return;
    if (on && c->desc.cls == ControlClass::Radio) {
        // RadioGroupOf works out a group from the full list of specs, so they are gathered from
        // the controls first.
        std::vector<ControlSpec> descs;
        for (const Control& other : controls) descs.push_back(other.desc);
        const int group = RadioGroupOf(descs, c->desc);
        for (Control& other : controls)
            if (other.desc.cls == ControlClass::Radio && RadioGroupOf(descs, other.desc) == group) other.checked = false;
    }
    c->checked = on;
}
template <class Base>
bool FakeControlsOf<Base>::GetCheck(int id) const {
    const Control* c = Find(id);
    return c && c->checked;
}
template <class Base>
void FakeControlsOf<Base>::Enable(int id, bool on) {
    if (Control* c = Find(id)) c->enabled = on;
}
template <class Base>
bool FakeControlsOf<Base>::IsEnabled(int id) const {
    const Control* c = Find(id);
    return c && c->enabled;
}
template <class Base>
void FakeControlsOf<Base>::Show(int id, bool on) {
    if (Control* c = Find(id)) c->visible = on;
}
template <class Base>
bool FakeControlsOf<Base>::IsVisible(int id) const {
    const Control* c = Find(id);
    return c && c->visible;
}
template <class Base>
bool FakeControlsOf<Base>::IsPressed(int id) const {
    const Control* c = Find(id);
    return c && c->pressed;
}
template <class Base>
void FakeControlsOf<Base>::MoveControl(int id, const Rect& rect) {
    if (Control* c = Find(id)) c->desc.rect = rect;
}
// The selection must be reset along with the items, or GetText would index into an empty list. A
// combo box loses its field text as well.
template <class Base>
void FakeControlsOf<Base>::ClearItems(int id) {
    Control* c = Find(id);
    if (!c || !HasItems(*c)) return;
    c->items.clear();
    c->selection = -1;
    if (c->desc.cls == ControlClass::ComboBox) c->text.clear();
}
template <class Base>
void FakeControlsOf<Base>::AddItem(int id, const std::string& text) {
    Control* c = Find(id);
    if (!c || !HasItems(*c)) return;
    // Sorted lists choose the place by text, others append. If "b" goes to position 1 between "a"
    // and a selected "c", the selection moves from 1 to 2; a selection of -1 stays put, since a
    // position is never below 0.
    const int pos = (c->desc.style & StyleSorted) ? SortedInsertPosition(c->items, text)
                                                   : static_cast<int>(c->items.size());
    c->items.insert(c->items.begin() + pos, text);
    // The selection stays on its item.
    if (c->selection >= pos) ++c->selection;
}
template <class Base>
int FakeControlsOf<Base>::ItemCount(int id) const {
    const Control* c = Find(id);
    return c ? static_cast<int>(c->items.size()) : 0;
}
// Empties the output on failure, so a caller that ignores the result does not see stale text.
template <class Base>
bool FakeControlsOf<Base>::ItemText(int id, int index, std::string& text) const {
    const Control* c = Find(id);
    if (!c || index < 0 || index >= static_cast<int>(c->items.size())) {
        text.clear();
        return false;
    }
    text = c->items[index];
    return true;
}
template <class Base>
int FakeControlsOf<Base>::GetSelection(int id) const {
    const Control* c = Find(id);
    return c ? c->selection : -1;
}
// An index out of range clears the selection. No event is raised here, so program code can select
// without calling its own handler; UserSelect adds the event.
template <class Base>
void FakeControlsOf<Base>::SetSelection(int id, int index) {
    Control* c = Find(id);
    if (!c || !HasItems(*c)) return;
    c->selection = (index >= 0 && index < static_cast<int>(c->items.size())) ? index : -1;
    // An editable combo box shows the selected item in its field.
    if (c->desc.cls == ControlClass::ComboBox) c->text = c->selection >= 0 ? c->items[index] : "";
}

// The check state changes before the event goes out, so the handler already sees the new one. The
// event is delivered even when the dialog has no control with this id, which lets QueueCancel work
// on a template without a Cancel button.
void FakeDialog::UserClick(int id, const Deliver& deliver) {
    if (Control* c = Find(id)) {
        focusId = id;
        if (c->desc.cls == ControlClass::CheckBox) SetCheck(id, !c->checked);
        if (c->desc.cls == ControlClass::Radio) SetCheck(id, true);
    }
    DialogEvent e;
    e.kind = DialogEventKind::Command;
    e.id = id;
    e.notify = NotifyClicked;
    deliver(e);
}

// Plays a user's pick as the events a dialog would see. The index is resolved only after the
// drop-down event, so a handler may fill the list at that moment and the pick applies to the new
// items.
void FakeDialog::UserSelect(int id, int index, const Deliver& deliver) {
    Control* c = Find(id);
    if (!c || !HasItems(*c)) return;
    focusId = id;
    DialogEvent e;
    e.kind = DialogEventKind::Command;
    e.id = id;
    if (c->desc.cls == ControlClass::ComboBox) {
        e.notify = NotifyDropDown;  // the list drops down before the pick
        deliver(e);
        // The handler may have ended the dialog or changed its controls, so both are checked
        // again, and c is not used after this point.
        if (ended || !Find(id)) return;
    }
    SetSelection(id, index);
    e.notify = NotifySelChange;
    deliver(e);
}

// The member templates are defined in this source file, so other files can link to them only
// through these two instantiations. They must follow the member definitions.
template class FakeControlsOf<Controls>;
template class FakeControlsOf<Dialog>;

// --- FakeDialog -------------------------------------------------------------

FakeDialog::FakeDialog(const DialogTemplate& t) : tpl(t) { Build(t.controls); }

// --- FakeHost ---------------------------------------------------------------

FakeHost::FakeHost() = default;

// The id is captured by value because the step runs later, when a modal dialog takes it from the
// queue.
void FakeHost::QueueClick(int id) {
    steps.push_back([id](FakeDialog& d, const std::function<void(const DialogEvent&)>& deliver) {
        d.UserClick(id, deliver);
    });
}

// The caption is looked up when the step runs, so it matches the text shown at that time. If no
// control has it, the step is used up without an event.
void FakeHost::QueueClickCaption(const std::string& caption) {
    steps.push_back([caption](FakeDialog& d, const std::function<void(const DialogEvent&)>& deliver) {
        if (FakeDialog::Control* c = d.FindCaption(caption)) d.UserClick(c->desc.id, deliver);
    });
}

void FakeHost::QueueSelect(int id, int index) {
    steps.push_back([id, index](FakeDialog& d, const std::function<void(const DialogEvent&)>& deliver) {
        d.UserSelect(id, index, deliver);
    });
}

void FakeHost::QueueCancel() { QueueClick(IdCancel); }

void FakeHost::QueueStep(DialogStep step) { steps.push_back(std::move(step)); }

FakeHost::Window* FakeHost::Find(WindowId w) {
    auto it = windows.find(w);
    return it == windows.end() ? nullptr : &it->second;
}

// Messages to an unknown window or one without a procedure give 0. The procedure is called through
// a local copy, because destroying the window inside it would destroy the stored function while it
// runs.
int FakeHost::Send(WindowId w, const Message& msg) {
    Window* win = Find(w);
    if (!win || !win->proc) return 0;
    WindowProc proc = win->proc;  // the window may go away while it runs
    return proc(msg);
}

// Takes each message out of the queue before sending it, so the handler can post more and these
// are delivered in the same call. A handler that posts again every time would keep the loop going.
void FakeHost::DeliverPosted() {
    while (!posted.empty()) {
        auto [w, msg] = posted.front();
        posted.erase(posted.begin());
        Send(w, msg);
    }
}

bool FakeHost::RaiseEndSignal(int signal) {
    if (!endSignalHandler) return false;
    signalExitCode = endSignalHandler(signal);
    return true;
}

// Fires the first timer entry with this id and only that one, whatever its interval. Returning
// right after Send matters, since the handler may remove timers and invalidate the iteration.
// False means no window has such a timer.
bool FakeHost::Tick(int id) {
    for (const auto& [key, ms] : timers) {
        if (key.second != id) continue;
        Message m;
        m.kind = MsgKind::Timer;
        m.wParam = id;
        Send(key.first, m);
        return true;
    }
    return false;
}

namespace {

// The client area inside a window's rectangle (a border takes a pixel each side).
Rect ClientOf(const WindowSpec& desc, const Rect& rect) {
    const int frame = desc.border ? 2 : 0;
    // The clamp keeps tiny windows from getting a negative size: a bordered window 1 pixel wide
    // has a client width of 0, not -1.
    return {0, 0, std::max(0, rect.Width() - frame), std::max(0, rect.Height() - frame)};
}

}  // namespace

// The procedure receives no message during creation, so a test or the program has to send the
// first one.
WindowId FakeHost::CreateWindow(const WindowSpec& desc, WindowProc proc) {
    WindowId id = nextId_++;
    Window w;
    w.desc = desc;
    w.proc = std::move(proc);
    w.visible = desc.visible;
    w.client = ClientOf(desc, desc.rect);
    windows[id] = w;
    return id;
}

// Null means either no such window or a window that has no controls yet; unlike WindowControls, it
// does not create a set.
FakeControls* FakeHost::ControlsOf(WindowId w) {
    Window* win = Find(w);
    return win ? win->controls.get() : nullptr;
}

// Refuses a control the user could not click. True means only that the command was sent, not that
// the window acted on it. The control's check state is left to the window's procedure.
bool FakeHost::ClickControl(WindowId w, int id) {
    FakeControls* set = ControlsOf(w);
    const FakeControls::Control* c = set ? set->Find(id) : nullptr;
    if (!c || !c->visible || !c->enabled) return false;
    Message m;
    m.kind = MsgKind::Command;
    m.wParam = id;
    m.control = id;
    m.notify = NotifyClicked;
    Send(w, m);
    return true;
}

// Only sets the flag; a later DrawControl passes it on to the window in its message.
void FakeHost::PressControl(WindowId w, int id, bool down) {
    FakeControls* set = ControlsOf(w);
    if (FakeControls::Control* c = set ? set->Find(id) : nullptr) c->pressed = down;
}

void FakeHost::DrawControl(WindowId w, int id, Canvas& canvas) {
    FakeControls* set = ControlsOf(w);
    const FakeControls::Control* c = set ? set->Find(id) : nullptr;
    if (!c) return;
    Message m;
    m.kind = MsgKind::DrawItem;
    m.wParam = id;
    m.control = id;
    m.canvas = &canvas;
    m.pressed = c->pressed;
    Send(w, m);
}

void FakeHost::BringWindowToTop(WindowId w) {
    if (Window* win = Find(w)) ++win->raised;
}

// The set is made on first use and extended by later calls, so controls from an earlier call
// remain.
void FakeHost::CreateControls(WindowId w, const std::vector<ControlSpec>& controls) {
    Window* win = Find(w);
    if (!win) return;
    if (!win->controls) win->controls = std::make_shared<FakeControls>();
    win->controls->Build(controls);
}

// Always has a reference to return: a window without controls gets an empty set, and an unknown
// window gets the shared noControls_.
Controls& FakeHost::WindowControls(WindowId w) {
    Window* win = Find(w);
    if (!win) return noControls_;
    if (!win->controls) win->controls = std::make_shared<FakeControls>();
    return *win->controls;
}

int FakeHost::ControlAt(WindowId w, Point screen) const {
    auto it = windows.find(w);
    if (it == windows.end() || !it->second.visible || !it->second.controls) return 0;
    return it->second.controls->ControlAt(ScreenToClient(w, screen));
}

// Gives the screen position of the client area's top left corner by adding up the parents. A
// bordered parent at (100, 50) has origin (101, 51), so a child at (10, 20) without a border gets
// (111, 71). The chain of parents must not loop.
Point FakeHost::Origin(WindowId w) const {
    auto it = windows.find(w);
    if (it == windows.end()) return {};
    const WindowSpec& desc = it->second.desc;
    Point p{desc.rect.left, desc.rect.top};
    if (desc.border) {
        ++p.x;
        ++p.y;
    }
    if (desc.parent) {
        const Point parent = Origin(desc.parent);
        p.x += parent.x;
        p.y += parent.y;
    }
    return p;
}

// The window is still in the map while its procedure handles Destroy, so it can be queried there.
// Erasing comes after, and the timers last, so one set during the handler goes too. Messages still
// queued for the window are dropped later by Send.
void FakeHost::DestroyWindow(WindowId w) {
    Window* win = Find(w);
    if (!win) return;
    WindowProc proc = win->proc;
    Message m;
    m.kind = MsgKind::Destroy;
    if (proc) proc(m);
    windows.erase(w);
    for (auto it = timers.begin(); it != timers.end();)
        it = it->first.first == w ? timers.erase(it) : std::next(it);
}

bool FakeHost::WindowExists(WindowId w) const { return windows.count(w) != 0; }

// Counts the call even when the window does not exist or the title is unchanged, so titleSets
// measures how often the program asks.
void FakeHost::SetWindowTitle(WindowId w, const std::string& title) {
    ++titleSets;
    if (Window* win = Find(w)) win->desc.title = title;
}

std::string FakeHost::WindowTitle(WindowId w) const {
    auto it = windows.find(w);
    return it == windows.end() ? "" : it->second.desc.title;
}

Rect FakeHost::ClientRect(WindowId w) const {
    auto it = windows.find(w);
    return it == windows.end() ? Rect{} : it->second.client;
}

Rect FakeHost::WindowRect(WindowId w) const {
    auto it = windows.find(w);
    if (it == windows.end()) return Rect{};
    Rect r = it->second.desc.rect;
    if (it->second.desc.parent) {
        // A child's rectangle lies in its parent's client area.
        const Point parent = Origin(it->second.desc.parent);
        r = Rect::At(r.left + parent.x, r.top + parent.y, r.Width(), r.Height());
    }
    return r;
}

// Recomputes the client area with the window's border; no size message is sent, so a test that
// needs one must send it.
void FakeHost::MoveWindow(WindowId w, const Rect& rect) {
    Window* win = Find(w);
    if (!win) return;
    win->desc.rect = rect;
    win->client = ClientOf(win->desc, rect);
}

// Keeps the top left corner and ends a minimized or maximized state, as a window of a given size
// is in neither.
void FakeHost::SetClientSize(WindowId w, int width, int height) {
    Window* win = Find(w);
    if (!win) return;
    win->minimized = win->maximized = false;
    win->client = {0, 0, width, height};
    win->desc.rect.right = win->desc.rect.left + width;
    win->desc.rect.bottom = win->desc.rect.top + height;
}

// Minimizing leaves the maximized flag alone, so both can be set at once, while maximizing clears
// minimized. Hiding changes neither, and Normal or Restore clears both.
void FakeHost::ShowWindow(WindowId w, ShowKind how) {
    Window* win = Find(w);
    if (!win) return;
    switch (how) {
    case ShowKind::Hide: win->visible = false; break;
    case ShowKind::Normal:
    case ShowKind::Restore:
        win->visible = true;
        win->minimized = win->maximized = false;
        break;
    case ShowKind::Minimized:
        win->visible = true;
        win->minimized = true;
        break;
    case ShowKind::Maximized:
        win->visible = true;
        win->maximized = true;
        win->minimized = false;
        break;
    }
}

bool FakeHost::IsMaximized(WindowId w) const {
    auto it = windows.find(w);
    return it != windows.end() && it->second.maximized;
}

bool FakeHost::IsMinimized(WindowId w) const {
    auto it = windows.find(w);
    return it != windows.end() && it->second.minimized;
}

bool FakeHost::IsVisible(WindowId w) const {
    auto it = windows.find(w);
    return it != windows.end() && it->second.visible;
}

void FakeHost::EnableWindow(WindowId w, bool on) {
    if (Window* win = Find(w)) win->enabled = on;
}

bool FakeHost::IsEnabled(WindowId w) const {
    auto it = windows.find(w);
    return it != windows.end() && it->second.enabled;
}

// A null area means the whole client area. Areas pile up unmerged until PaintInvalid joins them.
void FakeHost::Invalidate(WindowId w, const Rect* area) {
    Window* win = Find(w);
    if (!win) return;
    ++win->invalidations;
    win->invalid.push_back(area ? *area : ClientRect(w));
}

// Sends one paint message for the box around all invalid areas. From {0, 0, 10, 10} and {50, 20,
// 60, 30} it makes {0, 0, 60, 30}. Returns false without a message when nothing is invalid.
bool FakeHost::PaintInvalid(WindowId w, Canvas& canvas) {
    Window* win = Find(w);
    if (!win || win->invalid.empty()) return false;
    // Starts from a real area; an empty rectangle at the origin would stretch the box to (0, 0)
    // each time.
    Rect box = win->invalid.front();
    for (const Rect& r : win->invalid) {
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    // Cleared before the message is sent, so areas the handler invalidates while painting are kept
    // for the next call.
    win->invalid.clear();
    Message m;
    m.kind = MsgKind::Paint;
    m.canvas = &canvas;
    m.paintArea = box;
    Send(w, m);
    return true;
}

// Records every request, then answers with the next scripted result if one is queued. Otherwise
// the start succeeds with the next number from nextPid. The record keeps only whether there was an
// output descriptor, not which.
ProgramStart FakeHost::StartProgram(const std::vector<std::string>& argv, int outputFd, WindowId notify) {
    programs.push_back({argv, outputFd >= 0, notify});
    if (!startResults.empty()) {
        const ProgramStart r = startResults.front();
        startResults.pop_front();
        return r;
    }
    return {nextPid++, 0};
}

namespace {

// Gives the caller a device it can own and destroy while the pages and state stay in the host's
// printer, where a test can read them. It holds a reference, so it must not outlive the host.
class ForwardingPrinter : public PrintDevice {
public:
    explicit ForwardingPrinter(FakePrinter& p) : p_(p) {}
    std::string DeviceName() const override { return p_.DeviceName(); }
    int PageWidth() const override { return p_.PageWidth(); }
    int PageHeight() const override { return p_.PageHeight(); }
    int VerticalDpi() const override { return p_.VerticalDpi(); }
    bool StartDocument(const std::string& doc) override { return p_.StartDocument(doc); }
    Canvas& Page() override { return p_.Page(); }
    bool EndPage() override { return p_.EndPage(); }
    bool EndDocument() override { return p_.EndDocument(); }

private:
    FakePrinter& p_;
};

}  // namespace

// Null stands for a system without a printer, and such attempts are not counted.
std::unique_ptr<PrintDevice> FakeHost::OpenDefaultPrinter() {
    if (!printerAvailable) return nullptr;
    ++printersOpened;
    return std::make_unique<ForwardingPrinter>(printer);
}

// Does not wait for input: it returns once the queue is empty, even if nobody asked to quit.
int FakeHost::RunMessageLoop() {
    while (!quitPosted && !posted.empty()) DeliverPosted();
    return exitCode;
}

// Logs every message, then acts on the closing and sizing ones. Alt+F4 becomes a system command
// sent to the window's procedure; if that hands it back here, a Close is posted, and if Close
// comes back too, the window is destroyed. The procedure can stop the chain at each stage.
void FakeHost::DefaultProcessing(WindowId w, const Message& msg) {
    defaultProcessed.emplace_back(w, msg);
    if (msg.kind == MsgKind::Close) {
        DestroyWindow(w);
    } else if (msg.kind == MsgKind::SysKeyDown && msg.wParam == vk::F1 + 3) {
        // Alt+F4: the system's close command, to the window's own procedure.
        Message m;
        m.kind = MsgKind::SysCommand;
        m.wParam = ScClose;
        Send(w, m);
    } else if (msg.kind == MsgKind::SysCommand) {
        Message m;
        // The mask drops the low four bits, so a command with some of these set still matches its
        // constant.
        switch (msg.wParam & 0xFFF0) {
        case ScClose:
            m.kind = MsgKind::Close;
            PostMessage(w, m);
            break;
        case ScMaximize: ShowWindow(w, ShowKind::Maximized); break;
        case ScMinimize: ShowWindow(w, ShowKind::Minimized); break;
        case ScRestore: ShowWindow(w, ShowKind::Restore); break;
        default: break;
        }
    }
}

void FakeHost::DragAcceptFiles(WindowId w, bool on) {
    if (Window* win = Find(w)) win->acceptsDrops = on;
}

// One area is kept for the whole host, so the last call wins whichever window it names.
void FakeHost::SetScrollBarArea(WindowId, const Rect& clientArea) { barArea = clientArea; }

int FakeHost::ScrollBarExtent(WindowId) const { return barExtent; }

void FakeHost::SetScrollRange(WindowId w, bool vertical, int min, int max) {
    Window* win = Find(w);
    if (!win) return;
    Window::Bar& bar = vertical ? win->vbar : win->hbar;
    bar.min = min;
    bar.max = max;
    // std::clamp needs its upper bound not below the lower one, hence the inner max. A range of 0
    // to -1 is clamped as 0 to 0 and puts the position at 0.
    bar.pos = std::clamp(bar.pos, min, std::max(min, max));
}

// The position is held inside the current range, so the range has to be set first. With a range of
// 0 to 10, a position of 15 is stored as 10.
void FakeHost::SetScrollPos(WindowId w, bool vertical, int pos) {
    ++scrollPosSets;
    Window* win = Find(w);
    if (!win) return;
    Window::Bar& bar = vertical ? win->vbar : win->hbar;
    bar.pos = std::clamp(pos, bar.min, std::max(bar.min, bar.max));
}

int FakeHost::ScrollPos(WindowId w, bool vertical) const {
    auto it = windows.find(w);
    if (it == windows.end()) return 0;
    return vertical ? it->second.vbar.pos : it->second.hbar.pos;
}

// A range with equal ends has nothing to scroll, and the bar counts as hidden.
bool FakeHost::ScrollBarShown(WindowId w, bool vertical) const {
    auto it = windows.find(w);
    if (it == windows.end()) return false;
    const Window::Bar& bar = vertical ? it->second.vbar : it->second.hbar;
    return bar.min != bar.max;
}

// The host has a single caret, whatever the window. A new one starts hidden until it is shown.
void FakeHost::CreateCaret(WindowId, int width, int height) {
    caretCreated = true;
    caretShown = false;
    caretWidth = width;
    caretHeight = height;
}

void FakeHost::DestroyCaret() {
    caretCreated = false;
    caretShown = false;
}

Point FakeHost::ScreenToClient(WindowId w, Point p) const {
    const Point o = Origin(w);
    return {p.x - o.x, p.y - o.y};
}

Point FakeHost::ClientToScreen(WindowId w, Point p) const {
    const Point o = Origin(w);
    return {p.x + o.x, p.y + o.y};
}

bool FakeHost::KeyHeld(int virtualKey) const {
    auto it = keysHeld.find(virtualKey);
    return it != keysHeld.end() && it->second;
}

// Runs the dialog to its end before returning. Init comes first, then queued steps until the
// dialog ends or none are left. Steps not used stay queued for the next dialog. The dialog is also
// kept in dialogs, so it can be inspected afterwards.
int FakeHost::RunModalDialog(const DialogTemplate& tpl, const DialogProc& proc) {
    auto dialog = std::make_shared<FakeDialog>(tpl);
    dialogs.push_back({dialog, true});
    auto deliver = [&](const DialogEvent& e) {
        // Once the dialog has ended, its procedure gets no more events, even from the rest of a
        // step already running.
        if (!dialog->ended) proc(*dialog, e);
    };
    DialogEvent init;
    init.kind = DialogEventKind::Init;
    deliver(init);
    while (!dialog->ended && !steps.empty()) {
        // The step is taken off the queue before it runs, because its handler may open another
        // modal dialog that draws from the same queue.
        DialogStep step = std::move(steps.front());
        steps.pop_front();
        step(*dialog, deliver);
    }
    if (!dialog->ended) {
        // Nothing scripted is left: the user presses Escape.
        DialogEvent cancel;
        cancel.kind = DialogEventKind::Command;
        cancel.id = IdCancel;
        deliver(cancel);
    }
    // A procedure that ignores the final cancel leaves the dialog open, and the caller gets -1
    // instead of hanging.
    return dialog->ended ? dialog->result : -1;
}

// The dialog is registered before Init so that its handler can already close it. Init goes through
// the caller's proc rather than the stored copy, which such a close would destroy while running.
// The returned pointer does not pass ownership.
Dialog* FakeHost::OpenModelessDialog(const DialogTemplate& tpl, const DialogProc& proc) {
    auto dialog = std::make_shared<FakeDialog>(tpl);
    dialogs.push_back({dialog, false});
    modeless_.emplace_back(dialog, proc);
    DialogEvent init;
    init.kind = DialogEventKind::Init;
    proc(*dialog, init);
    return dialog.get();
}

// Marks the dialog ended and forgets its procedure. It returns at once because erasing invalidates
// the iterator. A pointer that is not in the list does nothing.
void FakeHost::CloseModelessDialog(Dialog* dialog) {
    for (auto it = modeless_.begin(); it != modeless_.end(); ++it) {
        if (it->first.get() == dialog) {
            it->first->ended = true;
            modeless_.erase(it);
            return;
        }
    }
}

void FakeHost::SetMenu(WindowId w, MenuRole role, const std::vector<MenuItem>& items) {
    Menus& m = menus[w];
    (role == MenuRole::Bar ? m.bar : role == MenuRole::Context ? m.context : m.system) = items;
}

namespace {

// Applies fn in all three menus, since the same id may stand in several. ForEachMenuItem takes a
// plain function and an untyped argument, so the lambda captures nothing and gets fn back through
// the pointer, which must have the exact type Fn.
template <class Fn>
void ChangeItems(std::map<WindowId, FakeHost::Menus>& menus, WindowId w, int id, Fn fn) {
    auto it = menus.find(w);
    if (it == menus.end()) return;
    for (auto* tree : {&it->second.bar, &it->second.context, &it->second.system})
        ForEachMenuItem(*tree, id, [](MenuItem& m, const void* arg) { (*static_cast<const Fn*>(arg))(m); }, &fn);
}

}  // namespace

void FakeHost::SetMenuItemCaption(WindowId w, int id, const std::string& caption) {
    // Counted before the lookup, so a call for a window without menus counts as well.
    ++menuCalls;
    ChangeItems(menus, w, id, [&caption](MenuItem& m) { m.caption = caption; });
}

void FakeHost::EnableMenuItem(WindowId w, int id, bool on) {
    ++menuCalls;
    ChangeItems(menus, w, id, [on](MenuItem& m) { m.enabled = on; });
}

void FakeHost::CheckMenuItem(WindowId w, int id, bool on) {
    ++menuCalls;
    ChangeItems(menus, w, id, [on](MenuItem& m) {
        // Separators and other kinds of entry keep their state even if they share the id.
        if (m.kind == MenuKind::Item) m.checked = on;
    });
}

void FakeHost::TrackContextMenu(WindowId, Point) { ++contextMenusShown; }

std::vector<ShownMenuItem> FakeHost::ShownMenus(WindowId w) const {
    std::vector<ShownMenuItem> out;
    auto it = menus.find(w);
    if (it == menus.end()) return out;
    AppendShownMenu(MenuRole::Bar, it->second.bar, out);
    AppendShownMenu(MenuRole::Context, it->second.context, out);
    AppendShownMenu(MenuRole::System, it->second.system, out);
    return out;
}

// Where an id is in several menus, the bar comes before the context menu and the system menu.
// Separators are skipped, as their id does not name a command.
std::optional<ShownMenuItem> FakeHost::ShownItem(WindowId w, int id) const {
    for (const ShownMenuItem& s : ShownMenus(w))
        if (s.kind != MenuKind::Separator && s.id == id) return s;
    return std::nullopt;
}

namespace {

// Another program's text (UTF-8, LF line breaks) as the host gives it: in
// cp1252 with CR LF breaks, every character cp1252 lacks one '?' and
// counted.
std::string AsHostText(const std::string& utf8, int& unmappable) {
    std::string ansi;
    // The text is converted as a whole here; the loop below converts it again one character at a
    // time, only to count failures.
    Utf8ToAnsi(utf8, ansi);
    unmappable = 0;
    std::string one;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = 1;
        // The lead byte gives the sequence length: the bytes C3 A9 start with C3, so both are
        // taken as one character. A stray continuation byte counts as one by itself, and substr
        // shortens a sequence cut off at the end.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0) len = 4;
        else if (lead >= 0xE0) len = 3;
        else if (lead >= 0xC0) len = 2;
        if (!Utf8ToAnsi(utf8.substr(i, len), one)) ++unmappable;
        i += len;
    }
    std::string text;
    for (std::size_t i = 0; i < ansi.size(); ++i) {
        // Adds a CR only where the LF has none before it, so text that already has CR LF breaks is
        // not doubled.
        if (ansi[i] == '\n' && (i == 0 || ansi[i - 1] != '\r')) text += '\r';
        text += ansi[i];
    }
    return text;
}

}  // namespace

// Every request is counted, even on an empty clipboard. Without content, text is emptied and the
// count is 0, so old values in the caller's variables do not survive.
bool FakeHost::GetClipboardText(std::string& text, int* unmappable) {
    ++clipboardAsks;
    text = hasClipboard ? clipboard : "";
    if (unmappable) *unmappable = hasClipboard ? clipboardUnmappable : 0;
    return hasClipboard;
}

// The program's own text is stored as given, without conversion, so nothing can be unmappable. The
// notice goes last, after all the fields are in place.
void FakeHost::SetClipboardText(const std::string& text) {
    clipboard = text;
    hasClipboard = true;
    ownClipboard = true;
    clipboardUnmappable = 0;
    ClipboardChanged();
}

void FakeHost::ClearClipboard() {
    clipboard.clear();
    hasClipboard = false;
    ownClipboard = false;
    clipboardUnmappable = 0;
    ClipboardChanged();
}

// The text goes through the host's conversion, which also sets the count that GetClipboardText
// reports, and the clipboard no longer counts as the program's own.
void FakeHost::OtherProgramCopies(const std::string& utf8) {
    clipboard = AsHostText(utf8, clipboardUnmappable);
    hasClipboard = true;
    ownClipboard = false;
    ClipboardChanged();
}

bool FakeHost::GetPrimarySelection(std::string& text, int* unmappable) {
    text = hasPrimary ? primary : "";
    if (unmappable) *unmappable = hasPrimary ? primaryUnmappable : 0;
    return hasPrimary;
}

// The primary selection is kept apart from the clipboard and sends no update message;
// primaryOffers counts how often the program sets it.
void FakeHost::SetPrimarySelection(const std::string& text) {
    primary = text;
    hasPrimary = true;
    ownPrimary = true;
    primaryUnmappable = 0;
    ++primaryOffers;
}

void FakeHost::OtherProgramSelects(const std::string& utf8) {
    primary = AsHostText(utf8, primaryUnmappable);
    hasPrimary = true;
    ownPrimary = false;
}

// Posts the update to the first main window found and to no other. wParam is 1 if there is content
// and 0 after a clear.
void FakeHost::ClipboardChanged() {
    for (const auto& [id, win] : windows) {
        if (!win.desc.mainWindow) continue;
        Message m;
        m.kind = MsgKind::ClipboardUpdate;
        m.wParam = hasClipboard ? 1 : 0;
        PostMessage(id, m);
        return;
    }
}

// Shows a page without links and replaces any earlier request handler with an empty one.
void FakeHost::ShowHelpViewer(const std::string& title, const std::string& text) {
    HelpPage page;
    page.title = title;
    page.text = text;
    ShowHelpPage(page, {});
}

// The whole page is kept, since FollowHelpLink looks up its links by position in the text.
void FakeHost::ShowHelpPage(const HelpPage& page, HelpRequestHandler onRequest) {
    helpOpen = true;
    helpTitle = page.title;
    helpText = page.text;
    helpPage = page;
    helpRequests = std::move(onRequest);
}

// Follows the first link whose text matches exactly. The length test is needed because compare
// stops at the end of the page: in "abc", a link at 1 with length 5 would otherwise match "bc".
bool FakeHost::FollowHelpLink(const std::string& linkText) {
    for (const HelpLink& link : helpPage.links) {
        if (helpPage.text.compare(static_cast<std::size_t>(link.start), static_cast<std::size_t>(link.length),
                                  linkText) != 0 ||
            static_cast<int>(linkText.size()) != link.length)
            continue;
        // The target is passed as a string of its own, and the loop ends here, because the request
        // may show a new page and replace the links being searched.
        AskHelp(HelpRequestKind::Link, std::string(link.target));
        return true;
    }
    return false;
}

}  // namespace vrk
