#include "campaign/campaign_saves.h"

#include <vector>

#include "campaign/set_save_folders.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::campaign {

namespace {

using platform::fail;
using platform::Status;

// Copies every file of `source` into `target` (made when missing), replacing files of the same
// names, reads each copy back and only then deletes the original.
Status moveFilesVerified(const std::string& source, const std::string& target) {
    if (!platform::folderExists(source)) {
        return {};
    }
    const std::vector<std::string> names = platform::listFiles(source, "*.*");
    if (names.empty()) {
        return {};
    }
    if (Status made = platform::createFolder(target); !made) {
        return made;
    }
    for (const std::string& name : names) {
        const std::string from = platform::joinPath(source, name);
        const std::string to = platform::joinPath(target, name);
        if (Status copied = platform::copyFile(from, to); !copied) {
            return copied;
        }
        auto original = platform::readFile(from);
        auto copy = platform::readFile(to);
        if (!original || !copy || *original != *copy) {
            return fail("Could not keep the save " + name + " in " + target +
                        ": the copy does not read back equal to it. It stays in " + source + ".");
        }
        if (Status deleted = platform::deleteFile(from); !deleted) {
            return deleted;
        }
    }
    return {};
}

// Copies every file of `source` into `target`, replacing files of the same names.
Status copyFiles(const std::string& source, const std::string& target) {
    for (const std::string& name : platform::listFiles(source, "*.*")) {
        if (Status copied = platform::copyFile(platform::joinPath(source, name),
                                               platform::joinPath(target, name));
            !copied) {
            return copied;
        }
    }
    return {};
}

}  // namespace

std::string campaignSaveFolderName(std::string_view campaignName) {
    return "C" + std::string(campaignName.empty() ? campaignName : campaignName.substr(1));
}

Status swapCampaignSaves(std::string_view eawDir, std::string_view zekDir, std::string_view from,
                         std::string_view to, const SaveStep& step) {
    return finishCampaignSaves(eawDir, zekDir, from, to, kSavesBegun, step);
}

Status finishCampaignSaves(std::string_view eawDir, std::string_view zekDir, std::string_view from,
                           std::string_view to, int reached, const SaveStep& step) {
    const auto mark = [&](int next) {
        if (step) {
            step(next);
        }
    };
    const std::string savedata = platform::joinPath(eawDir, "Savedata");
    const std::string ownSaves = platform::joinPath(eawDir, kDefaultSaveFolder);
    const std::string leaving =
        from.empty() ? ownSaves : platform::joinPath(zekDir, campaignSaveFolderName(from));
    if (Status made = platform::createFolder(savedata); !made) {
        return made;
    }
    if (reached <= kSavesLeaving) {
        mark(kSavesLeaving);
        if (Status out = moveFilesVerified(savedata, leaving); !out) {
            return out;
        }
    }
    mark(kSavesComing);
    if (to.empty()) {
        // The player's own saves come home; `SD Default` stays, empty.
        if (Status home = moveFilesVerified(ownSaves, savedata); !home) {
            return home;
        }
    } else {
        const std::string coming = platform::joinPath(zekDir, campaignSaveFolderName(to));
        if (Status made = platform::createFolder(coming); !made) {
            return made;
        }
        if (Status in = copyFiles(coming, savedata); !in) {
            return in;
        }
    }
    mark(kSavesIn);
    return {};
}

}  // namespace zek::campaign
