/*
 * Converts the loaded state into the text of FoldersLoaded.txt and back. On the way out
 * magicNumberLine feeds loadedList, loadedFileBytes adds the line ends and the interface line, and
 * writeLoadedFile stores the result; readLoadedFile takes such bytes apart again. The options
 * decide on both sides which lines are special.
 */
#include "folders/loaded_state.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::folders {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kExpertsLine = "EI";

void appendLines(std::string& text, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        text += line;
        text += kCrLf;
    }
}

}  // namespace

LoadedFileOptions LoadedFileOptions::of(const Edition& edition) {
    return {edition.loadedFileHasMagicNumber(), edition.interfaceLevelPersists()};
}

std::string magicNumberLine(std::string_view text, char season) {
    // For season 'S', "901204" becomes "901204S" and "901204S" stays as it is, while "0000" gives
    // no line.
    if (platform::Val(text) <= 0) {
        return {};
    }
    std::string line(text);
    if (line.empty() || line.back() != season) {
        line += season;
    }
    return line;
}

std::string loadedList(const LoadedState& state, const LoadedFileOptions& options) {
    std::string text;
    appendLines(text, state.folders);
    appendLines(text, state.skins);
    appendLines(text, state.aircraft);
    if (options.hasMagicNumber) {
        text += magicNumberLine(state.magicNumber, state.season);
    }
    return text;
}

std::string loadedFileBytes(const LoadedState& state, const LoadedFileOptions& options) {
    std::string bytes = loadedList(state, options);
    // Ends the number line; without one it makes the empty line that readLoadedFile skips.
    bytes += kCrLf;
    if (options.persistsInterfaceLevel && state.expertsInterface) {
        bytes += kExpertsLine;
        bytes += kCrLf;
    }
    return bytes;
}

std::string resetFileBytes(bool expertsInterface, const LoadedFileOptions& options) {
    if (options.persistsInterfaceLevel && expertsInterface) {
        return std::string(kExpertsLine) + std::string(kCrLf);
    }
    return {};
}

std::string loadedFilePath(std::string_view zekDir) {
    return platform::joinPath(zekDir, "FoldersLoaded.txt");
}

platform::Status writeLoadedFile(std::string_view zekDir, std::string_view bytes) {
    return platform::writeFileAtomically(loadedFilePath(zekDir), bytes);
}

Replay readLoadedFile(std::string_view bytes, const LoadedFileOptions& options) {
    Replay replay;
    for (const std::string& line : platform::splitLines(bytes)) {
        // Tested before the names are collected, so the interface line enters neither the names
        // nor the list shown. Where the level does not persist, "EI" counts as a name.
        if (options.persistsInterfaceLevel && line == kExpertsLine) {
            replay.expertsInterface = true;
            continue;
        }
        if (line.empty()) {
            continue;
        }
        replay.names.push_back(line);
        replay.loadedList += line;
        replay.loadedList += kCrLf;
        // A later match overwrites an earlier one, so the number line, written after the names,
        // wins over a folder name that starts with a number.
        if (options.hasMagicNumber && platform::Val(line) > 0) {
            replay.magicNumber = line;
        }
    }
    return replay;
}

}  // namespace zek::folders
