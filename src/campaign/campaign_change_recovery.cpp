/*
 * Brings the game folder and the saves back into agreement after a change of campaign folder was
 * cut short. The work record tells how far the change got, and from that or from the folders on
 * disk the code works out whose saves are in Savedata. The target is the campaign named in
 * FoldersLoaded.txt, not the one in the record. Files are moved first, then saves, and the record
 * is ended last. A failed move or switch returns early and leaves a record behind, so the next
 * start can go on from there.
 */
#include "campaign/campaign_change_recovery.h"

#include <optional>
#include <vector>

#include "campaign/campaign_saves.h"
#include "campaign/set_save_folders.h"
#include "folders/campaign_change.h"
#include "folders/file_mover.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/files/work_record.h"

namespace zek::campaign {

namespace {

// Raises only a plain a to z; empty text and other first characters pass unchanged.
std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// The campaign folder the loaded list names ("" for none).
std::string loadedCampaign(std::string_view zekDir) {
    // A list that cannot be read gives "" as well, which the caller treats as no campaign loaded.
    auto lines = platform::readLines(platform::joinPath(zekDir, "FoldersLoaded.txt"));
    if (!lines) {
        return {};
    }
    // The first line with a capital Q wins; later ones are not looked at.
    for (const std::string& line : *lines) {
        if (line.starts_with('Q')) {
            return line;
        }
    }
    return {};
}

// Where the saves of campaign `name` wait while it is not loaded ("" for the player's own).
bool homeExists(std::string_view eawDir, const std::string& name) {
    return platform::folderExists(platform::joinPath(
        eawDir, name.empty() ? std::string(kDefaultSaveFolder) : setSaveFolderName(name)));
}

platform::Status switchSaves(const Edition& edition, std::string_view eawDir,
                             std::string_view zekDir, const std::string& from,
                             const std::string& to, std::vector<platform::KeptBoth>& kept) {
    // Editions with save data folders swap them in one call and add nothing to `kept`. The others
    // go through swapCampaignSaves, which reports each step it reaches into the work record, so
    // that an interrupted switch can be picked up there. A mark that cannot be written does not
    // stop the switch.
    if (edition.hasSaveDataFolders()) {
        return swapSetSaveFolders(eawDir, from, to);
    }
    return swapCampaignSaves(
        eawDir, zekDir, from, to,
        [zekDir](int reached) { (void)platform::markWorkStep(zekDir, reached); }, &kept);
}

// The message, and the saves kept beside others on a line of their own.
std::string withKept(std::string message, const std::vector<platform::KeptBoth>& kept) {
    if (!kept.empty()) {
        message += "\r\n" + platform::describeKeptBoth(kept);
    }
    return message;
}

// Takes the files of `leaving` out of the game folder and puts those of `staying` in again.
std::optional<platform::Error> moveFilesBack(const Edition& edition, std::string_view eawDir,
                                             std::string_view zekDir, const std::string& leaving,
                                             const std::string& staying) {
    // Files go out before others come in, and a failure on the way out returns before MoveIn
    // starts. An empty name means no campaign on that side and skips its half, so going back to no
    // campaign only takes files out.
    const folders::MoveOptions options = folders::MoveOptions::of(edition);
    const std::string pristine = platform::joinPath(zekDir, "eaw.exe");
    if (!leaving.empty()) {
        const folders::MoveReport out = folders::MoveOut(
            {platform::joinPath(zekDir, leaving), std::string(eawDir), pristine, false}, options);
        if (!out.ok()) {
            return out.error;
        }
    }
    if (!staying.empty()) {
        const folders::MoveReport in = folders::MoveIn(
            {platform::joinPath(zekDir, staying), std::string(eawDir), pristine, false}, options);
        if (!in.ok()) {
            return in.error;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string recoverCampaignChange(const Edition& edition, std::string_view eawDir,
                                  std::string_view zekDir) {
    auto found = platform::readWork(zekDir);
    if (!found) {
        const std::string why = found.error().describe();
        (void)platform::endWork(zekDir);
        return why + "\r\nIt was removed; please check the game's saves by hand.";
    }
    // A record of another kind of work is left in place, as it is not this function's to end.
    if (!*found || (*found)->kind != folders::kCampaignChange) {
        return {};
    }
    const platform::WorkRecord record = **found;
    const std::string what = capitalised(record.what) + " was interrupted.";
    // A usable record holds exactly two values, the campaign left and the one wanted, and the
    // edition must have one of the two ways of keeping saves.
    if (record.values.size() != 2 ||
        (!edition.hasSaveDataFolders() && !edition.hasCampaignFolders())) {
        (void)platform::endWork(zekDir);
        return what + " Its record cannot be used; please check the game's saves by hand.";
    }
    const std::string& from = record.values[0];
    const std::string& to = record.values[1];

    // Where the saves are: a copy that was cut short is finished first (each of its steps
    // can run again); renames are whole, their own journal saw to that.
    std::string savesAt = from;
    // Filled by both the finishing of a copy and the switch back, so every message from here on,
    // failures included, can name the saves kept beside others.
    std::vector<platform::KeptBoth> kept;
    if (edition.hasSaveDataFolders()) {
        // The campaign whose saves are in Savedata has no waiting folder of its own. If the folder
        // of `to` is gone and that of `from` is there, the renaming was done; any other
        // combination counts as not switched.
        if (!homeExists(eawDir, to) && homeExists(eawDir, from)) {
            savesAt = to;
        }
    } else if (record.step >= folders::kSavesSwitched) {
        savesAt = to;
    } else if (record.step >= folders::kSavesLeaving) {
        // The copy is carried forward to `to` even when the loaded list still names `from`:
        // half-copied saves belong to neither side, while a finished switch can be reversed as a
        // whole below. Before kSavesLeaving nothing had moved, and savesAt stays at `from`.
        if (auto finished = finishCampaignSaves(
                eawDir, zekDir, from, to, record.step,
                [zekDir](int reached) { (void)platform::markWorkStep(zekDir, reached); }, &kept);
            !finished) {
            return withKept(
                what + " Its saves could not be put right yet: " + finished.error().describe() +
                    "\r\nThe selector tries again at its next start.",
                kept);
        }
        savesAt = to;
    }

    // The loaded list is written last, so it names what the game folder held before, or the
    // change complete.
    const std::string wanted = loadedCampaign(zekDir);
    // If the list already names `to`, the change was complete and its files stay. Otherwise some
    // may have moved, so those of `to` are taken out and those of `wanted` put in again.
    if (record.step >= folders::kFilesMoving && wanted != to) {
        if (auto failed = moveFilesBack(edition, eawDir, zekDir, to, wanted)) {
            return withKept(what +
                                " Its files could not all be put back yet: " + failed->describe() +
                                "\r\nThe selector tries again at its next start.",
                            kept);
        }
    }
    // For a change from QA to QB with the saves at QB and the list still naming QA, this switches
    // QB back to QA. A record of that reverse switch is begun first, so that a crash during it is
    // recovered in the new direction, not by the old record's names and step.
    if (savesAt != wanted) {
        (void)platform::beginWork(zekDir, folders::campaignChangeRecord(savesAt, wanted));
        if (auto switched = switchSaves(edition, eawDir, zekDir, savesAt, wanted, kept);
            !switched) {
            return withKept(
                what + " Its saves could not be put back yet: " + switched.error().describe() +
                    "\r\nThe selector tries again at its next start.",
                kept);
        }
    }
    // Ended only after files and saves agree. If it cannot be removed, the repair still stands and
    // the message says so.
    if (auto ended = platform::endWork(zekDir); !ended) {
        return withKept(
            what + " It was put right, but its record stays: " + ended.error().describe(), kept);
    }
    return withKept(
        what + (wanted.empty() ? " No campaign folder is loaded, and Savedata holds your own saves."
                               : " The campaign folder " + wanted +
                                     " is loaded, with its saves in "
                                     "Savedata."),
        kept);
}

}  // namespace zek::campaign
