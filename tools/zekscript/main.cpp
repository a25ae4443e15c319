// zekscript: runs a scenario script against the selector on a desktop without a screen.
//
//   zekscript [--edition ZEKSelectNN] [--fixture DIR]... [--keep] SCRIPT
//
// Exit status: 0 every expectation held, 1 an expectation failed, 2 the script is wrong,
// 3 the program hit an unhandled error.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text/ansi.h"
#include "zekscript/fixture.h"
#include "zekscript/interpreter.h"
#include "zekscript/script.h"
#include "zekscript/selector_program.h"

namespace {

namespace fs = std::filesystem;
using zek::script::Outcome;

struct Arguments {
    std::string edition = "ZEKSelect45";
    std::vector<fs::path> fixtures;
    // Set by --fixture; run() then leaves out the folders beside the script.
    bool fixturesGiven = false;
    bool keep = false;
    fs::path script;
};

constexpr const char* kUsage =
    "usage: zekscript [--edition ZEKSelectNN] [--fixture DIR]... [--keep] SCRIPT\n"
    "  --edition  the edition to run unless the script names one (default ZEKSelect45)\n"
    "  --fixture  copy DIR into a fresh temporary folder named by $FIXTURE (repeatable;\n"
    "             default: the script's fixture/ and <name>.fixture/ folders)\n"
    "  --keep     leave the temporary folder in place after the run\n";

// Fills args from left to right and returns false when the usage text should be shown: for an
// unknown option, a second script name, an empty argument or no script. A repeated --edition
// replaces the earlier one, while --fixture adds up.
bool parseArguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The bound lets ++i take the value. An option left without one, as in "zekscript
        // --edition", drops through to the last branch and is refused.
        if ((arg == "--edition" || arg == "--fixture") && i + 1 < argc) {
            if (arg == "--edition") {
                args.edition = argv[++i];
            } else {
                args.fixtures.emplace_back(argv[++i]);
                args.fixturesGiven = true;
            }
        } else if (arg == "--keep") {
            args.keep = true;
        } else if (!arg.empty() && arg[0] != '-' && args.script.empty()) {
            args.script = arg;
        } else {
            return false;
        }
    }
    return !args.script.empty();
}

// Prepares what the interpreter needs, then returns its outcome as the exit status. A bad edition,
// an unreadable script or a failed fixture copy ends here with ScriptError before any command
// runs.
int run(const Arguments& args) {
    const auto edition = zek::Edition::fromName(args.edition);
    if (!edition) {
        std::cerr << "zekscript: \"" << args.edition << "\" names no edition\n";
        return static_cast<int>(Outcome::ScriptError);
    }
    std::ifstream file(args.script, std::ios::binary);
    if (!file) {
        std::cerr << "zekscript: cannot read " << args.script.string() << "\n";
        return static_cast<int>(Outcome::ScriptError);
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Made absolute so that a bare name such as demo.txt still has a parent folder for
    // scriptFolder below.
    const fs::path script = fs::absolute(args.script);

    const std::vector<fs::path> sources =
        args.fixturesGiven ? args.fixtures : zek::script::fixturesBeside(script);
    // Declared before the interpreter and so destroyed after it, which keeps the copy's owner
    // alive for the whole run.
    std::unique_ptr<zek::script::FixtureCopy> fixture;
    if (!sources.empty()) {
        auto made = zek::script::FixtureCopy::make(sources);
        if (!made) {
            std::cerr << "zekscript: " << made.error().describe() << "\n";
            return static_cast<int>(Outcome::ScriptError);
        }
        fixture = std::move(*made);
        ::setenv("FIXTURE", fixture->path().c_str(), 1);
        if (args.keep) {
            fixture->keep();
            std::cerr << "zekscript: the fixture stays in " << fixture->path().string() << "\n";
        }
    }

    // FIXTURE has to be set by now, because the variables are read here and handed to the parser.
    // The whole script is parsed before the first command runs, so a syntax error in the last line
    // stops it with no command done.
    const zek::script::ParsedScript parsed =
        zek::script::parseScript(text, zek::script::environmentVariables());
    zek::script::Interpreter::Options options;
    options.edition = *edition;
    options.scriptFolder = zek::platform::ansiFromUtf8(script.parent_path().string());
    options.out = &std::cout;
    options.err = &std::cerr;
    zek::script::Interpreter interpreter(zek::script::selectorProgram(), options);
    // The error is tested first, since parsed.commands still holds the lines before it.
    const Outcome outcome = parsed.error ? interpreter.reportSyntaxError(*parsed.error)
                                         : interpreter.run(parsed.commands);
    return static_cast<int>(outcome);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!parseArguments(argc, argv, args)) {
        std::cerr << kUsage;
        return static_cast<int>(Outcome::ScriptError);
    }
    return run(args);
}
