#pragma once

// The shell commands the benchmarks time the selector against (cp, rm), run the same way in
// each of them.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zek::bench {

/// Runs a shell command; a command that fails ends the benchmark, whose figures would be void.
inline void run(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
}

/// A path quoted for the shell (the benchmarks' own folders hold no quote).
inline std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace zek::bench
