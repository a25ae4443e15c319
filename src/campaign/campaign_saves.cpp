#include "campaign/campaign_saves.h"

#include <vector>

#include "campaign/set_save_folders.h"
#include "platform/files/file_ops.h"
#include "platform/files/keep_both.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::campaign {

namespace {

using platform::fail;
using platform::Status;

// What a save does about a file of its name in the folder it goes to.
enum class SameName {
    Replace,   ///< the campaign's save folder: an earlier copy of the same save, replaced
    KeepBoth,  ///< the player's own saves: another save, kept beside it (keep_both.h)
};

// Copies every file of `source` into `target` (made when missing), reads each copy back and
// only then deletes the original. A file of the same name in `target` is replaced or kept
// beside it, as `sameName` says.
Status moveFilesVerified(const std::string& source, const std::string& target, SameName sameName,
                         std::vector<platform::KeptBoth>& kept) {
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
        if (sameName == SameName::KeepBoth) {
            if (Status moved = platform::moveKeepingBoth(source, target, name, kept); !moved) {
                return moved;
            }
            continue;
        }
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
                         std::string_view to, const SaveStep& step,
                         std::vector<platform::KeptBoth>* kept) {
    return finishCampaignSaves(eawDir, zekDir, from, to, kSavesBegun, step, kept);
}

Status finishCampaignSaves(std::string_view eawDir, std::string_view zekDir, std::string_view from,
                           std::string_view to, int reached, const SaveStep& step,
                           std::vector<platform::KeptBoth>* kept) {
    std::vector<platform::KeptBoth> ignored;
    std::vector<platform::KeptBoth>& keptBoth = kept != nullptr ? *kept : ignored;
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
        // Policy: the campaign's save folder holds earlier copies of the saves in Savedata,
        // which they replace; `SD Default` holds none of them, so whatever is there stays.
        if (Status out = moveFilesVerified(
                savedata, leaving, from.empty() ? SameName::KeepBoth : SameName::Replace, keptBoth);
            !out) {
            return out;
        }
    }
    mark(kSavesComing);
    if (to.empty()) {
        // The player's own saves come home; `SD Default` stays, empty.
        if (Status home = moveFilesVerified(ownSaves, savedata, SameName::KeepBoth, keptBoth);
            !home) {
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
