/*
 * Carries out a parsed script, one command after another, on a program that the factory makes and
 * that sees only the desktop held here. A handler returns a Step: empty when all went well,
 * otherwise a Failure with its outcome and the text to show. run stops at the first failure and
 * has report print it. The commands for edition and folder only store their values; launch,
 * reached through start or restart, puts them to use. The program in app_ stays after it has
 * ended, so that later commands can still ask about it.
 */
#include "zekscript/interpreter.h"

#include <exception>
#include <sstream>

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/work_record.h"
#include "zekscript/display.h"
#include "zekscript/path_names.h"

namespace zek::script {

Interpreter::Interpreter(ProgramFactory factory, Options options)
    : factory_(std::move(factory)), options_(options) {}

// The program goes first, while its own folder is still the current one. An empty callerDirectory_
// means that no launch got as far as changing the folder, so there is nothing to put back.
Interpreter::~Interpreter() {
    app_.reset();
    if (!callerDirectory_.empty()) {
        (void)platform::setCurrentDirectory(callerDirectory_);
    }
}

Interpreter::Failure Interpreter::mismatch(const std::string& expected, const std::string& actual) {
    return failed("expected: " + expected + "\nactual:   " + actual);
}

// Shows both texts in the quoted script form; for long ones a further line says where they part.
Interpreter::Failure Interpreter::textMismatch(const std::string& expected,
                                               const std::string& actual) {
    Failure failure = mismatch(scriptString(expected), scriptString(actual));
    if (std::string where = firstDifference(expected, actual); !where.empty()) {
        failure.detail += "\n" + where;
    }
    return failure;
}

Outcome Interpreter::run(const std::vector<Command>& commands) {
    for (const Command& command : commands) {
        Step step;
        try {
            step = execute(command);
        } catch (const platform::SimulatedCrash&) {
            // The armed step boundary was reached: the program is gone at that moment, as
            // after a crash, and starts again.
            platform::armCrashAtBoundary(0);
            // The outcome of the restart counts as that of the interrupted command. If the program
            // comes up again, the command has passed and the script goes on with the next one.
            step = restart();
        }
        // A command can succeed while the program stumbles over an error of its own, so this is
        // asked after each command. A failure the step already has is kept, and before start there
        // is no program to ask.
        if (!step && app_ && !app_->lastUnhandledError().empty()) {
            step = Failure{Outcome::UnhandledError,
                           "unhandled error in the program: " + app_->lastUnhandledError()};
        }
        if (step) {
            report(command, *step);
            return step->outcome;
        }
    }
    return Outcome::Passed;
}

// The error has no command behind it, so one is made up with just the line and the source, which
// is what report prints.
Outcome Interpreter::reportSyntaxError(const SyntaxError& error) {
    Command where;
    where.line = error.line;
    where.source = error.source;
    report(where, scriptError(error.message));
    return Outcome::ScriptError;
}

void Interpreter::report(const Command& command, const Failure& failure) {
    std::ostream& err = *options_.err;
    err << "line " << command.line << ": " << command.source << "\n";
    // The detail may have several lines; it is split so that each gets the same indent.
    std::istringstream lines(failure.detail);
    for (std::string line; std::getline(lines, line);) {
        err << "  " << line << "\n";
    }
    // What the program told the player since the script last looked is often the clue.
    const auto& messages = desktop_.messages();
    // messagesSeen_ is an index into the desktop's list: with 3 messages and 1 seen, the second
    // and third are printed. A script error is about the script itself, so the messages would not
    // help there.
    if (failure.outcome != Outcome::ScriptError && messages.size() > messagesSeen_) {
        err << "  message boxes shown since the last expect-msgbox:\n";
        for (std::size_t i = messagesSeen_; i < messages.size(); ++i) {
            err << "    " << scriptString(messages[i].title) << " "
                << scriptString(messages[i].text) << "\n";
        }
    }
}

Interpreter::Step Interpreter::execute(const Command& command) {
    // Asked before the switch, so that the handlers of commands that need a program can rely on
    // app_ being set.
    if (Step missing = needsProgram(command)) {
        return missing;
    }
    switch (command.kind) {
        case CommandKind::Edition:
            return setEdition(command);
        case CommandKind::Cd:
            return changeDirectory(command);
        case CommandKind::Clipboard:
            desktop_.setClipboardText(command.text);
            return {};
        case CommandKind::Answer:
            desktop_.queueAnswer(command.cancel ? platform::MessageAnswer::Cancel
                                                : platform::MessageAnswer::Ok);
            return {};
        case CommandKind::OtherInstance:
            desktop_.setOtherInstance(true);
            return {};
        case CommandKind::Start:
            return start();
        case CommandKind::Click:
        case CommandKind::DblClick:
        case CommandKind::Select:
        case CommandKind::Cell:
        case CommandKind::Hover:
        case CommandKind::Key:
        case CommandKind::Type:
            return playerAction(command);
        case CommandKind::MouseDown:
        case CommandKind::MouseUp:
        case CommandKind::MouseMove:
            return mouseAction(command);
        case CommandKind::Set:
            return set(command);
        case CommandKind::Tick:
            return tick(command);
        case CommandKind::Expect:
            return expect(command);
        case CommandKind::Print:
            return print(command);
        case CommandKind::ExpectMsgbox:
            return expectMsgbox(command);
        case CommandKind::ExpectClipboard:
            if (desktop_.clipboardText() != command.text) {
                return textMismatch(command.text, desktop_.clipboardText());
            }
            return {};
        case CommandKind::ExpectStarted:
            return expectStarted(command);
        case CommandKind::ExpectEnded:
            return expectEnded();
        case CommandKind::ExpectFile:
            return expectFile(command);
        case CommandKind::Restart:
            return restart();
        case CommandKind::CrashAtStep:
            // This only arms the boundary. The SimulatedCrash comes out of a later command that
            // reaches it, and run catches it there.
            platform::armCrashAtBoundary(static_cast<int>(command.numbers[0]));
            return {};
        case CommandKind::WriteFile:
            return writeFile(command);
        case CommandKind::DeleteFile:
            return deleteFile(command);
        case CommandKind::ReadOnly:
            return setReadOnly(command);
        case CommandKind::ExpectFolder:
            return expectFolder(command);
        case CommandKind::ExpectLoadedState:
            return expectLoadedState();
    }
    return scriptError("unknown command");
}

// The list names the commands that work without a program. A new kind that is not added here falls
// under default and is refused before start, which is the careful choice. Only the existence of
// app_ is tested, so a program that has ended still passes.
Interpreter::Step Interpreter::needsProgram(const Command& command) const {
    switch (command.kind) {
        case CommandKind::Edition:
        case CommandKind::Cd:
        case CommandKind::Clipboard:
        case CommandKind::Answer:
        case CommandKind::OtherInstance:
        case CommandKind::Start:
        case CommandKind::ExpectClipboard:
        case CommandKind::ExpectFile:
        case CommandKind::WriteFile:
        case CommandKind::DeleteFile:
        case CommandKind::ReadOnly:
        case CommandKind::ExpectFolder:
        case CommandKind::CrashAtStep:
            return {};
        default:
            break;
    }
    if (!app_) {
        return scriptError("this needs the program: it comes after start");
    }
    return {};
}

Interpreter::Step Interpreter::setEdition(const Command& command) {
    if (app_) {
        return scriptError("edition comes before start");
    }
    // A second edition is refused even if it is the same one. Without any, launch takes the
    // edition from the options.
    if (scriptEdition_) {
        return scriptError("the edition is given twice");
    }
    scriptEdition_ = command.edition;
    return {};
}

Interpreter::Step Interpreter::changeDirectory(const Command& command) {
    if (app_) {
        return scriptError("cd comes before start");
    }
    // A relative folder counts from the script's folder, not from the current directory, so a
    // script finds its files wherever it is run from.
    const std::string folder = platform::resolvePath(
        isAbsolutePath(command.text) ? command.text
                                     : platform::joinPath(options_.scriptFolder, command.text));
    if (!platform::folderExists(folder)) {
        return scriptError("there is no folder " + scriptString(folder));
    }
    // Only remembered here; launch enters it. A further cd before start replaces it.
    directory_ = folder;
    return {};
}

// Either side can report the end, the program itself or the desktop. Without a program the answer
// is false.
bool Interpreter::programEnded() const {
    return app_ && (app_->ended() || desktop_.processEnded());
}

// Allowed for the first start and again after the program has ended; launch then replaces the
// ended one.
Interpreter::Step Interpreter::start() {
    if (app_ && !programEnded()) {
        return scriptError(
            "the program is still running: it starts again once it has ended (restart ends "
            "it at once)");
    }
    return launch();
}

// Unlike start, this does not ask whether the program is still running.
Interpreter::Step Interpreter::restart() {
    // As a crash or a power cut would: the program is gone, none of its handlers runs.
    app_.reset();
    return launch();
}

Interpreter::Step Interpreter::launch() {
    if (directory_.empty()) {
        return scriptError("cd must give the game folder before start");
    }
    // The old program is destroyed before the new one is made, so that two never share desktop_.
    app_.reset();
    // Saved by the first launch only. At a later one the current directory is already the game
    // folder, and the destructor would then return to the wrong place.
    if (callerDirectory_.empty()) {
        callerDirectory_ = platform::currentDirectory();
    }
    if (auto entered = platform::setCurrentDirectory(directory_); !entered) {
        return scriptError(entered.error().describe());
    }
    // What the program reads is what the system gives, as for a program started there.
    desktop_.setCurrentDirectory(platform::currentDirectory());
    desktop_.beginProcess();
    messagesSeen_ = 0;
    // An edition given in the script goes before the one from the options.
    const Edition edition = scriptEdition_.value_or(options_.edition);
    try {
        app_ = factory_.make(edition, desktop_);
    } catch (const std::exception& error) {
        return Failure{Outcome::UnhandledError,
                       std::string("the program could not be made: ") + error.what()};
    }
    // Called outside the try, so that a SimulatedCrash during the start reaches run, which
    // restarts the program. app_ is set by then, and run can read its unhandled error.
    factory_.start(*app_);
    return {};
}

}  // namespace zek::script
