/*
 * Gives each campaign set its SD folder at start-up and moves saves in and out of `Savedata` by a
 * pair of renames. The folder names are all derived from the set's name here, so creating,
 * recognising and renaming agree on them.
 */
#include "campaign/set_save_folders.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::campaign {

namespace {

constexpr std::string_view kSaveFolder = "Savedata";
constexpr std::string_view kSwapName = "the switch of campaign saves";

// The empty name means the player's own saves, which have a fixed folder instead of a derived one.
std::string saveHome(std::string_view setName) {
    return setName.empty() ? std::string(kDefaultSaveFolder) : setSaveFolderName(setName);
}

}  // namespace

std::string setSaveFolderName(std::string_view setName) {
    // The empty name is kept apart because substr(1) on it would throw.
    return "SD" + std::string(setName.empty() ? setName : setName.substr(1));
}

bool takesSetSaveFolder(std::string_view setName) {
    return setName.starts_with("Q ") || setName.starts_with("Q-");
}

bool EnsureSetSaveFolder(std::string_view path, const std::vector<std::string>& loadedLines) {
    if (platform::folderExists(path)) {
        return true;
    }
    for (const std::string& line : loadedLines) {
        // The loaded set's saves are in `Savedata`, so its missing SD folder is expected: the line
        // "Q-Normandy" matches a path ending "SD-Normandy".
        if (line.starts_with('Q') && path.ends_with(setSaveFolderName(line))) {
            return true;
        }
    }
    (void)platform::createFolder(path);
    return false;
}

std::vector<std::string> ensureSetSaveFolders(std::string_view eawDir,
                                              const std::vector<std::string>& setNames,
                                              const std::vector<std::string>& loadedLines) {
    std::vector<std::string> problems;
    for (const std::string& name : setNames) {
        if (!takesSetSaveFolder(name)) {
            continue;
        }
        const std::string path = platform::joinPath(eawDir, setSaveFolderName(name));
        // False can also mean that the creation failed, so the folder is looked for again; the
        // second attempt supplies the reason to report.
        if (!EnsureSetSaveFolder(path, loadedLines) && !platform::folderExists(path)) {
            if (platform::Status made = platform::createFolder(path); !made) {
                problems.push_back(made.error().describe());
            }
        }
    }
    return problems;
}

std::vector<platform::FolderRename> setSaveRenames(std::string_view from, std::string_view to) {
    // The order matters: the first rename frees the name `Savedata` for the second. From "" to
    // "Q-Normandy" gives Savedata to SD Default, then SD-Normandy to Savedata.
    return {{std::string(kSaveFolder), saveHome(from)}, {saveHome(to), std::string(kSaveFolder)}};
}

platform::Status swapSetSaveFolders(std::string_view eawDir, std::string_view from,
                                    std::string_view to) {
    return platform::swapFolders(eawDir, kSwapName, setSaveRenames(from, to));
}

}  // namespace zek::campaign
