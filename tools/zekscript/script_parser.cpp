/*
 * Turns the text of a script into a list of typed commands and stops at the first line that is
 * wrong. A line passes from parseScript, which splits and numbers the text, to parseCommand, which
 * tokenizes it and looks its first word up in kCommands, and then to a CommandParser made for that
 * one line. The checks concern form: how many arguments there are and whether they read as
 * references, numbers or fixed words. Whether a window, control or file exists is left to the run.
 */
#include "zekscript/script.h"

namespace zek::script {

namespace {

using platform::fail;
using platform::Result;

struct CommandSyntax {
    std::string_view name;
    CommandKind kind;
    /// How the arguments read, for messages.
    std::string_view usage;
};

// A new command needs a row here, a CommandKind and a case in CommandParser. The usage text is
// shown but not interpreted, so the argument counts checked in the parser have to be kept in step
// with it by hand.
constexpr CommandSyntax kCommands[] = {
    {"edition", CommandKind::Edition, "edition NAME"},
    {"cd", CommandKind::Cd, "cd DIR"},
    {"clipboard", CommandKind::Clipboard, "clipboard TEXT"},
    {"answer", CommandKind::Answer, "answer OK|Cancel"},
    {"other-instance", CommandKind::OtherInstance, "other-instance"},
    {"start", CommandKind::Start, "start"},
    {"click", CommandKind::Click, "click REF"},
    {"dblclick", CommandKind::DblClick, "dblclick REF"},
    {"select", CommandKind::Select, "select REF INDEX"},
    {"cell", CommandKind::Cell, "cell REF ROW COL"},
    {"hover", CommandKind::Hover, "hover REF [ROW COL]"},
    {"key", CommandKind::Key, "key REF CODE"},
    {"type", CommandKind::Type, "type REF TEXT"},
    {"set", CommandKind::Set, "set PROPERTY VALUE"},
    {"tick", CommandKind::Tick, "tick REF"},
    {"expect", CommandKind::Expect, "expect PROPERTY VALUE"},
    {"expect-msgbox", CommandKind::ExpectMsgbox, "expect-msgbox TITLE TEXT"},
    {"expect-clipboard", CommandKind::ExpectClipboard, "expect-clipboard TEXT"},
    {"expect-started", CommandKind::ExpectStarted, "expect-started PATH"},
    {"expect-ended", CommandKind::ExpectEnded, "expect-ended"},
    {"expect-file", CommandKind::ExpectFile,
     "expect-file PATH exists|absent|size N|text TEXT|bytes OFFSET HEX|same PATH2"},
    {"print", CommandKind::Print, "print PROPERTY"},
    {"restart", CommandKind::Restart, "restart"},
    {"crash-at-step", CommandKind::CrashAtStep, "crash-at-step N"},
    {"write-file", CommandKind::WriteFile, "write-file PATH TEXT"},
    {"delete-file", CommandKind::DeleteFile, "delete-file PATH"},
    {"read-only", CommandKind::ReadOnly, "read-only PATH on|off"},
    {"expect-folder", CommandKind::ExpectFolder, "expect-folder PATH NAME..."},
    {"expect-loaded-state", CommandKind::ExpectLoadedState, "expect-loaded-state"},
    {"mousedown", CommandKind::MouseDown, "mousedown REF BUTTON X Y"},
    {"mouseup", CommandKind::MouseUp, "mouseup REF BUTTON X Y"},
    {"mousemove", CommandKind::MouseMove, "mousemove REF X Y"},
};

// Matches the exact spelling, so "Click" finds nothing. The pointer leads into the constant table
// and stays valid for the whole run.
const CommandSyntax* findSyntax(std::string_view name) {
    for (const CommandSyntax& syntax : kCommands) {
        if (syntax.name == name) {
            return &syntax;
        }
    }
    return nullptr;
}

std::string joinUsage() {
    std::string out;
    for (const CommandSyntax& syntax : kCommands) {
        out += (out.empty() ? "" : ", ") + std::string(syntax.name);
    }
    return out;
}

// "0A ff 00" or "0Aff00": the bytes, blanks between them allowed.
Result<std::string> parseHexBytes(std::string_view text) {
    // Digits are gathered first and paired afterwards, so a blank may fall anywhere: "0 Af f" and
    // "0Aff" give the same two bytes.
    std::string digits;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            continue;
        }
        if (hexDigit(c) < 0) {
            return fail("\"" + std::string(text) + "\" is no run of hex digits");
        }
        digits += c;
    }
    // An odd count would leave the last digit without a partner in the pairing below.
    if (digits.empty() || digits.size() % 2 != 0) {
        return fail("\"" + std::string(text) + "\" must hold two hex digits for every byte");
    }
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes += static_cast<char>(hexDigit(digits[i]) * 16 + hexDigit(digits[i + 1]));
    }
    return bytes;
}

