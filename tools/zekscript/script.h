#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edition/edition.h"
#include "platform/result.h"
#include "zekscript/reference.h"
#include "zekscript/token.h"

namespace zek::script {

enum class CommandKind {
    Edition,
    Cd,
    Clipboard,
    Answer,
    OtherInstance,
    Start,
    Click,
    DblClick,
    Select,
    Cell,
    Hover,
    Key,
    Type,
    Set,
    Tick,
    Expect,
    ExpectMsgbox,
    ExpectClipboard,
    ExpectStarted,
    ExpectEnded,
    ExpectFile,
    Print,
    // Between steps: the program's life and the files around it.
    Restart,
    CrashAtStep,
    WriteFile,
    DeleteFile,
    ReadOnly,
    ExpectFolder,
    // The loaded-state file against the grids and the game folder.
    ExpectLoadedState,
    // Player actions of the mouse.
    MouseDown,
    MouseUp,
    MouseMove,
};

/// What `expect-file` checks.
enum class FileCheck { Exists, Absent, Size, Text, Bytes, Same };

/// One line of a script, parsed and checked for its form.
struct Command {
    CommandKind kind{};
    /// Where it stands: the line number (from 1) and the line as written.
    int line = 0;
    std::string source;

    /// The control of a player action or `tick`.
    ControlRef control;
    /// The property of `set`, `expect` and `print`.
    PropertyRef property;
    /// The one text argument: the edition, folder, clipboard text, typed text, value,
    /// message-box title, program path, or file or folder path.
    std::string text;
    /// The message-box text of `expect-msgbox`; the content of `expect-file ... text` and
    /// `write-file`, the bytes of `expect-file ... bytes`, the second path of
    /// `expect-file ... same`.
    std::string text2;
    /// The entry names of `expect-folder`.
    std::vector<std::string> names;
    /// The whole numbers: the index of `select`, row and column of `cell` and `hover`, key
    /// code of `key`, size or offset of `expect-file`, button, X and Y of `mousedown` and
    /// `mouseup`, X and Y of `mousemove`.
    std::vector<long long> numbers;
    /// `answer`: true for Cancel.
    bool cancel = false;
    /// `read-only`: true for on.
    bool on = false;
    FileCheck fileCheck = FileCheck::Exists;
    /// `edition`.
    std::optional<Edition> edition;
};

/// A syntax error: where and why.
struct SyntaxError {
    int line = 0;
    std::string source;
    std::string message;
};

/// A parsed script, or the first syntax error in it.
struct ParsedScript {
    std::vector<Command> commands;
    std::optional<SyntaxError> error;
};

/// Parses a whole script (UTF-8 text, lines ended by LF or CR LF). Blank lines and lines
/// whose first non-blank character is # are skipped.
ParsedScript parseScript(std::string_view text, const VariableLookup& variables);

/// Parses one line (neither blank nor a comment).
platform::Result<Command> parseCommand(std::string_view line, const VariableLookup& variables);

}  // namespace zek::script
