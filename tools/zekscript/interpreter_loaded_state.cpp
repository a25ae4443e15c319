// `expect-loaded-state`: the loaded-state file and the grids' marks tell the same story, and
// the game folder holds what the marked folders brought.

#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/program.h"
#include "folders/code_letter_rules.h"
#include "folders/loaded_state.h"
#include "folders/move_rules.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"
#include "zekscript/display.h"
#include "zekscript/interpreter.h"

namespace zek::script {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// The two lists start alike: the folder rows fill both, then skins and aircraft add to names only.
// The file's text is compared with names, the files in the game folder with folders.
struct Marked {
    /// Every marked name in the file's order: folders, skins, aircraft.
    std::vector<std::string> names;
    /// The marked folder rows: name and folder path.
    std::vector<std::pair<std::string, std::string>> folders;
};

Marked markedRows(const core::MainWindow& window, const platform::Grid& grid) {
    Marked marked;
    // The mark stands in column 2, the name in column 1 and the folder path in column 0. The
    // folder rows are read first because the names are later joined and compared in order.
    for (const int r : grid.rowsWithText(2, "S", 1)) {
        marked.names.push_back(grid.textMatrix(r, 1));
        marked.folders.emplace_back(grid.textMatrix(r, 1), grid.textMatrix(r, 0));
    }
    // A window without this grid, or with too few columns in it to hold the mark, adds no names.
    if (const auto* skins = window.control<platform::Grid>("SK1");
        skins != nullptr && skins->cols() > 1) {
        for (const int r : skins->rowsWithText(1, "S", 1)) {
            marked.names.push_back(skins->textMatrix(r, 0));
        }
    }
    const auto* frame = window.control<platform::Frame>("Frame6");
    // These rows count only while Frame6 is visible: marks in the grid are left out when the frame
    // is hidden, so the file must not name them either.
    if (const auto* aircraft = window.control<platform::Grid>("G1");
        frame != nullptr && frame->visible() && aircraft != nullptr && aircraft->cols() > 4) {
        for (const int r : aircraft->rowsWithText(4, "S", 1)) {
            marked.names.push_back(aircraft->textMatrix(r, 0));
        }
    }
    return marked;
}

std::string listed(const std::vector<std::string>& names) {
    if (names.empty()) {
        return "nothing";
    }
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + scriptString(name);
    }
    return text;
}

// What follows the names: the writer's closing line (empty, or the Magic Number line where the
// edition keeps one) and "EI" where the level persists; a reset's file has only the "EI".
bool validTail(std::string_view tail, bool nothingMarked, const Edition& edition) {
    // Where the level persists, a tail of "\r\nEI\r\n" loses its last 4 characters, leaves "\r\n"
    // and passes as the empty closing line. A bare "EI\r\n" leaves nothing, which is accepted only
    // when no row is marked.
    if (edition.interfaceLevelPersists() && tail.ends_with("EI\r\n")) {
        tail.remove_suffix(4);
        if (tail.empty()) {
            return nothingMarked;
        }
    }
    if (tail.empty()) {
        return nothingMarked;
    }
    if (!tail.ends_with(kCrLf)) {
        return false;
    }
    tail.remove_suffix(kCrLf.size());
    if (tail.empty()) {
        return true;
    }
    // A line break left inside means more than one line, so a file with an unmarked name before
    // its closing line is refused.
    return edition.loadedFileHasMagicNumber() && tail.find('\n') == std::string_view::npos &&
           tail.find('\r') == std::string_view::npos && platform::Val(tail) > 0;
}

}  // namespace

Interpreter::Step Interpreter::expectLoadedState() {
    platform::Form* form = nullptr;
    if (Step missing = findLoadedForm("ZEKForm", form)) {
        return missing;
    }
    // Another type of form makes the cast null, and a null window then gives a null grid, so one
    // test covers both.
    const auto* window = dynamic_cast<const core::MainWindow*>(form);
    const auto* grid = window == nullptr ? nullptr : window->control<platform::Grid>("Unigrid");
    if (grid == nullptr) {
        return scriptError("expect-loaded-state needs the folder grid, which this window lacks");
    }
    const core::Program& program = window->program();
    const Edition& edition = program.edition();
    const Marked marked = markedRows(*window, *grid);

    // The file names exactly the marked rows, in order.
    const std::string path = folders::loadedFilePath(program.state().ZEKDir);
    std::string bytes;
    // No file and no marks agree: bytes stays empty and the comparison below is passed over.
    if (platform::fileExists(path)) {
        auto read = platform::readFile(path);
        if (!read) {
            return failed("FoldersLoaded.txt cannot be read: " + read.error().describe());
        }
        bytes = std::move(*read);
    } else if (!marked.names.empty()) {
        return mismatch("FoldersLoaded.txt naming " + listed(marked.names), "no FoldersLoaded.txt");
    }
    std::string names;
    for (const std::string& name : marked.names) {
        names += name;
        names += kCrLf;
    }
    if (!bytes.empty() || !marked.names.empty()) {
        // The names must be the very start of the file, and what is left goes to validTail. With A
        // and B marked, the file has to begin "A\r\nB\r\n".
        if (!bytes.starts_with(names) || !validTail(std::string_view(bytes).substr(names.size()),
                                                    marked.names.empty(), edition)) {
            return mismatch("FoldersLoaded.txt naming the marked rows: " + listed(marked.names),
                            scriptString(bytes));
        }
    }

    // Every file a marked folder brings is where a load puts it.
    const folders::MoveOptions moves = folders::MoveOptions::of(edition);
    const folders::CodeLetterOptions letters = folders::CodeLetterOptions::of(edition);
    const std::string& eawDir = program.state().EAWDir;
    for (const auto& [name, folder] : marked.folders) {
        // A marked row may be the game folder itself; its files are already in place, so there is
        // nothing to look for.
        if (platform::resolvePath(folder) == platform::resolvePath(eawDir)) {
            continue;
        }
        if (!platform::folderExists(folder)) {
            return failed("the marked folder " + scriptString(name) +
                          " is missing: " + scriptString(folder));
        }
        // This depends on the folder's name, not the file's: a lower-case m counts only where the
        // edition's rules say so.
        const bool toSavedata = name.starts_with('m') && letters.lowerMToSavedata;
        for (const std::string& file : platform::listFiles(folder, "*")) {
            if (folders::neverCopied(file, moves)) {
                continue;
            }
            const std::string target = platform::joinPath(
                folders::destinationFolder(eawDir, folders::destinationOf(file, moves, toSavedata)),
                file);
            // Only the presence of the target is tested, not its contents.
            if (!platform::fileExists(target)) {
                return mismatch(
                    "the files of the marked folder " + scriptString(name) + " in the game folder",
                    "no " + scriptString(target));
            }
        }
    }
    return {};
}

}  // namespace zek::script
