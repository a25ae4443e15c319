/*
 * Decides which command line starts a file, from its extension and from where Wine can be found.
 * It starts nothing itself and takes the environment's answers as parameters.
 */
#include "platform/desktop/launch_command.h"

#include "platform/text/basic.h"

namespace zek::platform {

bool isWindowsProgram(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    const std::string_view extension = path.substr(dot);
    // In "/opt/app.d/run" the last dot yields ".d/run", so the file itself has no extension.
    if (extension.find('/') != std::string_view::npos ||
        extension.find('\\') != std::string_view::npos) {
        return false;  // the dot belongs to a folder's name
    }
    return equalsNoCase(extension, ".exe") || equalsNoCase(extension, ".bat") ||
           equalsNoCase(extension, ".com");
}

Result<LaunchCommand> launchCommand(std::string_view path,
                                    const std::optional<std::string>& wineVariable,
                                    const PathLookup& findOnPath) {
    if (path.empty()) {
        return fail("No program was named to start.");
    }
    if (!isWindowsProgram(path)) {
        return LaunchCommand{std::string(path), {}};
    }
    // The variable wins over PATH, and its value is not checked for existence here. The program's
    // path stays a single argument, so blanks in it do no harm.
    if (wineVariable && !wineVariable->empty()) {
        return LaunchCommand{*wineVariable, {std::string(path)}};
    }
    // Calling an empty std::function would throw, so a missing lookup counts as Wine not found.
    if (findOnPath) {
        if (auto wine = findOnPath("wine"); wine && !wine->empty()) {
            return LaunchCommand{*wine, {std::string(path)}};
        }
    }
    return fail(std::string(path) +
                " cannot be started: Wine was not found. Install Wine, or set WINE to the "
                "program that runs Windows programs.");
}

}  // namespace zek::platform
