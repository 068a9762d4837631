/*
 * Sets an App on a fake host to known values, then looks for fragments of the JSON that
 * WriteAppState makes from them. The text, settings, toolbar, status line and one shown message
 * are put in place first, because the dump reads the state as it stands at the call. A second dump
 * of the same app shows that the first one emptied the message record.
 */
#include "app/script_dump.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "app/quick_info.h"
#include "app/status_line.h"
#include "app/toolbar.h"
#include "platform/json.h"
#include "tests/fake_host.h"
#include "tests/text_fill.h"

namespace vrk {
namespace {

TEST(ScriptDumpTest, WritesTheStateAndEmptiesTheMessageRecord) {
    FakeHost host;
    App app(host);
    WindowSpec desc;
    desc.title = "-A- VRK [unbenannt]";
    app.mainWnd = host.CreateWindow(desc, nullptr);
    // The text is held in single bytes: E4 is dumped as it is in linesHex (4be47365) and as the
    // UTF-8 pair C3 A4 in lines.
    test::FillText(app.text, {"K\xE4se", "\"x\""});
    app.settings.GermanUi = false;
    // The dump counts these from 1, so index 6 is expected as Farbe_7 with 4, while Farbe_6 shows
    // 8.
    app.settings.Farbe[6] = 4;
    app.file.Form = {.utf8 = true, .bom = true, .crlf = false, .finalBreak = false, .tabs = true, .complete = false};
    CreateToolbar(app);
    CreateQuickInfo(app);
    CreateStatusLine(app);
    SetPositionText(app, "1 1 (2) #075 $4B [4/4]");
    // The toolbar as its window shows it: a hidden button, a pressed one,
    // a list with items.
    ShowToolbarButton(app, 803, false);
    host.PressControl(app.status.ToolbarWnd, 804, true);
    host.WindowControls(app.status.ToolbarWnd).AddItem(ClipbookList, "Briefe");
    host.WindowControls(app.status.ToolbarWnd).AddItem(ClipbookList, "Adressen");
    // Adressen was added last but is expected first in the dump, so index 1 stands for Briefe.
    host.WindowControls(app.status.ToolbarWnd).SetSelection(ClipbookList, 1);
    ShownMessage m;
    m.kind = 1;
    m.title = "VRK 0.9724: Fehler";
    m.lines = {"Der Speicherplatz ist ersch\xF6pft!"};
    m.helpCaption = "&Hilfe";
    m.buttons = {"&OK"};
    m.answer = 1;
    app.dialogs.shown.push_back(m);

    JsonWriter out;
    out.BeginObject();
    WriteAppState(app, out);
    out.EndObject();
    const std::string& json = out.Text();
    // A raw string does not translate \xC3, so the UTF-8 bytes stand in ordinary literals between
    // the raw ones, and the compiler joins them.
    const std::string pieces[] = {
        R"({"lines":["K)" "\xC3\xA4" R"(se","\"x\""],"linesHex":["4be47365","227822"],"LineCount":2,"MaxLines":1000000,"CursorLine":1,)",
        R"("BlockStartLine":-1,"BlockEndLine":-1,"BlockStartCol":-1,"BlockEndCol":-1,)"
        R"("BlockActive":false,"InsertMode":true,"TextModified":false,"EditCount":0,)"
        R"("undo":{"steps":0,"redo":0,"caption":"Undo","redoCaption":"Re&do"},)"
        R"("LineWidth":32000,"LongestLine":4,"CurrentFileName":"",)"
        R"("form":{"encoding":"UTF-8 BOM","lineEnds":"LF","finalBreak":false,"tabs":true,"complete":false},)"
        R"("CharWidth":8,"LineHeight":16,)"
        R"("title":"-A- VRK [unbenannt]","settings":{"FenX":-1,)",
        R"("Farbe_6":8,"Farbe_7":4,"SuchenNach":"",)",
        R"("Zeichensatz":1,"Sprache":false,"Cmp_Show":2,"Cmp_Wort1":"ERROR","Cmp_Wort2":"WARNING",)"
        R"("Cmp_Wort3":"","NeueTexte":"UTF-8 LF","Startbild":1,"MaxZeilen":1000000},)",
        R"("status":{"message":"  Willkommen!","position":"1 1 (2) #075 $4B [4/4]",)"
        R"("clock":"24.12 / 18:05","quickinfo":null},)"
        R"("toolbar":[{"id":801,"visible":true,"pressed":false},{"id":802,"visible":true,"pressed":false},)"
        R"({"id":803,"visible":false,"pressed":false},{"id":804,"visible":true,"pressed":true},)",
        R"({"id":816,"visible":true,"pressed":false},)"
        R"({"id":817,"items":["Adressen","Briefe"],"selection":1},{"id":818,"items":[],"selection":-1}],)",
        R"("menus":[],"messages":[{"kind":1,"alert":false,"system":false,"title":"VRK 0.9724: Fehler",)"
        R"("lines":["Der Speicherplatz ist ersch)" "\xC3\xB6" R"(pft!"],"help":"&Hilfe",)"
        R"("buttons":["&OK"],"answer":1}]})",
    };
    // Each fragment is sought on its own, so neither the order of the fragments nor the members
    // between them are checked.
    for (const std::string& p : pieces) EXPECT_NE(json.find(p), std::string::npos) << p;
    EXPECT_TRUE(app.dialogs.shown.empty());

    // The closing brace in the fragment below also pins messages as the last member.
    JsonWriter again;
    again.BeginObject();
    WriteAppState(app, again);
    again.EndObject();
    EXPECT_NE(again.Text().find(R"("messages":[]})"), std::string::npos);
}

}  // namespace
}  // namespace vrk
