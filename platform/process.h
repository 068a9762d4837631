// Starting programs and counting our own instances.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vrk {

// Splits a command line into words at blanks; double quotes group.
std::vector<std::string> SplitCommandWords(const std::string& line);
// Starts a program without a shell: argv[0] is looked up on PATH when it
// has no separator. Arguments are cp1252 and converted to the host's
// encoding. True when the program was started.
bool StartProgram(const std::vector<std::string>& argv);

// A program start: pid > 0 while it runs; otherwise error holds the
// system's error number of the failed start (ENOENT, EACCES, ENOEXEC, ...).
struct ProgramStart {
    int pid = 0;
    int error = 0;
};

// How a started program ended: its exit code, or the signal that ended it
// (signal 0 for a normal end).
struct ProgramEnd {
    int pid = 0;
    int code = 0;
    int signal = 0;
};

// Starts a program without a shell: argv (cp1252) goes to the program as
// it is, argv[0] is looked up on PATH when it has no separator, and a text
// file without a "#!" line is refused (ENOEXEC). The child gets /dev/null
// as standard input, outputFd (-1: /dev/null) as standard output and
// error, a session and process group of its own, the default signal
// handling, and none of our other file descriptors. A thread of ours
// collects its exit status, so no child is left behind; `ended` (may be
// empty) is then called on that thread.
ProgramStart SpawnProgram(const std::vector<std::string>& argv, int outputFd,
                          std::function<void(const ProgramEnd&)> ended);
// Ends the process group of a program SpawnProgram started: SIGTERM now,
// SIGKILL two seconds later unless the program has ended by then. Returns
// at once; does nothing once the program has ended.
void EndProgramGroup(int pid);

// Opens the file a program's output is to go to, for writing, emptied:
// made when missing; refused (-1, errno set) when it is not a regular
// file (a directory, FIFO, device or symbolic link) or when it is the
// same file as `keepAnsiName` (under another spelling or another link).
// The descriptor is closed on exec.
int OpenOutputFile(const std::string& ansiName, const std::string& keepAnsiName);

// Registers this process as a running instance of the program (a file
// per process in the user's runtime directory) for as long as the object
// lives, and counts the live ones, this one included.
class InstanceRegistry {
public:
    InstanceRegistry();
    ~InstanceRegistry();
    InstanceRegistry(const InstanceRegistry&) = delete;
    InstanceRegistry& operator=(const InstanceRegistry&) = delete;
    int Count() const;

private:
    std::string dir_;
    std::string ownFile_;
};

}  // namespace vrk
