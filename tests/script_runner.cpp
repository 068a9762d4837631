#include "tests/script_runner.h"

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

#include <gtest/gtest.h>

extern char** environ;

namespace vrk::test {
namespace fs = std::filesystem;

// The run's temporary directories, removed with the last ScriptRun that uses them.
class ScratchDirs {
public:
    ScratchDirs() {
        std::string pattern = (fs::temp_directory_path() / "vrk-e2e-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data())) base = name.data();
        for (const char* sub : {"windows", "program", "work", "run", "config"}) fs::create_directory(Path(sub));
        fs::permissions(Path("run"), fs::perms::owner_all, fs::perm_options::replace);
    }
    ~ScratchDirs() {
        std::error_code ec;
        if (!base.empty()) fs::remove_all(base, ec);
    }
    std::string Path(const std::string& sub) const { return base + "/" + sub; }
    std::string base;
};

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<std::string> MakeEnvironment(const ScratchDirs& dirs, const ScriptOptions& options) {
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    vars["VRK_WINDOWS_DIR"] = dirs.Path("windows");
    vars["VRK_PROGRAM_DIR"] = dirs.Path("program");
    vars["XDG_RUNTIME_DIR"] = dirs.Path("run");
    vars["XDG_CONFIG_HOME"] = dirs.Path("config");
    for (const auto& [k, v] : options.env) vars[k] = v;
    std::vector<std::string> out;
    for (const auto& [k, v] : vars) out.push_back(k + "=" + v);
    return out;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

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
    static const JsonValue none;
    return dumps.empty() ? none : dumps.back();
}

ScriptRun RunScript(const std::vector<std::string>& lines, const ScriptOptions& options) {
    ScriptRun run;
    run.dirs = std::make_shared<ScratchDirs>();
    const ScratchDirs& dirs = *run.dirs;
    run.windowsDir = dirs.Path("windows");
    run.programDir = dirs.Path("program");
    run.workDir = dirs.Path("work");
    run.runtimeDir = dirs.Path("run");

    if (options.withResources) {
        const fs::path resources = fs::path(VRK_RESOURCE_DIR);
        std::error_code ec;
        fs::copy(resources, run.programDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    }
    for (const auto& [name, bytes] : options.windowsFiles) WriteFile(run.windowsDir + "/" + name, bytes);
    for (const auto& [name, bytes] : options.programFiles) WriteFile(run.programDir + "/" + name, bytes);
    for (const auto& [name, bytes] : options.workFiles) WriteFile(run.workDir + "/" + name, bytes);

    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    const std::string scriptFile = dirs.Path("script.txt");
    const std::string outFile = dirs.Path("stdout.txt");
    const std::string errFile = dirs.Path("stderr.txt");
    WriteFile(scriptFile, script);

    std::vector<std::string> argv = {VRK_BINARY, "--script", scriptFile};
    argv.insert(argv.end(), options.args.begin(), options.args.end());
    std::vector<std::string> env = MakeEnvironment(dirs, options);
    std::vector<char*> argvp = Pointers(argv);
    std::vector<char*> envp = Pointers(env);

    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(run.workDir.c_str()) != 0) _exit(127);
        FILE* out = std::freopen(outFile.c_str(), "w", stdout);
        FILE* err = std::freopen(errFile.c_str(), "w", stderr);
        if (!out || !err) _exit(127);
        execve(argvp[0], argvp.data(), envp.data());
        _exit(127);
    }
    if (pid > 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
        int status = 0;
        for (;;) {
            const pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid) {
                run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (done < 0 && errno != EINTR) break;
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    run.out = ReadFileBytes(outFile);
    run.err = ReadFileBytes(errFile);
    // In the sanitizer build the program reports its faults on standard
    // error; a test fails on them whatever it expects of the run.
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error: "})
        if (run.err.find(report) != std::string::npos) {
            ADD_FAILURE() << "the program reported a fault:\n" << run.err;
            break;
        }
    std::istringstream lines_in(run.out);
    std::string line;
    while (std::getline(lines_in, line)) {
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