// Parses the arguments of a single command line into command_. Each kind checks its argument count
// before it touches args_, because the helpers index without a bounds check. An error can leave
// command_ half filled, which does not matter as parse() then returns the error alone. An object
// serves one parse() call, since the finished command is moved out.
class CommandParser {
  public:
    CommandParser(const CommandSyntax& syntax, std::vector<Token> args)
        : syntax_(syntax), args_(std::move(args)) {}

    Result<Command> parse() {
        command_.kind = syntax_.kind;
        if (auto status = parseArgs(); !status) {
            return status.error();
        }
        return std::move(command_);
    }

  private:
    platform::Status usage() const { return fail("write: " + std::string(syntax_.usage)); }

    platform::Status count(std::size_t n) const {
        return args_.size() == n ? platform::Status() : usage();
    }

    platform::Status control(std::size_t i) {
        auto ref = parseControlRef(args_[i].text);
        if (!ref) {
            return ref.error();
        }
        command_.control = std::move(*ref);
        return {};
    }

    platform::Status property(std::size_t i) {
        auto ref = parsePropertyRef(args_[i].text);
        if (!ref) {
            return ref.error();
        }
        command_.property = std::move(*ref);
        return {};
    }

    // Takes every argument from the given position to the end, so the caller's count check decides
    // how many there are. "cell Form2.Grid1 2 3" read from position 1 stores 2 and 3; with nothing
    // left to read it succeeds and stores nothing.
    platform::Status numbers(std::size_t from, bool allowHex = false) {
        for (std::size_t i = from; i < args_.size(); ++i) {
            const auto n = parseInteger(args_[i].text, allowHex);
            if (!n) {
                return fail("\"" + args_[i].text + "\" is not a whole number");
            }
            command_.numbers.push_back(*n);
        }
        return {};
    }

    platform::Status parseArgs() {
        switch (syntax_.kind) {
            case CommandKind::Edition: {
                if (auto s = count(1); !s) {
                    return s;
                }
                command_.edition = Edition::fromName(args_[0].text);
                if (!command_.edition) {
                    return fail("\"" + args_[0].text + "\" names no edition (ZEKSelect01 to " +
                                "ZEKSelect45)");
                }
                command_.text = args_[0].text;
                return {};
            }
            case CommandKind::Cd:
            case CommandKind::Clipboard:
            case CommandKind::ExpectClipboard:
            case CommandKind::ExpectStarted:
                if (auto s = count(1); !s) {
                    return s;
                }
                command_.text = args_[0].text;
                return {};
            case CommandKind::Answer:
                if (auto s = count(1); !s) {
                    return s;
                }
                if (args_[0].text != "OK" && args_[0].text != "Cancel") {
                    return usage();
                }
                command_.cancel = args_[0].text == "Cancel";
                return {};
            case CommandKind::OtherInstance:
            case CommandKind::Start:
            case CommandKind::ExpectEnded:
            case CommandKind::ExpectLoadedState:
                return count(0);
            case CommandKind::Click:
            case CommandKind::DblClick:
            case CommandKind::Tick:
                if (auto s = count(1); !s) {
                    return s;
                }
                return control(0);
            case CommandKind::Select:
            case CommandKind::Key:
                if (auto s = count(2); !s) {
                    return s;
                }
                if (auto s = control(0); !s) {
                    return s;
                }
                return numbers(1);
            case CommandKind::Cell:
                if (auto s = count(3); !s) {
                    return s;
                }
                if (auto s = control(0); !s) {
                    return s;
                }
                return numbers(1);
            case CommandKind::Hover:
                // Two arguments would be a row without a column, so the count is either 1 or 3.
                if (args_.size() != 1 && args_.size() != 3) {
                    return usage();
                }
                if (auto s = control(0); !s) {
                    return s;
                }
                // With REF alone this stores nothing, so the code that runs a hover must test
                // numbers before indexing it.
                return numbers(1);
            case CommandKind::Type:
                if (auto s = count(2); !s) {
                    return s;
                }
                command_.text = args_[1].text;
                return control(0);
            case CommandKind::Set:
            case CommandKind::Expect:
                if (auto s = count(2); !s) {
                    return s;
                }
                command_.text = args_[1].text;
                return property(0);
            case CommandKind::Print:
                if (auto s = count(1); !s) {
                    return s;
                }
                return property(0);
            case CommandKind::ExpectMsgbox:
                if (auto s = count(2); !s) {
                    return s;
                }
                command_.text = args_[0].text;
                command_.text2 = args_[1].text;
                return {};
            case CommandKind::ExpectFile:
                return fileCheck();
            case CommandKind::Restart:
            case CommandKind::WriteFile:
            case CommandKind::DeleteFile:
            case CommandKind::ReadOnly:
            case CommandKind::ExpectFolder:
                // These five kinds are sorted once more in fileStep(), so a new file step needs a
                // case in both switches.
                return fileStep();
            case CommandKind::CrashAtStep:
                if (auto s = count(1); !s) {
                    return s;
                }
                if (auto s = numbers(0); !s) {
                    return s;
                }
                // count(1) and numbers(0) have passed, so numbers[0] exists; 0 and negative steps
                // are refused.
                if (command_.numbers[0] < 1) {
                    return fail("the step of crash-at-step counts from 1");
                }
                return {};
            case CommandKind::MouseDown:
            case CommandKind::MouseUp:
            case CommandKind::MouseMove:
                return mouse();
        }
        // Each kind in CommandKind has a case above that returns, so this answers for one added
        // without a case.
        return usage();
    }

