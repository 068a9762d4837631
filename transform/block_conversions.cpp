#include "transform/block_conversions.h"

#include <array>

#include "app/app.h"
#include "app/command_ids.h"
#include "platform/charset.h"
#include "transform/block_frame.h"
#include "transform/block_indent.h"
#include "transform/block_sort.h"
#include "transform/case_conversions.h"
#include "transform/comment_toggle.h"
#include "transform/hyphen_join.h"
#include "transform/line_cleanup.h"
#include "transform/umlaut_forms.h"

namespace vrk {

namespace {

std::string ToAnsi(std::string s) { return OemToAnsi(s); }
std::string ToOem(std::string s) { return AnsiToOem(s); }

// The body of each conversion, in menu order; the frame is the same for
// all but Q, which runs its own (it leaves the text alone without a
// comment type).
using Body = void (*)(App&);
constexpr std::array<Body, 20> Bodies = {{
    [](App& a) { RewriteBlockChars(a, LowerCaseInternational); },  // A
    [](App& a) { RewriteBlockChars(a, LowerCaseGerman); },         // B
    [](App& a) { RewriteBlockChars(a, UpperCaseInternational); },  // C
    [](App& a) { RewriteBlockChars(a, UpperCaseGerman); },         // D
    [](App& a) { RewriteBlockChars(a, ToAnsi); },                  // E
    [](App& a) { RewriteBlockChars(a, ToOem); },                   // F
    [](App& a) { SortBlock(a, true); },                            // G
    [](App& a) { SortBlock(a, false); },                           // H
    IndentBlock,                                                   // I
    OutdentBlock,                                                  // J
    DeleteBlankLines,                                              // K
    [](App& a) { TrimBlockLines(a, false, true); },                // L
    [](App& a) { TrimBlockLines(a, true, false); },                // M
    [](App& a) { TrimBlockLines(a, true, true); },                 // N
    DeleteRepeatedLines,                                           // O
    JoinHyphenatedBlockLines,                                      // P
    nullptr,                                                       // Q
    [](App& a) { RewriteBlockUmlauts(a, UmlautsToPairs); },        // R
    [](App& a) { RewriteBlockUmlauts(a, PairsToUmlauts); },        // S
    CollapseDoubleBlanks,                                          // T
}};

}  // namespace

void ConvertBlock(App& app, char item) {
    if (item < 'A' || item > 'T') return;
    if (item == 'Q') {
        ToggleComments(app);
        return;
    }
    const Body body = Bodies[static_cast<std::size_t>(item - 'A')];
    RunOnBlock(app, [body](App& a) {
        body(a);
        return true;
    });
}

bool BlockConversionCommand(App& app, int id) {
    if (id < CmdBlockA || id > CmdBlockT) return false;
    ConvertBlock(app, static_cast<char>('A' + (id - CmdBlockA)));
    return true;
}

}  // namespace vrk
