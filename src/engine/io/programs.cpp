#include "engine/io/programs.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace gorvanth::engine {

pid_t startProgram(std::vector<std::string> arguments, const std::string& output) {
    // What this process has buffered goes out before the child takes a copy of the buffers.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    if (!output.empty()) {
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file >= 0) {
            dup2(file, STDOUT_FILENO);
            dup2(file, STDERR_FILENO);
            close(file);
        }
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

}  // namespace gorvanth::engine
