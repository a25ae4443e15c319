#pragma once

// The steps the kill benchmarks share: files put in place, the selector run as the scenario
// runner runs it, killed with SIGKILL in a child process, and started again in another.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/files/file_io.h"
#include "platform/files/file_ops.h"
#include "zekscript/interpreter.h"
#include "zekscript/script.h"
#include "zekscript/selector_program.h"

namespace zek::bench {

namespace fs = std::filesystem;

inline void put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    (void)platform::writeFileAtomically(path.string(), bytes);
}

inline std::string get(const fs::path& path) {
    return platform::readFile(path.string(), UINT64_MAX).valueOr("");
}

/// What every start needs beside a loop's own files: eaw.ini, the game folder naming the
/// collection, the collection's categories and its marker.
inline void putStartingFiles(const fs::path& eaw, const fs::path& zek,
                             const std::string& categories) {
    put(eaw / "eaw.ini", "[GRAPHICS]\r\n");
    put(eaw / "LastZEKDir", zek.string() + "\r\n");
    put(zek / "zek.ini", categories);
    put(zek / "linkscreen", "");
}

/// How a script run in this process ended, and what it reported.
struct ScriptRun {
    script::Outcome outcome = script::Outcome::Passed;
    std::string report;
    std::size_t messages = 0;  ///< message boxes the program showed
};

/// Runs the script in this process, as zekscript runs it.
inline ScriptRun runScript(const std::string& text, Edition edition, const fs::path& folder) {
    std::ostringstream out;
    script::Interpreter::Options options;
    options.edition = edition;
    options.scriptFolder = folder.string();
    options.out = &out;
    options.err = &out;
    script::Interpreter interpreter(script::selectorProgram(), options);
    const script::ParsedScript parsed = script::parseScript(text, {});
    if (parsed.error) {
        return {script::Outcome::ScriptError, parsed.error->message};
    }
    const script::Outcome outcome = interpreter.run(parsed.commands);
    return {outcome, out.str(), interpreter.desktop().messages().size()};
}

/// Runs `work` in a child process and kills it with SIGKILL after `delay`.
inline void killDuring(const std::function<void()>& work, std::chrono::microseconds delay) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        (void)std::freopen("/dev/null", "w", stdout);
        work();
        ::_exit(0);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

/// Runs the script in a child process and kills it after `delay`.
inline void killScriptDuring(const std::string& text, Edition edition, const fs::path& folder,
                             std::chrono::microseconds delay) {
    killDuring([&] { (void)runScript(text, edition, folder); }, delay);
}

/// What the next start showed.
struct NextStart {
    bool told = false;    ///< it showed a message (interrupted work was put right)
    bool passed = false;  ///< every `expect` of the lines after the start held
    std::string printed;  ///< what the lines printed, and the report of a failure
};

/// Starts the selector in the game folder `eaw`, in a child process, and runs `then` (script
/// lines, each ending in a newline) after the start.
inline NextStart nextStart(Edition edition, const fs::path& eaw, const std::string& then = {}) {
    const fs::path told = eaw.parent_path() / "told";
    const fs::path passed = eaw.parent_path() / "passed";
    const fs::path printed = eaw.parent_path() / "printed";
    fs::remove(told);
    fs::remove(passed);
    fs::remove(printed);
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        (void)std::freopen("/dev/null", "w", stdout);
        const ScriptRun run =
            runScript("cd \"" + eaw.string() + "\"\nstart\n" + then, edition, eaw);
        if (run.messages > 0) {
            put(told, "yes");
        }
        if (run.outcome == script::Outcome::Passed) {
            put(passed, "yes");
        }
        put(printed, run.report);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {fs::exists(told), fs::exists(passed), get(printed)};
}

}  // namespace zek::bench
