/*
 * Starts the selector and gives its windows helpers for files, folders and messages. When making a
 * folder or deleting a file fails, the player sees a message box through `tell`, and the caller
 * gets no sign of it in the result.
 */
#include "core/program.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::core {

Program::Program(Edition edition, platform::Desktop& desktop)
    : platform::Application(desktop), edition_(edition) {
    // Every message the program shows carries its own name: "ZEKSelectNN".
    setTitle(edition_.name());
}

Program::~Program() = default;

void Program::start() {
    dispatch([this] {
        platform::Form& locator = form("Form2");
        // Getting the form can already have ended the program or unloaded Form2, so `locator` is
        // used only after this check.
        if (ended() || !isLoaded("Form2")) {
            return;
        }
        platform::Form* main = loadedForm("ZEKForm");
        if (main == nullptr || !main->visible()) {
            locator.show();
        }
    });
}

bool Program::CheckFolderExists(const std::string& path) {
    return platform::folderExists(path);
}

bool Program::EnsureFolder(const std::string& path) {
    if (CheckFolderExists(path)) {
        return true;
    }
    const std::string parent = platform::parentFolder(path);
    // An empty parent skips this test and leaves the outcome to `createFolder`.
    if (!parent.empty() && !platform::folderExists(parent)) {
        warn("The folder " + path + " could not be made: the folder " + parent + " is not there.");
        return false;
    }
    if (auto status = platform::createFolder(path); !status) {
        report(status.error());
    }
    // False after a successful creation too: a caller that needs the folder must check again.
    return false;
}

bool Program::CheckFileExists(const std::string& path) {
    return platform::fileExists(path);
}

bool Program::DeleteFileIfExists(const std::string& path) {
    if (!platform::fileExists(path)) {
        return false;
    }
    if (auto status = platform::deleteFile(path); !status) {
        report(status.error());
    }
    return true;
}

void Program::tell(platform::MessageIcon icon, const std::string& text) {
    desktop().messageBox(icon, title(), text, platform::MessageButtons::Ok);
}

void Program::reportFileError(const std::string& what, const std::string& reason) {
    // The match is exact, so a reason starting "could not" in lower case still gets the prefix.
    if (reason.starts_with("Could not ")) {
        warn(reason);
        return;
    }
    warn("Could not " + what + ":\r\n" + reason);
}

}  // namespace zek::core
