/*
 * Writes two keys with their values into an object the caller has already opened: the recorded
 * program starts as an array, then the last print job as an object or null. The starts are emptied
 * by writing them, so a dump changes the app's state, while the print job is left in place.
 */
#include "tools/tools_dump.h"

#include "app/app.h"
#include "platform/json.h"

namespace vrk {

namespace {

void WriteStarted(App& app, JsonWriter& out) {
    out.BeginArray();
    for (const ProgramStartRecord& r : app.compiler.Started) {
        out.BeginObject();
        out.Key("argv").StringArray(r.argv);
        out.Key("pid").Int(r.pid);
        out.Key("protocol");
        // Null tells a start without a protocol from one whose protocol string is empty.
        if (r.hasProtocol)
            out.String(r.protocol);
        else
            out.Null();
        out.EndObject();
    }
    out.EndArray();
    app.compiler.Started.clear();
}

void WritePrint(const PrintJobRecord& r, JsonWriter& out) {
    // The key is already written, so a value must follow even without a job.
    if (!r.exists) {
        out.Null();
        return;
    }
    out.BeginObject();
    out.Key("device").String(r.device);
    out.Key("document").String(r.document);
    out.Key("dpi").Int(r.dpi);
    out.Key("PageWidth").Int(r.PageWidth);
    out.Key("PageHeight").Int(r.PageHeight);
    out.Key("PrintLineStep").Int(r.PrintLineStep);
    out.Key("PrintCharWidth").Int(r.PrintCharWidth);
    out.Key("pages").Int(r.pages);
    out.Key("texts").BeginArray();
    for (const PrintedText& t : r.texts) {
        out.BeginObject();
        out.Key("page").Int(t.page).Key("x").Int(t.x).Key("y").Int(t.y).Key("text").String(t.text);
        out.EndObject();
    }
    out.EndArray();
    out.Key("lines").BeginArray();
    for (const PrintedLine& l : r.lines) {
        out.BeginObject();
        out.Key("page").Int(l.page).Key("x1").Int(l.x1).Key("y1").Int(l.y1).Key("x2").Int(l.x2).Key("y2").Int(l.y2);
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
}

}  // namespace

void WriteToolsState(App& app, JsonWriter& out) {
    out.Key("started");
    WriteStarted(app, out);
    out.Key("print");
    WritePrint(app.print.LastJob, out);
}

}  // namespace vrk
