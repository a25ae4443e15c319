#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "edition/edition.h"
#include "platform/controls/application.h"
#include "platform/desktop/scripted_desktop.h"
#include "zekscript/script.h"

namespace zek::script {

/// How a run ends; the process exit status of `zekscript`.
enum class Outcome {
    Passed = 0,             ///< every expectation held
    ExpectationFailed = 1,  ///< an expectation failed, or the player could not do a step
    ScriptError = 2,        ///< the script is wrong
    UnhandledError = 3,     ///< the program hit an error no handler dealt with: a defect
};

/// The program a script drives: made for an edition on the scripted desktop, then started
/// as its executable starts it.
struct ProgramFactory {
    std::function<std::unique_ptr<platform::Application>(const Edition&,
                                                         platform::ScriptedDesktop&)>
        make;
    std::function<void(platform::Application&)> start;
};

/// Runs a parsed script against a program on a scripted desktop, stopping at the first
/// failure, which it reports with the line, the expected and the actual value.
///
/// Policy: every player action and every `set` runs as one event of the program
/// (`Application::dispatch`). A player action first finds its control, which must be on a
/// loaded window and of a kind that takes the action (else the script is wrong); then the
/// player must be able to reach it (`Control::reachable`): a hidden, disabled or covered
/// control fails the run as an expectation would, with the reason, because a defect of the
/// program is the usual cause. The same holds for an entry, tab or cell that is not there
/// to pick, and for a disabled timer. `expect` and `print` never load a window: asking for
/// a control of a window that is not loaded is a script error, while Form.Loaded and
/// Form.Visible answer False. An unhandled error during any command ends the run at once.
///
/// A start makes the cd folder the current directory of the process and of the desktop, as
/// starting the executable there would. `start` again after the program has ended, and
/// `restart` at any time (the program is dropped without running a handler, as a crash
/// would leave it), make a new program in the same folder with the same clipboard; the
/// desktop forgets the message boxes shown, programs started and the end of the last one.
class Interpreter {
  public:
    struct Options {
        /// The edition unless the script names one.
        Edition edition{Edition::kLast};
        /// The script's folder (ANSI): a relative `cd` is taken from here.
        std::string scriptFolder;
        /// Where `print` writes.
        std::ostream* out = nullptr;
        /// Where failures are reported.
        std::ostream* err = nullptr;
    };

    Interpreter(ProgramFactory factory, Options options);
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    Outcome run(const std::vector<Command>& commands);
    /// Reports a syntax error as the run reports script errors.
    Outcome reportSyntaxError(const SyntaxError& error);

    const platform::ScriptedDesktop& desktop() const { return desktop_; }

  private:
    struct Failure {
        Outcome outcome;
        std::string detail;
    };
    using Step = std::optional<Failure>;

    static Failure scriptError(std::string message) {
        return {Outcome::ScriptError, "script error: " + std::move(message)};
    }
    static Failure failed(std::string detail) {
        return {Outcome::ExpectationFailed, std::move(detail)};
    }
    static Failure mismatch(const std::string& expected, const std::string& actual);
    /// Two texts that should be equal, shown quoted, with where they part when long.
    static Failure textMismatch(const std::string& expected, const std::string& actual);

    Step execute(const Command& command);
    void report(const Command& command, const Failure& failure);

    // Set-up, start and restart (interpreter.cpp).
    Step setEdition(const Command& command);
    Step changeDirectory(const Command& command);
    Step start();
    Step restart();
    /// Makes and starts a new program in the cd folder, on a desktop whose records of the
    /// last one are cleared.
    Step launch();
    bool programEnded() const;
    Step needsProgram(const Command& command) const;

    // Finding forms, controls and properties (interpreter_lookup.cpp).
    Step findLoadedForm(const std::string& name, platform::Form*& form) const;
    Step findControl(const ControlRef& ref, platform::Control*& control) const;
    Step readProperty(const PropertyRef& ref, platform::Value& value) const;

    // What the player and the code do (interpreter_actions.cpp).
    Step playerAction(const Command& command);
    Step tick(const Command& command);
    Step set(const Command& command);
    // The mouse's own events (interpreter_mouse.cpp).
    Step mouseAction(const Command& command);
    /// Finds the control of a player action and checks that the player can reach it.
    Step reachableControl(const Command& command, platform::Control*& control) const;

    // Checks (interpreter_checks.cpp).
    Step expect(const Command& command);
    Step print(const Command& command);
    Step expectMsgbox(const Command& command);
    Step expectStarted(const Command& command);
    Step expectEnded();
    Step expectFile(const Command& command);

    // Files changed and checked between steps (interpreter_files.cpp).
    /// The full path a script names: absolute, or relative to the cd folder.
    Step scriptPath(const std::string& text, std::string& path) const;
    Step writeFile(const Command& command);
    Step deleteFile(const Command& command);
    Step setReadOnly(const Command& command);
    Step expectFolder(const Command& command);

    // The loaded state's consistency (interpreter_loaded_state.cpp).
    Step expectLoadedState();

    ProgramFactory factory_;
    Options options_;
    platform::ScriptedDesktop desktop_;
    std::unique_ptr<platform::Application> app_;
    std::optional<Edition> scriptEdition_;
    std::string directory_;
    /// The process's current directory before the first start, given back at the end.
    std::string callerDirectory_;
    /// How many message boxes earlier expect-msgbox lines have seen.
    std::size_t messagesSeen_ = 0;
};

}  // namespace zek::script
