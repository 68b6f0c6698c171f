// Other programs started from this one, as the tools and tests of online play start the games and services that they
// watch: each a process of its own, ended by whoever started it, by its pid.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace gorvanth::engine {

/// Starts the program at the path that the first of `arguments` gives, with all of them, its output and its errors
/// going to the file `output` (made afresh, readable by its owner only), or to this process's own when `output` is
/// empty. Returns its pid, or -1 when no process could be made; a program that cannot be run ends at once with status
/// 127.
pid_t startProgram(std::vector<std::string> arguments, const std::string& output = {});

}  // namespace gorvanth::engine
