/*
 * Checks how a program path becomes a command line: Windows programs are passed to Wine as its
 * argument, and others run directly without arguments. Wine comes from the WINE variable if that
 * is set and not empty, otherwise from a lookup. The tests supply that lookup themselves, so the
 * results do not depend on an installed Wine. A table covers the successful choices, and separate
 * tests cover the refusals.
 */
#include "platform/desktop/launch_command.h"

#include <gtest/gtest.h>

namespace zek::platform {
namespace {

// Stands in for the search of PATH and knows only the name "wine"; a request for any other name
// finds nothing. The lambda keeps its own copy of the string, because it is called after this
// function has returned.
PathLookup pathWith(std::optional<std::string> wine) {
    return [wine](std::string_view name) -> std::optional<std::string> {
        if (name == "wine") {
            return wine;
        }
        return std::nullopt;
    };
}

struct LaunchCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* path;
    // The two possible sources of Wine; nullopt means the variable is not set, or the program is
    // not on the path.
    std::optional<std::string> wineVariable;
    std::optional<std::string> wineOnPath;
    LaunchCommand expected;
};

class LaunchCommandTest : public testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchCommandTest, choosesTheCommandLine) {
    const LaunchCase& c = GetParam();
    auto command = launchCommand(c.path, c.wineVariable, pathWith(c.wineOnPath));
    // Fatal, because the lines below reach into the command, which exists only on success.
    ASSERT_TRUE(command.ok()) << command.error().message;
    EXPECT_EQ(command->program, c.expected.program);
    EXPECT_EQ(command->arguments, c.expected.arguments);
}

// The extension counts in any letter case, and only in the last part of the path:
// "/g/tools.exe/start" runs directly although its folder ends in ".exe". The two direct cases
// offer no Wine at all, so they would fail if it were asked for. The blank in "/opt/wine
// 9/bin/wine64" needs no quoting, since program and arguments are kept apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchCommandTest,
    testing::Values(LaunchCase{"exeThroughWineOnPath",
                               "/games/EAW/eaw.exe",
                               std::nullopt,
                               "/usr/bin/wine",
                               {"/usr/bin/wine", {"/games/EAW/eaw.exe"}}},
                    LaunchCase{"wineVariableWinsOverPath",
                               "/games/EAW/eaw.exe",
                               "/opt/wine 9/bin/wine64",
                               "/usr/bin/wine",
                               {"/opt/wine 9/bin/wine64", {"/games/EAW/eaw.exe"}}},
                    LaunchCase{"emptyWineVariableFallsBackToPath",
                               "/g/VUX.EXE",
                               "",
                               "/usr/bin/wine",
                               {"/usr/bin/wine", {"/g/VUX.EXE"}}},
                    LaunchCase{"upperCaseExtensionIsWindows",
                               "/g/VUXMSNFL.Exe",
                               std::nullopt,
                               "/usr/bin/wine",
                               {"/usr/bin/wine", {"/g/VUXMSNFL.Exe"}}},
                    LaunchCase{"batchFile",
                               "/g/run.bat",
                               std::nullopt,
                               "/usr/bin/wine",
                               {"/usr/bin/wine", {"/g/run.bat"}}},
                    LaunchCase{"comFile",
                               "/g/old.COM",
                               std::nullopt,
                               "/usr/bin/wine",
                               {"/usr/bin/wine", {"/g/old.COM"}}},
                    LaunchCase{"nativeProgramRunsAsIs",
                               "/usr/bin/xterm",
                               std::nullopt,
                               std::nullopt,
                               {"/usr/bin/xterm", {}}},
                    LaunchCase{"dotInFolderNameIsNoExtension",
                               "/g/tools.exe/start",
                               std::nullopt,
                               std::nullopt,
                               {"/g/tools.exe/start", {}}}),
    [](const testing::TestParamInfo<LaunchCase>& info) { return info.param.name; });

TEST(LaunchCommand, windowsProgramWithoutWineFailsWithAdvice) {
    auto command = launchCommand("/games/EAW/eaw.exe", std::nullopt, pathWith(std::nullopt));
    ASSERT_FALSE(command.ok());
    // Compares the whole text, so any change to the wording has to be made here too.
    EXPECT_EQ(command.error().message,
              "/games/EAW/eaw.exe cannot be started: Wine was not found. Install Wine, or set "
              "WINE to the program that runs Windows programs.");
}

TEST(LaunchCommand, missingLookupCountsAsNoWine) {
    // An empty PathLookup holds no function to call, so launchCommand has to check for that before
    // using it.
    auto command = launchCommand("/g/eaw.exe", std::nullopt, PathLookup{});
    EXPECT_FALSE(command.ok());
}

TEST(LaunchCommand, emptyPathIsRefused) {
    // Wine is available from both sources here, which leaves the empty path as the only reason to
    // refuse.
    auto command = launchCommand("", "/usr/bin/wine", pathWith("/usr/bin/wine"));
    EXPECT_FALSE(command.ok());
}

}  // namespace
}  // namespace zek::platform
