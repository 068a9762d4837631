// Runs the real program in script mode for end-to-end tests: the script
// goes to a temporary file, the program runs with its Windows, program,
// runtime and state directories in fresh temporary directories (no test
// touches the user's files, nor sees the texts rescued from the user's
// own runs), and every dump line of its output is parsed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/json_reader.h"

namespace vrk::test {

struct ScriptOptions {
    std::vector<std::string> args;                    // switches and file after the script
    std::map<std::string, std::string> windowsFiles;  // written into the Windows directory first
    std::map<std::string, std::string> programFiles;  // written into the program directory first
    std::map<std::string, std::string> workFiles;     // written into the current directory first
    bool withResources = false;  // the program directory gets the shipped resources
    std::map<std::string, std::string> env;           // more environment variables
    std::vector<std::string> unsetEnv;                // variables the program must not see
    std::string binary;  // the program to run; "" for the one just built
    long long fileSizeLimit = 0;  // as `ulimit -f`: no file the program writes grows beyond these bytes; 0 none
    int timeoutSeconds = 60;
    long long addressSpaceKb = 0;  // > 0: the program's address space is limited so (ulimit -v)
};

class ScratchDirs;

struct ScriptRun {
    int exitCode = -1;       // -1: did not end by itself (killed after the timeout)
    std::string out;         // standard output
    std::string err;         // standard error
    std::vector<JsonValue> dumps;  // one per dump line, in order
    std::string dumpError;   // set when a dump line was not valid JSON
    std::string windowsDir, programDir, workDir;  // exist as long as the run
    std::string runtimeDir;  // the user's runtime directory the program saw
    std::string stateDir;    // $XDG_STATE_HOME as the program saw it (rescued texts)

    // A file the program left in one of its directories ("" when missing).
    std::string WindowsFile(const std::string& name) const;
    std::string ProgramFile(const std::string& name) const;
    std::string WorkFile(const std::string& name) const;
    const JsonValue& LastDump() const;

    std::shared_ptr<ScratchDirs> dirs;
};

// The script's lines, joined with line feeds.
ScriptRun RunScript(const std::vector<std::string>& lines, const ScriptOptions& options = {});
// The program started with these arguments alone (no script), in the same
// fresh directories and environment.
ScriptRun RunWithArguments(const std::vector<std::string>& args, const ScriptOptions& options = {});

// A run the test acts on while it goes on (a signal sent to the program).
class RunningScript {
public:
    // Waits until the program's standard output holds text; false when
    // the program ended or the run's time ran out first.
    bool WaitForOutput(const std::string& text);
    // Sends the signal to the program; false when it has ended.
    bool Signal(int signal);
    // Waits for the end (killing the program after the run's time) and
    // gives the run as RunScript does.
    ScriptRun Finish();
    // The program's process id; -1 once it has ended.
    int Pid() const { return pid_; }

    RunningScript(RunningScript&& other) noexcept;
    RunningScript(const RunningScript&) = delete;
    RunningScript& operator=(const RunningScript&) = delete;
    ~RunningScript();  // a program still running is killed

private:
    RunningScript() = default;
    // Starts the program with these arguments in the run's work directory.
    static RunningScript Start(ScriptRun run, const std::vector<std::string>& args, const ScriptOptions& options);
    friend RunningScript LaunchScript(const std::vector<std::string>&, const ScriptOptions&);
    friend RunningScript LaunchProgram(const std::vector<std::string>&, const ScriptOptions&);
    friend ScriptRun RunWithArguments(const std::vector<std::string>&, const ScriptOptions&);
    bool Reap(bool block);
    ScriptRun run_;
    int pid_ = -1;  // -1 once it has ended
    std::string outFile_, errFile_;
    long long deadlineMs_ = 0;  // steady clock
};

// Starts the program as RunScript does and returns while it runs.
RunningScript LaunchScript(const std::vector<std::string>& lines, const ScriptOptions& options = {});
// Starts the program with these arguments alone (no script: a real
// window on the display the environment names) and returns while it runs.
RunningScript LaunchProgram(const std::vector<std::string>& args, const ScriptOptions& options = {});

// The control with that id of a dumped dialog; nullptr when none.
const JsonValue* DialogControl(const JsonValue& dialog, int id);
// The menu item (not a separator) with that id in a dump; nullptr when none.
const JsonValue* MenuItemOf(const JsonValue& dump, int id);

// Reads a whole file; "" when it cannot be read.
std::string ReadFileBytes(const std::string& path);

}  // namespace vrk::test