    // The program's restart and the steps that change or list files between actions.
    platform::Status fileStep() {
        switch (syntax_.kind) {
            case CommandKind::Restart:
                return count(0);
            case CommandKind::WriteFile:
                if (auto s = count(2); !s) {
                    return s;
                }
                command_.text = args_[0].text;
                command_.text2 = args_[1].text;
                return {};
            case CommandKind::DeleteFile:
                if (auto s = count(1); !s) {
                    return s;
                }
                command_.text = args_[0].text;
                return {};
            case CommandKind::ReadOnly:
                if (auto s = count(2); !s) {
                    return s;
                }
                // Other words are refused rather than read as off, which the comparison below
                // would make of them.
                if (args_[1].text != "on" && args_[1].text != "off") {
                    return usage();
                }
                command_.text = args_[0].text;
                command_.on = args_[1].text == "on";
                return {};
            case CommandKind::ExpectFolder:
                return folderEntries();
            default:
                return usage();
        }
    }

    // `expect-folder PATH NAME...`: names of entries directly in the folder, each once; none
    // for an empty folder.
    platform::Status folderEntries() {
        if (args_.empty()) {
            return usage();
        }
        command_.text = args_[0].text;
        for (std::size_t i = 1; i < args_.size(); ++i) {
            const std::string& name = args_[i].text;
            if (name.empty() || name == "." || name == ".." ||
                name.find_first_of("/\\") != std::string::npos) {
                return fail("\"" + name + "\" is no name of an entry in the folder");
            }
            // Compared with the names stored so far, letter for letter, so "A.txt" and "a.txt"
            // count as two.
            for (const std::string& earlier : command_.names) {
                if (earlier == name) {
                    return fail("\"" + name + "\" is named twice");
                }
            }
            command_.names.push_back(name);
        }
        return {};
    }

    // mousedown/mouseup REF BUTTON X Y, mousemove REF X Y: a button is 1 (left), 2 (right)
    // or 4 (middle); X and Y are twips inside the control.
    platform::Status mouse() {
        // mousemove has no button, so X and Y sit at 0 and 1 in numbers, against 1 and 2 for the
        // other two. Interpreter::mouseAction indexes them by the same rule, and it is also where
        // the point is held against the control's size.
        const bool move = syntax_.kind == CommandKind::MouseMove;
        if (auto s = count(move ? 3 : 4); !s) {
            return s;
        }
        if (auto s = control(0); !s) {
            return s;
        }
        if (auto s = numbers(1); !s) {
            return s;
        }
        if (!move) {
            const long long button = command_.numbers[0];
            if (button != 1 && button != 2 && button != 4) {
                return fail("\"" + args_[1].text +
                            "\" is no mouse button (1 left, 2 right, 4 middle)");
            }
        }
        return {};
    }

