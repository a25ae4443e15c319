/*
 * Turns the saved loaded list into a reusable test for skin names: listedSkinTest parses the file
 * once and returns a function that compares a skin with the kept lines.
 */
#include "folders/listed_skins.h"

#include <algorithm>
#include <string>
#include <vector>

#include "folders/loaded_state.h"
#include "platform/files/file_ops.h"

namespace zek::folders {

std::function<bool(std::string_view)> listedSkinTest(const Edition& edition,
                                                     std::string_view zekDir) {
    const std::string bytes = platform::readFile(loadedFilePath(zekDir)).valueOr("");
    std::vector<std::string> lines = readLoadedFile(bytes, LoadedFileOptions::of(edition)).names;
    // The closure owns the lines, so it outlives this call and misses later file changes.
    return [lines = std::move(lines)](std::string_view skin) {
        return std::any_of(lines.begin(), lines.end(),
                           [skin](const std::string& line) { return skinMatchesLine(line, skin); });
    };
}

}  // namespace zek::folders
