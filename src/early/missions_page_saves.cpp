/*
 * Moves the game's saves between its save folder and the companion folders, in steps that the
 * Missions page runs in a fixed order: copySavesOut, then emptySaveFolder, then copySavesIn. Each
 * step returns a Status, and the next may run only when the one before succeeded, because emptying
 * the save folder relies on the copies checked before it.
 */
#include "early/missions_page_saves.h"

#include <vector>

#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::early {

using platform::fail;
using platform::Status;

std::optional<std::string> missionCompanionName(std::string_view caption) {
    // The size test keeps substr from throwing on a caption shorter than two characters; a caption
    // of up to two characters gives just "C-".
    std::string name = "C-" + std::string(caption.size() > 2 ? caption.substr(2) : "");
    if (!platform::isPlainName(name)) {
        return std::nullopt;
    }
    return name;
}

std::string saveFolderOf(std::string_view eawDir) {
    return platform::joinPath(eawDir, "savedata");
}

Status copySavesOut(std::string_view savedata, std::string_view companion) {
    if (Status made = platform::createFolder(companion); !made) {
        return made;
    }
    // Without a save folder there is nothing to keep, so this counts as success, with the
    // companion already made.
    if (!platform::folderExists(savedata)) {
        return {};
    }
    if (Status copied = platform::copyFolderInto(savedata, companion); !copied) {
        return fail(copied.error().describe() + "\nEvery save stays in " + std::string(savedata) +
                    ".");
    }
    // Only the files directly in the save folder are deleted afterwards: each of them must
    // stand in the companion as it stands here.
    for (const std::string& name : platform::listFiles(savedata, "*.*")) {
        // Both files are read whole and compared by content; one that cannot be read counts as a
        // failed copy.
        auto original = platform::readFile(platform::joinPath(savedata, name));
        auto copy = platform::readFile(platform::joinPath(companion, name));
        if (!original || !copy || *original != *copy) {
            return fail("Could not keep the save " + name + " in " + std::string(companion) +
                        ": the copy does not read back equal to it.\nEvery save stays in " +
                        std::string(savedata) + ".");
        }
    }
    return {};
}

Status emptySaveFolder(std::string_view savedata) {
    for (const std::string& name : platform::listFiles(savedata, "*.*")) {
        if (Status deleted = platform::deleteFile(platform::joinPath(savedata, name)); !deleted) {
            return deleted;
        }
    }
    return {};
}

Status copySavesIn(std::string_view companion, std::string_view savedata) {
    if (Status made = platform::createFolder(savedata); !made) {
        return made;
    }
    // A missing companion means no saves to bring back: the save folder is left as it is and the
    // step succeeds.
    if (!platform::folderExists(companion)) {
        return {};
    }
    return platform::copyFolderInto(companion, savedata);
}

}  // namespace zek::early
