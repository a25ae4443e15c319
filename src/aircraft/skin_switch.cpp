/*
 * Copies skins into the game folder and deletes them from it, keeping the row marks, the loaded
 * list and a record of the running change in step. A change that goes ahead first writes the
 * record, then alters files and marks skin by skin, and ends in settle(), which writes the list
 * where needed and drops the record. `recorded_` carries from the start of a change to settle()
 * whether there is a record to drop. When a change was cut short, recoverSkinChange() reads the
 * record left behind and brings the files in line with the loaded list.
 */
#include "aircraft/skin_switch.h"

#include <cctype>

#include "aircraft/skin_folder.h"
#include "core/program.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::aircraft {

namespace {

using Mark = core::SkinRows::Mark;

std::string skinFolderIn(std::string_view zekDir, std::string_view name) {
    return platform::joinPath(platform::joinPath(zekDir, "Skinfolder"), name);
}

}  // namespace

SkinSwitch::SkinSwitch(core::MainWindow& window, core::SkinRows& rows)
    : window_(window), rows_(rows) {}

std::string SkinSwitch::folderOf(std::string_view name) const {
    return skinFolderIn(window_.program().state().ZEKDir, name);
}

// The skin's own folder tells which files to delete, so it must still exist. The row's mark is
// left to the caller, who changes it only on success. An unset `includeFlightFiles` counts as
// false.
platform::Status SkinSwitch::removeFiles(int row) {
    core::Program& program = window_.program();
    return removeSkinFiles(folderOf(rows_.name(row)), program.state().EAWDir,
                           program.edition().skinKeepList(),
                           includeFlightFiles && includeFlightFiles());
}

// `outcome` is joined on directly after a full stop, so a caller that passes one has to begin it
// with a space.
void SkinSwitch::tellStaysLoaded(const std::vector<std::string>& names,
                                 const platform::Error& error, std::string_view outcome) const {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    }
    window_.program().warn(
        (names.size() == 1 ? "The skin " + list + " stays" : "The skins " + list + " stay") +
        " loaded: not all of " + (names.size() == 1 ? "its" : "their") +
        " files could be deleted from the game folder." + std::string(outcome) + "\r\n" +
        error.describe());
}

// Skins of one kind cannot be loaded together: from skin model codes on, those of one model
// code (the skins without a code form one kind too); before, those whose names carry one slot.
bool SkinSwitch::sameKind(int row, int other) const {
    if (window_.program().edition().skinExclusion() == SkinExclusion::ModelCode) {
        return rows_.modelCode(row) == rows_.modelCode(other);
    }
    return skinSlotNumber(rows_.name(row)) == skinSlotNumber(rows_.name(other));
}

// Policy: the record is written before the first file changes; a change that cannot be recorded
// still runs (as the skins did before they kept one), since the loaded list it ends with is
// what a next start trusts.
void SkinSwitch::settle(bool writeList) {
    // `writeList` is false when no mark changed, so the list on disk is still right.
    if (writeList) {
        window_.WriteFoldersLoaded();
        if (recorded_) {
            platform::workStepBoundary();  // the list names the outcome; the record not yet
        }
    }
    if (!recorded_) {
        return;
    }
    recorded_ = false;
    // The step is marked before the record is removed. Should the record survive, recovery sees
    // that the list was already written and drops the record without touching a skin.
    const std::string& zekDir = window_.program().state().ZEKDir;
    (void)platform::markWorkStep(zekDir, kSkinListWritten, platform::kSkinWorkRecordName);
    (void)platform::endWork(zekDir, platform::kSkinWorkRecordName);
}

SkinSwitch::Outcome SkinSwitch::toggle(std::string_view name) {
    return toggleRow(rows_.rowOf(name));
}

SkinSwitch::Outcome SkinSwitch::toggleRow(int row) {
    // Row 0, which rowOf() gives for a name that is not listed, ends here.
    if (row < 1 || row > rows_.count()) {
        return Outcome::Nothing;
    }
    return rows_.loaded(row) ? unload(row) : load(row);
}

SkinSwitch::Outcome SkinSwitch::unload(int row) {
    core::Program& program = window_.program();
    const std::string name = rows_.name(row);
    if (!platform::folderExists(folderOf(name))) {
        // Without its folder nothing tells which files of the game folder are the skin's.
        program.warn("The folder of the skin \"" + name +
                     "\" is no longer in Skinfolder, so its files cannot be found in the game "
                     "folder; they stay there. The skin is no longer marked loaded.");
        rows_.setMark(row, Mark::Unloaded);
        // No file changes on this path, so the list is written directly, without a record or
        // settle().
        window_.WriteFoldersLoaded();
        return Outcome::Forgotten;
    }
    const bool flightFiles = includeFlightFiles && includeFlightFiles();
    recorded_ = static_cast<bool>(
        platform::beginWork(program.state().ZEKDir, skinChangeRecord(false, name, flightFiles, {}),
                            platform::kSkinWorkRecordName));
    if (auto removed = removeFiles(row); !removed) {
        tellStaysLoaded({name}, removed.error());
        // Nothing was marked: the list still names the skin, which unloading again finishes.
        settle(false);
        return Outcome::Refused;
    }
    // The mark changes only after the files are gone, and before settle() writes the list.
    rows_.setMark(row, Mark::Unloaded);
    settle();
    return Outcome::Unloaded;
}

