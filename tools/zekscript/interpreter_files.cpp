#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "zekscript/display.h"
#include "zekscript/file_check.h"
#include "zekscript/interpreter.h"
#include "zekscript/path_names.h"

namespace zek::script {

// Policy: the files a script writes, deletes or makes read-only stand for what the player or
// another program does between two steps. They go through the program's own file helpers, so
// names are found case-blind and a read-only file refuses to be written or deleted, as it
// would on the player's desktop. A step the files do not allow is a script error: the script
// asked for what cannot be done.

Interpreter::Step Interpreter::scriptPath(const std::string& text, std::string& path) const {
    if (isAbsolutePath(text)) {
        path = text;
        return {};
    }
    if (directory_.empty()) {
        return scriptError("a relative path needs the folder that cd gives");
    }
    path = platform::joinPath(directory_, text);
    return {};
}

Interpreter::Step Interpreter::writeFile(const Command& command) {
    std::string path;
    if (Step wrong = scriptPath(command.text, path)) {
        return wrong;
    }
    // Missing folders on the way are made, as a player saving into a new folder would.
    if (const std::string folder = platform::parentFolder(path); !folder.empty()) {
        if (auto made = platform::createFolder(folder); !made) {
            return scriptError(made.error().describe());
        }
    }
    if (auto written = platform::writeFileAtomically(path, command.text2); !written) {
        return scriptError(written.error().describe());
    }
    return {};
}

Interpreter::Step Interpreter::deleteFile(const Command& command) {
    std::string path;
    if (Step wrong = scriptPath(command.text, path)) {
        return wrong;
    }
    if (auto deleted = platform::deleteFile(path); !deleted) {
        return scriptError(deleted.error().describe());
    }
    return {};
}

Interpreter::Step Interpreter::setReadOnly(const Command& command) {
    std::string path;
    if (Step wrong = scriptPath(command.text, path)) {
        return wrong;
    }
    const auto done = command.on ? platform::makeReadOnly(path) : platform::clearAttributes(path);
    if (!done) {
        return scriptError(done.error().describe());
    }
    return {};
}

Interpreter::Step Interpreter::expectFolder(const Command& command) {
    std::string path;
    if (Step wrong = scriptPath(command.text, path)) {
        return wrong;
    }
    if (auto found = checkFolder(path, command.names)) {
        Failure failure = mismatch(found->expected, found->actual);
        if (!found->note.empty()) {
            failure.detail += "\n" + found->note;
        }
        return failure;
    }
    return {};
}

}  // namespace zek::script
