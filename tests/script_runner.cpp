/*
 * Runs the program as a child process in fresh directories and collects its exit code, output and
 * JSON dumps. PrepareRun fills the directories, Start forks and executes, and Finish waits, reads
 * the output files and parses them. In between, a test may call WaitForOutput and Signal; both go
 * through Reap, which also enforces the deadline. The directories are shared by pointer, so a
 * ScriptRun can still read its files after the RunningScript is gone.
 */
#include "tests/script_runner.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

extern char** environ;

namespace vrk::test {
namespace fs = std::filesystem;

// The run's temporary directories, removed with the last ScriptRun that uses them.
class ScratchDirs {
public:
    ScratchDirs() {
        std::string pattern = (fs::temp_directory_path() / "vrk-e2e-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated
        // copy.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data())) base = name.data();
        for (const char* sub : {"windows", "program", "work", "run", "config", "state"}) fs::create_directory(Path(sub));
        // XDG_RUNTIME_DIR must be accessible to its owner alone.
        fs::permissions(Path("run"), fs::perms::owner_all, fs::perm_options::replace);
    }
    ~ScratchDirs() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!base.empty()) fs::remove_all(base, ec);
    }
    std::string Path(const std::string& sub) const { return base + "/" + sub; }
    std::string base;
};

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
    // Lets the options name files in subdirectories that do not exist yet.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Later steps win: inherited variables, then the scratch directories, then options.env, then
// options.unsetEnv. A name in both option lists therefore ends up unset.
std::vector<std::string> MakeEnvironment(const ScratchDirs& dirs, const ScriptOptions& options) {
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Splits at the first equals sign only, so A=b=c gives A the value b=c.
        const auto eq = entry.find('=');
        if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    vars["VRK_WINDOWS_DIR"] = dirs.Path("windows");
    vars["VRK_PROGRAM_DIR"] = dirs.Path("program");
    vars["XDG_RUNTIME_DIR"] = dirs.Path("run");
    vars["XDG_CONFIG_HOME"] = dirs.Path("config");
    vars["XDG_STATE_HOME"] = dirs.Path("state");
    for (const auto& [k, v] : options.env) vars[k] = v;
    for (const std::string& k : options.unsetEnv) vars.erase(k);
    std::vector<std::string> out;
    for (const auto& [k, v] : vars) out.push_back(k + "=" + v);
    return out;
}

// The result points into the given strings, which must stay alive and unchanged until execve; the
// null pointer marks the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

// A file that cannot be opened gives the same empty string as an empty file.
std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string ScriptRun::WindowsFile(const std::string& name) const { return ReadFileBytes(windowsDir + "/" + name); }
std::string ScriptRun::ProgramFile(const std::string& name) const { return ReadFileBytes(programDir + "/" + name); }
std::string ScriptRun::WorkFile(const std::string& name) const { return ReadFileBytes(workDir + "/" + name); }

const JsonValue& ScriptRun::LastDump() const {
    // Static, so the returned reference stays valid when there is no dump.
    static const JsonValue none;
    return dumps.empty() ? none : dumps.back();
}

