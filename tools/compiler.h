// Compile, protocol and run: the template's compiler started on the saved
// file, its protocol shown in the template's viewer, the program it built
// started. Programs start without a shell (platform/process.h).
#pragma once

#include <string>

#include "tools/compiler_state.h"

namespace vrk {

struct App;
struct Message;

// The active template's entry of that kind (undefined while no template
// defines it).
ToolEntry TemplateToolEntry(const App& app, ToolEntryKind kind);

void CompileText(App& app);   // 300, 812
void ShowProtocol(App& app);  // 301, 813
void StartResult(App& app);   // 302, 814

// The watched compiler has ended (a ProgramEnded message): the status
// line tells how, and the protocol is shown as Cmp_Show asks.
void CompilerEnded(App& app, const Message& msg);

// The reason of a failed start for the system's error number; kind:
// 'C' compile, 'P' protocol, 'S' start.
std::string StartFailureReason(const App& app, char kind, int error);

}  // namespace vrk