SkinSwitch::Outcome SkinSwitch::load(int row) {
    core::Program& program = window_.program();
    const Edition& edition = program.edition();
    const std::string name = rows_.name(row);
    if (!platform::folderExists(folderOf(name))) {
        program.warn("The skin \"" + name +
                     "\" was not loaded: its folder is no longer in Skinfolder.");
        return Outcome::Refused;
    }
    const Mark pushedOutMark = edition.pushedOutSkinYellow() ? Mark::PushedOut : Mark::Unloaded;
    std::vector<int> pushedOut;
    std::vector<std::string> pushedOutNames;
    // The skins to push out are collected before a file is touched, because the record has to name
    // them all. If rows 1 and 4 are loaded with the same model code as row 6, loading row 6 pushes
    // out both.
    for (int r = 1; r <= rows_.count(); ++r) {
        if (r != row && rows_.loaded(r) && sameKind(row, r)) {
            pushedOut.push_back(r);
            pushedOutNames.push_back(rows_.name(r));
        }
    }
    recorded_ = static_cast<bool>(platform::beginWork(
        program.state().ZEKDir,
        skinChangeRecord(true, name, includeFlightFiles && includeFlightFiles(), pushedOutNames),
        platform::kSkinWorkRecordName));
    // The skins pushed out go first, so that where two skins share a file name the new
    // skin's file is the one left in the game folder.
    for (const int r : pushedOut) {
        if (auto removed = removeFiles(r); !removed) {
            tellStaysLoaded({rows_.name(r)}, removed.error());
            program.warn("The skin \"" + name +
                         "\" was not loaded: it would paint the same aircraft.");
            // Skins pushed out earlier in this loop are already gone and marked so, which is why
            // the list is written even though the load is refused.
            settle();
            return Outcome::Refused;
        }
        // Each row is marked as soon as its own files are gone, so a failure at a later skin
        // leaves the earlier marks right.
        rows_.setMark(r, pushedOutMark);
    }

    if (auto copied = copySkinIn(folderOf(name), program.state().EAWDir, edition.skinKeepList());
        !copied) {
        program.warn("The skin \"" + name + "\" was not loaded.\r\n" + copied.error().describe());
        // The skins pushed out are not brought back after a failed copy, so the list must be
        // written to show them as unloaded.
        settle();
        return Outcome::Refused;
    }
    rows_.setMark(row, Mark::Loaded);
    rememberLoaded(row);
    settle();
    return Outcome::Loaded;
}

// The first grid edition notes, per slot, the skin folder loaded last for it.
void SkinSwitch::rememberLoaded(int row) {
    core::Program& program = window_.program();
    if (!program.edition().writesSkinsLoadedFile()) {
        return;
    }
    const std::string name = rows_.name(row);
    const int slot = skinSlotNumber(name);
    // A slot number outside the array has no entry to fill; the skin is loaded all the same, just
    // not noted.
    if (slot < 0 || slot >= static_cast<int>(lastLoadedPerSlot_.size())) {
        return;
    }
    lastLoadedPerSlot_[static_cast<std::size_t>(slot)] = folderOf(name);
    const std::string path = platform::joinPath(program.state().ZEKDir, "SkinsLoaded.txt");
    // The whole file is written anew from the array, although only one slot changed. A failure is
    // reported but does not undo the load.
    if (auto written =
            platform::writeFileAtomically(path, skinsLoadedFileBytes(lastLoadedPerSlot_));
        !written) {
        program.report(written.error());
    }
}

// Carries on after a failure, so that one stuck file does not keep the other skins loaded. Only
// the first error is kept, and one already in `firstError` is not replaced. Neither the record nor
// the loaded list is written here; unloadEvery() adds both.
std::vector<std::string> SkinSwitch::unloadAll(std::optional<platform::Error>& firstError) {
    std::vector<std::string> stay;
    for (int r = 1; r <= rows_.count(); ++r) {
        if (!rows_.loaded(r)) {
            continue;
        }
        if (auto removed = removeFiles(r); !removed) {
            stay.push_back(rows_.name(r));
            if (!firstError) {
                firstError = removed.error();
            }
            continue;
        }
        rows_.setMark(r, Mark::Unloaded);
    }
    return stay;
}

std::vector<std::string> SkinSwitch::unloadEvery(std::optional<platform::Error>& firstError) {
    std::vector<std::string> names;
    for (int r = 1; r <= rows_.count(); ++r) {
        if (rows_.loaded(r)) {
            names.push_back(rows_.name(r));
        }
    }
    // With no skin loaded there is no file to delete and no record is needed; one without names
    // would also be too short for recoverSkinChange() to use. The list is still written by
    // settle().
    if (!names.empty()) {
        recorded_ = static_cast<bool>(platform::beginWork(
            window_.program().state().ZEKDir,
            everySkinUnloadRecord(names, includeFlightFiles && includeFlightFiles()),
            platform::kSkinWorkRecordName));
    }
    std::vector<std::string> stay = unloadAll(firstError);
    settle();
    return stay;
}

