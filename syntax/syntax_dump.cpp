/*
 * Writes the marks of the text, the loaded template and the keyword hints as JSON into an object
 * the caller has open. The three keys come in a fixed order with the hints last, as their part
 * ends the function early when no hint list is shown. The state itself is read and not changed.
 */
#include "syntax/syntax_dump.h"

#include "app/app.h"
#include "platform/json.h"
#include "syntax/keyword_hints.h"
#include "syntax/templates.h"

namespace vrk {

void WriteSyntaxState(App& app, JsonWriter& out) {
    const TextStore& t = app.text;
    const SyntaxState& s = app.syntax;
    const TemplateDefinition& d = s.Template;
    out.Key("marks").BeginArray();
    // Lines count from 1; the second bound stops at the store's capacity even if the line count is
    // larger.
    for (int i = 1; i <= t.LineCount() && i <= t.MaxLines(); ++i)
        out.String(std::string(t.LineMarks(i)));
    out.EndArray();

    out.Key("template").BeginObject();
    out.Key("active").String(s.ActiveTemplate);
    out.Key("catalog").BeginArray();
    for (const TemplateFile& f : s.TemplateCatalog) out.String(f.title);
    out.EndArray();
    out.Key("disabled").Bool(TemplatesOff(app));
    out.Key("keywords").BeginArray();
    for (int k = 1; k <= d.KeywordCount; ++k) {
        out.BeginArray();
        out.String(d.Keywords[static_cast<std::size_t>(k)]);
        out.String(d.KeywordForms[static_cast<std::size_t>(k)]);
        out.EndArray();
    }
    out.EndArray();
    out.Key("firstKeyword").Int(d.FirstKeyword);
    out.Key("comments").BeginArray();
    for (int c = 1; c <= d.CommentTypeCount; ++c) {
        out.BeginArray();
        out.String(d.CommentStart[static_cast<std::size_t>(c)]);
        out.String(d.CommentEnd[static_cast<std::size_t>(c)]);
        out.EndArray();
    }
    out.EndArray();
    // An undefined command becomes null, which keeps it apart from any text.
    auto command = [&out](const char* key, const TemplateCommand& c) {
        out.Key(key);
        if (c.defined)
            out.String(c.text);
        else
            out.Null();
    };
    command("compiler", d.CompilerEntry);
    command("viewer", d.ViewerEntry);
    command("protocol", d.ProtocolEntry);
    command("result", d.ResultEntry);
    out.EndObject();

    out.Key("hints");
    if (!s.HintsShown) {
        out.Null();
        return;
    }
    out.BeginObject();
    out.Key("items").BeginArray();
    Controls& c = app.host.WindowControls(app.mainWnd);
    std::string item;
    // The entries come from the list box itself and not from HintItems, so the dump shows what the
    // window holds.
    for (int i = 0; i < c.ItemCount(KeywordHintListId); ++i)
        if (c.ItemText(KeywordHintListId, i, item)) out.String(item);
    out.EndArray();
    out.Key("x").Int(s.HintX);
    out.Key("y").Int(s.HintY);
    out.EndObject();
}

}  // namespace vrk