    // The second word picks the check, and each check then has its own total count: 2 for exists
    // and absent, 3 for size, text and same, 4 for bytes. Two arguments are required up front
    // because args_[1] is read before that count is known.
    platform::Status fileCheck() {
        if (args_.size() < 2) {
            return usage();
        }
        command_.text = args_[0].text;
        const std::string& check = args_[1].text;
        if (check == "exists" || check == "absent") {
            command_.fileCheck = check == "exists" ? FileCheck::Exists : FileCheck::Absent;
            return count(2);
        }
        if (check == "size") {
            command_.fileCheck = FileCheck::Size;
            if (auto s = count(3); !s) {
                return s;
            }
            return numbers(2);
        }
        if (check == "text") {
            command_.fileCheck = FileCheck::Text;
            if (auto s = count(3); !s) {
                return s;
            }
            command_.text2 = args_[2].text;
            return {};
        }
        if (check == "bytes") {
            command_.fileCheck = FileCheck::Bytes;
            if (auto s = count(4); !s) {
                return s;
            }
            // Read here and not through numbers(), which would go on to take the hex bytes as a
            // number. Hex is allowed: "0x10" is offset 16.
            const auto offset = parseInteger(args_[2].text, true);
            if (!offset || *offset < 0) {
                return fail("\"" + args_[2].text + "\" is no offset (decimal or 0x...)");
            }
            command_.numbers.push_back(*offset);
            auto bytes = parseHexBytes(args_[3].text);
            if (!bytes) {
                return bytes.error();
            }
            // Holds the bytes themselves, not their digits: "0A ff" becomes two chars. A zero byte
            // is kept, as a std::string carries its length.
            command_.text2 = std::move(*bytes);
            return {};
        }
        if (check == "same") {
            command_.fileCheck = FileCheck::Same;
            if (auto s = count(3); !s) {
                return s;
            }
            command_.text2 = args_[2].text;
            return {};
        }
        return usage();
    }

    const CommandSyntax& syntax_;
    std::vector<Token> args_;
    Command command_;
};

}  // namespace

Result<Command> parseCommand(std::string_view line, const VariableLookup& variables) {
    auto tokens = tokenize(line, variables);
    if (!tokens) {
        return tokens.error();
    }
    // parseScript skips blank lines, but a direct caller may pass one, and front() needs a token.
    if (tokens->empty()) {
        return fail("an empty line is no command");
    }
    const Token name = tokens->front();
    // A quoted first word is never a command, even if it spells one.
    const CommandSyntax* syntax = name.quoted ? nullptr : findSyntax(name.text);
    if (syntax == nullptr) {
        return fail("unknown command \"" + name.text + "\" (known: " + joinUsage() + ")");
    }
    // Without the name, args_[0] is the first argument, which the counts and indexes in
    // CommandParser assume.
    tokens->erase(tokens->begin());
    return CommandParser(*syntax, std::move(*tokens)).parse();
}

// Parses line by line and stops at the first error. The commands before it stay in the result, so
// callers must look at error before they use commands.
ParsedScript parseScript(std::string_view text, const VariableLookup& variables) {
    ParsedScript script;
    // Left in place, the mark would stick to the first word or hide a # at the start of the first
    // line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);  // a byte-order mark some editors write
    }
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline has to be handled apart: npos + 1 wraps to 0, and the same
        // text would come round again without end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before any line is skipped, so the number agrees with a text editor: a command
        // after two comment lines gets 3.
        ++number;
        // With the CR left on, a blank line from a CR LF file would not count as blank below.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::size_t first = line.find_first_not_of(" \t");
        // A # further along does not make the line a comment; the line goes to the tokenizer as it
        // stands.
        if (first == std::string_view::npos || line[first] == '#') {
            continue;
        }
        auto command = parseCommand(line, variables);
        if (!command) {
            script.error = SyntaxError{number, std::string(line), command.error().message};
            return script;
        }
        command->line = number;
        // Copied because line is a view into the caller's text, which need not live as long as the
        // result.
        command->source = std::string(line);
        script.commands.push_back(std::move(*command));
    }
    return script;
}

}  // namespace zek::script
