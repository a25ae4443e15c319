#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zek::platform {

/// The command line that starts a program: what to run and its arguments.
struct LaunchCommand {
    std::string program;
    std::vector<std::string> arguments;

    friend bool operator==(const LaunchCommand&, const LaunchCommand&) = default;
};

/// Looks a program name up on PATH: its full path, or nothing when PATH has none.
using PathLookup = std::function<std::optional<std::string>(std::string_view name)>;

/// True for the files Windows runs itself: names ending ".exe", ".bat" or ".com" (any case).
bool isWindowsProgram(std::string_view path);

// Policy: a Windows program is handed to Wine: the program that the environment variable WINE names
// when it is set and not empty (taken as one path, never split at blanks), else "wine" found on
// PATH. Any other file is started as it is. When a Windows program meets no Wine the start fails
// with a message that says how to fix it.

/// The command that starts `path` (a full native path). `wineVariable` is the value of WINE
/// (nothing when unset); `findOnPath` answers where a name is found on PATH.
Result<LaunchCommand> launchCommand(std::string_view path,
                                    const std::optional<std::string>& wineVariable,
                                    const PathLookup& findOnPath);

}  // namespace zek::platform