// --- The record and its recovery -------------------------------------------------------------

platform::WorkRecord skinChangeRecord(bool loading, const std::string& name,
                                      bool includeFlightFiles,
                                      const std::vector<std::string>& pushedOut) {
    // recoverSkinChange() reads these values by position: the direction, the flight-file flag, the
    // skin itself, then the skins pushed out. Loading "A" over "B" with flight files gives "load",
    // "1", "A", "B".
    std::vector<std::string> values = {loading ? "load" : "unload", includeFlightFiles ? "1" : "0",
                                       name};
    values.insert(values.end(), pushedOut.begin(), pushedOut.end());
    return {std::string(kSkinChange),
            std::string(loading ? "the load" : "the unload") + " of the skin " + name,
            std::move(values), 0};
}

platform::WorkRecord everySkinUnloadRecord(const std::vector<std::string>& names,
                                           bool includeFlightFiles) {
    // The layout is that of skinChangeRecord(), so recovery treats both alike; here each name from
    // the third value on is a skin to unload.
    std::vector<std::string> values = {"unload", includeFlightFiles ? "1" : "0"};
    values.insert(values.end(), names.begin(), names.end());
    return {std::string(kSkinChange), "the unload of every skin", std::move(values), 0};
}

// Returns the message for the player, empty when there is nothing to tell. `listed` answers
// whether the loaded list names a skin, and that answer alone decides how each skin of the record
// ends.
std::string recoverSkinChange(std::string_view zekDir, std::string_view eawDir, SkinKeepList keep,
                              const std::function<bool(std::string_view)>& listed) {
    auto found = platform::readWork(zekDir, platform::kSkinWorkRecordName);
    if (!found) {
        const std::string why = found.error().describe();
        (void)platform::endWork(zekDir, platform::kSkinWorkRecordName);
        return why + "\r\nIt was removed; please check the skins in the game folder by hand.";
    }
    // No record means that the last change ended properly or ran without one.
    if (!*found) {
        return {};
    }
    const platform::WorkRecord& record = **found;
    std::string what = record.what;
    if (!what.empty()) {
        // The text begins in lower case, as in "the load of the skin A", and opens a sentence
        // below. The cast to unsigned char is needed because toupper() is undefined for negative
        // values other than EOF.
        what.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(what.front())));
    }
    const std::vector<std::string>& values = record.values;
    // Three values are the least a change can have: direction, flag and one skin. This check also
    // guarantees that `skins` is not empty when its front is read at the end.
    const bool usable = record.kind == kSkinChange && values.size() >= 3 &&
                        (values[0] == "load" || values[0] == "unload");
    if (!usable) {
        (void)platform::endWork(zekDir, platform::kSkinWorkRecordName);
        return what +
               " was interrupted. Its record cannot be used; please check the skins in "
               "the game folder by hand.";
    }
    if (record.step >= kSkinListWritten) {
        // The loaded list names the outcome, and the files are as it says.
        (void)platform::endWork(zekDir, platform::kSkinWorkRecordName);
        return {};
    }
    // Each skin of the change ends as the loaded list says: the ones it does not name go out
    // first, so that the ones it names keep their own files where two share a name.
    const bool loading = values[0] == "load";
    const bool flightFiles = values[1] == "1";
    const std::vector<std::string> skins(values.begin() + 2, values.end());
    std::optional<platform::Error> failure;
    // A failure does not stop either loop; the first one is kept for the message and the remaining
    // skins are still put right.
    for (const std::string& name : skins) {
        if (listed(name)) {
            continue;
        }
        if (auto removed = removeSkinFiles(skinFolderIn(zekDir, name), eawDir, keep, flightFiles);
            !removed && !failure) {
            failure = removed.error();
        }
    }
    for (const std::string& name : skins) {
        const std::string folder = skinFolderIn(zekDir, name);
        if (!listed(name) || !platform::folderExists(folder)) {
            continue;  // a skin whose folder is gone cannot be copied in
        }
        if (auto copied = copySkinIn(folder, eawDir, keep); !copied && !failure) {
            failure = copied.error();
        }
    }
    // The record is left in place on this path, which is what lets the next start try again.
    if (failure) {
        return what + " was interrupted. The skins could not all be put right yet: " +
               failure->describe() + "\r\nThe selector tries again at its next start.";
    }
    // The first name is the skin the change was about. If a load of "A" over "B" stopped before
    // the list was written, the list still names "B": A's files were deleted, B's copied in again,
    // and the load counts as taken back. For an unload, a first skin no longer listed means
    // finished.
    const bool finished = listed(skins.front()) == loading;
    if (auto ended = platform::endWork(zekDir, platform::kSkinWorkRecordName); !ended) {
        return what +
               " was interrupted and put right, but its record stays: " + ended.error().describe();
    }
    return what + " was interrupted; it was " + (finished ? "finished." : "taken back.");
}

}  // namespace zek::aircraft