namespace {

// The steady clock is not moved by changes of the system time, so deadlines hold.
long long SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Fresh directories, filled as the options ask.
ScriptRun PrepareRun(const ScriptOptions& options) {
    ScriptRun run;
    run.dirs = std::make_shared<ScratchDirs>();
    const ScratchDirs& dirs = *run.dirs;
    run.windowsDir = dirs.Path("windows");
    run.programDir = dirs.Path("program");
    run.workDir = dirs.Path("work");
    run.runtimeDir = dirs.Path("run");
    // Follows the same override as MakeEnvironment, so stateDir names the directory the program is
    // given.
    run.stateDir = options.env.count("XDG_STATE_HOME") ? options.env.at("XDG_STATE_HOME") : dirs.Path("state");

    if (options.withResources) {
        const fs::path resources = fs::path(VRK_RESOURCE_DIR);
        std::error_code ec;
        fs::copy(resources, run.programDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    }
    // Written after the resources, so a test's own program file replaces a copied one of the same
    // name.
    for (const auto& [name, bytes] : options.windowsFiles) WriteFile(run.windowsDir + "/" + name, bytes);
    for (const auto& [name, bytes] : options.programFiles) WriteFile(run.programDir + "/" + name, bytes);
    for (const auto& [name, bytes] : options.workFiles) WriteFile(run.workDir + "/" + name, bytes);
    return run;
}

}  // namespace

RunningScript RunningScript::Start(ScriptRun run, const std::vector<std::string>& args, const ScriptOptions& options) {
    RunningScript running;
    running.run_ = std::move(run);
    const ScratchDirs& dirs = *running.run_.dirs;
    // The output files lie beside the work directory, not in it, so the program's working
    // directory holds no files of the runner.
    running.outFile_ = dirs.Path("stdout.txt");
    running.errFile_ = dirs.Path("stderr.txt");
    const std::string workDir = running.run_.workDir;

    std::vector<std::string> argv = {options.binary.empty() ? std::string(VRK_BINARY) : options.binary};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = MakeEnvironment(dirs, options);
    std::vector<char*> argvp = Pointers(argv);
    std::vector<char*> envp = Pointers(env);

    // Set before the fork, so starting up counts too; a timeout of 10 seconds gives the current
    // time plus 10000 ms.
    running.deadlineMs_ = SteadyMs() + 1000LL * options.timeoutSeconds;
    const pid_t pid = fork();
    if (pid == 0) {
        // _exit ends the child without running the exit handlers or flushing the buffers it
        // inherited from the test process.
        if (chdir(workDir.c_str()) != 0) _exit(127);
        FILE* out = std::freopen(running.outFile_.c_str(), "w", stdout);
        FILE* err = std::freopen(running.errFile_.c_str(), "w", stderr);
        if (!out || !err) _exit(127);
        // The program starts as from a terminal, whatever the test runner
        // ignores (a background job ignores SIGINT).
        for (int sig : {SIGINT, SIGHUP, SIGTERM, SIGXFSZ}) std::signal(sig, SIG_DFL);
        // The limit also covers the redirected stdout and stderr, as they are regular files.
        if (options.fileSizeLimit > 0) {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit changes; the hard one keeps the value read above.
            limit.rlim_cur = static_cast<rlim_t>(options.fileSizeLimit);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
        }
        if (options.addressSpaceKb > 0) {
            rlimit limit{};
            limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(options.addressSpaceKb) * 1024;
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
        }
        execve(argvp[0], argvp.data(), envp.data());
        // Reached only when execve fails, since on success it does not return.
        _exit(127);
    }
    // After a failed fork the -1 makes Reap report the end at once.
    running.pid_ = pid > 0 ? pid : -1;
    return running;
}

// Returns true once there is no child left to wait for, and sets pid_ to -1 so that it is never
// waited for or signalled again. With block false it looks once; with block true it polls every 5
// ms until the child ends or the deadline passes.
bool RunningScript::Reap(bool block) {
    if (pid_ < 0) return true;
    int status = 0;
    for (;;) {
        // WNOHANG even when blocking, as a plain wait could not watch the deadline.
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // A death by signal is reported as shells do: SIGKILL, 9, gives 137.
            run_.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            pid_ = -1;
            return true;
        }
        if (done < 0 && errno != EINTR) {
            pid_ = -1;
            return true;
        }
        if (SteadyMs() > deadlineMs_) {
            kill(pid_, SIGKILL);
            // Collects the killed child so that no zombie remains; its status is not stored in
            // exitCode.
            waitpid(pid_, &status, 0);
            pid_ = -1;
            return true;
        }
        if (!block) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Rereads the whole output file on each round, so text written before the call is found too.
bool RunningScript::WaitForOutput(const std::string& text) {
    for (;;) {
        if (ReadFileBytes(outFile_).find(text) != std::string::npos) return true;
        if (Reap(false)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Reap comes first because kill with a pid of -1 would signal every process the user may reach.
bool RunningScript::Signal(int signal) { return !Reap(false) && kill(pid_, signal) == 0; }

// Taking the pid out of other keeps its destructor from killing the child that now belongs here.
RunningScript::RunningScript(RunningScript&& other) noexcept
    : run_(std::move(other.run_)),
      pid_(std::exchange(other.pid_, -1)),
      outFile_(std::move(other.outFile_)),
      errFile_(std::move(other.errFile_)),
      deadlineMs_(other.deadlineMs_) {}

// Ends a child that was never finished, for example when a test returns early.
RunningScript::~RunningScript() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

ScriptRun RunningScript::Finish() {
    Reap(true);
    ScriptRun run = run_;
    run.out = ReadFileBytes(outFile_);
    run.err = ReadFileBytes(errFile_);
    // In the sanitizer build the program reports its faults on standard
    // error; a test fails on them whatever it expects of the run.
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error: "})
        if (run.err.find(report) != std::string::npos) {
            // Does not stop the run: the dumps are still parsed, and the break limits it to one
            // failure.
            ADD_FAILURE() << "the program reported a fault:\n" << run.err;
            break;
        }
    std::istringstream lines_in(run.out);
    std::string line;
    while (std::getline(lines_in, line)) {
        // A dump is one line starting with a brace; other output is skipped.
        if (line.empty() || line[0] != '{') continue;
        JsonValue dump;
        std::string error;
        if (ParseJson(line, dump, error))
            run.dumps.push_back(std::move(dump));
        else if (run.dumpError.empty())
            run.dumpError = error;
    }
    return run;
}

// The script file lies outside the work directory, and options.args follow the --script pair.
RunningScript LaunchScript(const std::vector<std::string>& lines, const ScriptOptions& options) {
    ScriptRun run = PrepareRun(options);
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    const std::string scriptFile = run.dirs->Path("script.txt");
    WriteFile(scriptFile, script);
    std::vector<std::string> args = {"--script", scriptFile};
    args.insert(args.end(), options.args.begin(), options.args.end());
    return RunningScript::Start(std::move(run), args, options);
}

ScriptRun RunScript(const std::vector<std::string>& lines, const ScriptOptions& options) {
    return LaunchScript(lines, options).Finish();
}

// Passes args alone; options.args are used only by LaunchScript.
RunningScript LaunchProgram(const std::vector<std::string>& args, const ScriptOptions& options) {
    return RunningScript::Start(PrepareRun(options), args, options);
}

ScriptRun RunWithArguments(const std::vector<std::string>& args, const ScriptOptions& options) {
    return RunningScript::Start(PrepareRun(options), args, options).Finish();
}

// Gives a pointer to the element itself, not a copy, or null when no control has the id.
const JsonValue* DialogControl(const JsonValue& dialog, int id) {
    for (const JsonValue& c : dialog["controls"].items)
        if (c["id"].Int() == id) return &c;
    return nullptr;
}

const JsonValue* MenuItemOf(const JsonValue& dump, int id) {
    for (const JsonValue& m : dump["menus"].items)
        if (!m["id"].IsNull() && m["id"].Int() == id && m["caption"].Str() != "-") return &m;
    return nullptr;
}

}  // namespace vrk::test
