// Starting programs and counting our own instances.
#pragma once

#include <string>
#include <vector>

namespace vrk {

// Splits a command line into words at blanks; double quotes group.
std::vector<std::string> SplitCommandWords(const std::string& line);
// Starts a program without a shell: argv[0] is looked up on PATH when it
// has no separator. Arguments are cp1252 and converted to the host's
// encoding. True when the program was started.
bool StartProgram(const std::vector<std::string>& argv);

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
