/*
 * Builds the three menus as MenuItem trees from the tables and keeps these trees and the host's
 * menus in step. BuildMenus must run first: it makes the trees, enters pointers to their items in
 * byId and highIds, and gives the finished trees to the host. Later changes go through
 * SetMenuCaption, SetMenuEnabled and SetMenuChecked, which find the item by id, update it and then
 * tell the host. The pointers aim into the trees' vectors, so adding or removing items later would
 * require indexing again.
 */
#include "app/menus.h"

#include <algorithm>

#include "app/app.h"
#include "app/menu_state.h"
#include "app/menu_table.h"
#include "files/system_files.h"
#include "text/caret.h"
#include "text/editor_view.h"

namespace vrk {

namespace {

std::string Join(const char* caption, const char* key) {
    std::string s = caption ? caption : "";
    if (key) s += std::string("\t") + key;
    return s;
}

std::string CaptionOf(const MenuTableRow& r, bool german) {
    return german ? Join(r.de, r.keyDe) : Join(r.en, r.keyEn);
}

// Builds the items of one level of a table, from row i up to the End that
// closes it (or the table's end).
std::vector<MenuItem> BuildLevel(std::span<const MenuTableRow> rows, std::size_t& i) {
    std::vector<MenuItem> items;
    while (i < rows.size()) {
        // i is shared with the nested calls: once a pop-up's BuildLevel has used up its End, this
        // level goes on with the row behind it.
        const MenuTableRow& r = rows[i++];
        if (r.row == MenuRow::End) break;
        MenuItem m;
        m.id = r.id;
        m.columnBreak = r.columnBreak;
        switch (r.row) {
        case MenuRow::Separator: m.kind = MenuKind::Separator; break;
        case MenuRow::Popup:
            m.kind = MenuKind::Popup;
            // Captions start out German whatever the setting; ToggleLanguage rewrites them.
            m.caption = CaptionOf(r, true);
            m.items = BuildLevel(rows, i);
            break;
        case MenuRow::Dynamic: m.kind = MenuKind::Item; break;
        default: m.caption = CaptionOf(r, true); break;
        }
        items.push_back(std::move(m));
    }
    return items;
}

std::vector<MenuItem> Build(std::span<const MenuTableRow> rows) {
    std::size_t i = 0;
    return BuildLevel(rows, i);
}

// Enters every item and pop-up title of a tree (separators aside) that
// no earlier one holds the id of.
void Index(MenuState& s, std::vector<MenuItem>& items) {
    for (MenuItem& m : items) {
        if (m.kind != MenuKind::Separator) {
            if (m.id >= 0 && m.id < IndexedMenuIds) {
                if (!s.byId[static_cast<std::size_t>(m.id)]) s.byId[static_cast<std::size_t>(m.id)] = &m;
            } else if (std::none_of(s.highIds.begin(), s.highIds.end(),
                                    [&m](const auto& e) { return e.first == m.id; })) {
                s.highIds.emplace_back(m.id, &m);
            }
        }
        if (m.kind == MenuKind::Popup) Index(s, m.items);
    }
}

MenuItem* Find(App& app, int id) {
    MenuState& s = app.menus;
    if (id >= 0 && id < IndexedMenuIds) return s.byId[static_cast<std::size_t>(id)];
    for (const auto& [highId, m] : s.highIds)
        if (highId == id) return m;
    return nullptr;
}

// Every fixed item and pop-up title gets its caption in the interface
// language.
void ApplyFixedCaptions(App& app, std::span<const MenuTableRow> rows) {
    for (const MenuTableRow& r : rows)
        if (r.row == MenuRow::Item || r.row == MenuRow::Popup)
            SetMenuCaption(app, r.id, CaptionOf(r, app.GermanUi()));
}

}  // namespace

// i runs from 1 to 10, and 10 gets the digit 0. A name of 29 characters is shown whole; one of 40
// becomes its first 11, three dots and its last 17, so both ends of a long path stay readable.
std::string RecentCaption(int i, const std::string& name) {
    std::string c = "&" + std::to_string(i == 10 ? 0 : i) + " ";
    if (name.size() >= 30) return c + name.substr(0, 11) + "..." + name.substr(name.size() - 17);
    return c + name;
}

// The limit of 20 includes the ampersand, digit and blank in front, so a phrase of 17 characters
// still fits. With 18 the string has 21 and is cut to its first 8, of which 5 come from the
// phrase, three dots and its last 9.
std::string PhraseCaption(int n, const std::string& phrase) {
    std::string c = "&" + std::to_string(n) + " " + phrase;
    if (c.size() > 20) c = c.substr(0, 8) + "..." + c.substr(c.size() - 9);
    return c + "\tF" + std::to_string(n + 4);
}

std::string FixedCaption(const App& app, int id) {
    const MenuTableRow* r = FindMenuRow(id);
    if (!r || r->row == MenuRow::Dynamic) return {};
    return CaptionOf(*r, app.GermanUi());
}

void BuildMenus(App& app) {
    MenuState& s = app.menus;
    s.Bar = Build(MenuBarTable());
    s.Context = Build(ContextMenuTable());
    s.System = Build(SystemMenuTable());
    s.byId.fill(nullptr);
    s.highIds.clear();
    // Done only now that all three trees are complete: a vector still growing could move its items
    // and leave the pointers dangling.
    for (auto* tree : {&s.Bar, &s.Context, &s.System}) Index(s, *tree);
    s.Built = true;
    // The clipboard's state from now on comes with the host's change
    // messages; this is where it starts.
    s.clipboardHasText = app.host.ClipboardHasText();
    // The recent files get their captions once the settings are read; the
    // phrase items wait, disabled, for the phrases.
    for (int i = 1; i <= 10; ++i)
        if (MenuItem* m = Find(app, CmdFirstRecentFile - 1 + i)) m->caption = RecentCaption(i, "");
    for (int n = 1; n <= 5; ++n)
        if (MenuItem* m = Find(app, CmdFirstPhrase - 1 + n)) {
            m->caption = PhraseCaption(n, app.settings.Phrases[n - 1]);
            m->enabled = false;
        }
    for (int entry = 1; entry <= SystemFileCount; ++entry)
        if (MenuItem* m = Find(app, SystemFileCommandFor(entry)))
            m->caption = app.systemFiles.SystemFiles[entry - 1];
    // The captions above were written straight into the items, without host calls, because the
    // host gets the trees only here.
    app.host.SetMenu(app.mainWnd, MenuRole::Bar, s.Bar);
    app.host.SetMenu(app.mainWnd, MenuRole::Context, s.Context);
    app.host.SetMenu(app.mainWnd, MenuRole::System, s.System);
}

void ToggleLanguage(App& app) {
    HidePointer(app);
    app.settings.GermanUi = !app.settings.GermanUi;
    ApplyFixedCaptions(app, MenuBarTable());
    ApplyFixedCaptions(app, ContextMenuTable());
    ApplyFixedCaptions(app, SystemMenuTable());
    // The font setting again: it puts the tick on its item.
    SelectEditorFont(app, app.settings.Zeichensatz);
    // Also brings back the line numbers in the Undo and Redo captions, which the plain table
    // captions have just replaced.
    RefreshMenuState(app);
    ShowPointer(app);
}

void SetRecentCaptions(App& app) {
    for (int i = 1; i <= 10; ++i)
        SetMenuCaption(app, CmdFirstRecentFile - 1 + i, RecentCaption(i, app.settings.RecentFiles[i - 1]));
}

void SetPhraseCaptions(App& app) {
    for (int n = 1; n <= 5; ++n)
        SetMenuCaption(app, CmdFirstPhrase - 1 + n, PhraseCaption(n, app.settings.Phrases[n - 1]));
}

void SetSystemFileCaptions(App& app) {
    for (int entry = 1; entry <= SystemFileCount; ++entry)
        SetMenuCaption(app, SystemFileCommandFor(entry), app.systemFiles.SystemFiles[entry - 1]);
}

void SetMenuCaption(App& app, int id, const std::string& caption) {
    MenuItem* m = Find(app, id);
    if (!m) return;
    m->caption = caption;
    app.host.SetMenuItemCaption(app.mainWnd, id, caption);
}

// Calls the host even if nothing changes, so callers that refresh often, such as Recompute,
// compare first. An id in no menu is ignored.
void SetMenuEnabled(App& app, int id, bool on) {
    MenuItem* m = Find(app, id);
    if (!m) return;
    m->enabled = on;
    app.host.EnableMenuItem(app.mainWnd, id, on);
}

void SetMenuChecked(App& app, int id, bool on) {
    MenuItem* m = Find(app, id);
    if (!m) return;
    m->checked = on;
    app.host.CheckMenuItem(app.mainWnd, id, on);
}

// Find changes nothing itself; it takes a non-const App because it returns a changeable item. The
// const result here sends callers to the setters, which keep the host informed.
const MenuItem* FindMenuItem(const App& app, int id) { return Find(const_cast<App&>(app), id); }

}  // namespace vrk
