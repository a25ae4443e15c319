#include "folders/addon_switch.h"

#include <algorithm>
#include <optional>

#include "core/aircraft_rows.h"
#include "core/program.h"
#include "folders/campaign_change.h"
#include "folders/folder_work.h"
#include "platform/files/file_ops.h"
#include "platform/files/keep_both.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::folders {

AddonSwitch::AddonSwitch(core::MainWindow& window, core::FolderRows& rows)
    : window_(window),
      rows_(rows),
      letters_(CodeLetterOptions::of(window.program().edition())),
      moves_(MoveOptions::of(window.program().edition())) {}

std::string AddonSwitch::eawDir() const {
    return window_.program().state().EAWDir;
}

std::string AddonSwitch::zekDir() const {
    return window_.program().state().ZEKDir;
}

std::string AddonSwitch::pristineExe() const {
    return platform::joinPath(zekDir(), "eaw.exe");
}

void AddonSwitch::showProgress(const MoveProgress& progress, std::string_view folderName) {
    window_.setCaption(progress.step == MoveProgress::Step::Copying
                           ? copyingCaption(folderName, progress.name)
                           : deletingCaption(progress.name));
    window_.refresh();
}

// Policy: a load happens whole or not at all (the mover takes back what it had copied), and
// the player hears why.
bool AddonSwitch::moveIn(const std::string& folder, bool toSavedata) {
    core::Program& program = window_.program();
    const Edition& edition = program.edition();
    if (folder == eawDir() || (edition.moveInTestsFormReady() && !window_.FormReady)) {
        return true;
    }
    const std::string caption = window_.caption();
    const std::string folderName =
        edition.hasCopyCaptionName() ? platform::fileNamePart(folder) : std::string();
    const MoveReport report = folders::MoveIn(
        {folder, eawDir(), pristineExe(), toSavedata, recordsFiles_ ? zekDir() : std::string()},
        moves_, [&](const MoveProgress& step) { showProgress(step, folderName); });
    window_.setCaption(caption);
    if (!report.ok()) {
        program.report(*report.error);
        return false;
    }
    if (!report.ldrFiles.empty() && edition.moveInRecordsLdr()) {
        window_.LdrFilesApplied(report.ldrFiles);
    }
    return true;
}

// Policy: an unload that stops leaves the folder loaded; unloading it again finishes the work.
bool AddonSwitch::moveOut(const std::string& folder, bool toSavedata) {
    core::Program& program = window_.program();
    if (folder == eawDir()) {
        return true;
    }
    const std::string caption = window_.caption();
    const MoveReport report = folders::MoveOut(
        {folder, eawDir(), pristineExe(), toSavedata, recordsFiles_ ? zekDir() : std::string()},
        moves_, [&](const MoveProgress& step) { showProgress(step, ""); });
    window_.setCaption(caption);
    if (!report.ldrFiles.empty() && program.edition().moveOutUnrecordsLdr()) {
        window_.LdrFilesRemoved(report.ldrFiles);
    }
    if (!report.ok()) {
        program.report(*report.error);
        return false;
    }
    return true;
}

bool AddonSwitch::goesToSavedata(std::string_view folder) const {
    return letters_.lowerMToSavedata && platform::fileNamePart(folder).starts_with('m');
}

bool AddonSwitch::unload(std::string_view path, bool toSavedata) {
    const int row = rows_.rowOf(path);
    if (row < 1) {
        return true;
    }
    rows_.setLoaded(row, false);
    if (!moveOut(rows_.path(row), toSavedata)) {
        rows_.setLoaded(row, true);
        return false;
    }
    return true;
}

void AddonSwitch::endFolderChange() {
    if (recordsFiles_) {
        finishFolderChange(zekDir(), eawDir(), moves_);
    }
}

void AddonSwitch::settle() {
    window_.WriteFoldersLoaded();
    endFolderChange();
    endCampaignChange();
}

void AddonSwitch::clearAircraft() {
    if (auto* aircraft = window_.port<core::AircraftRows>()) {
        aircraft->clear();
    }
}

void AddonSwitch::afterLoadOfAircraft(int row, int columns) {
    const std::string path = rows_.path(row);
    std::vector<std::string> subfolders = platform::listFolders(path);
    if (window_.program().edition().fFolderNeedsPSubfolder()) {
        // These editions offer alternative aircraft only through "P-" subfolders.
        std::erase_if(subfolders, [](const std::string& folder) {
            return !platform::fileNamePart(folder).starts_with("P-");
        });
    }
    hasAircraftFolders_ = !subfolders.empty();
    if (auto* aircraft = window_.port<core::AircraftRows>()) {
        aircraft->setColumns(columns);
    }
    if (hasAircraftFolders_) {
        window_.GridSet(path);
    }
    window_.WriteFoldersLoaded();
    window_.inisave();
    window_.SeeFrames(hasAircraftFolders_);
    if (hasAircraftFolders_) {
        window_.RefreshPlaneSetGrid();  // the plane-set list offers the new set's aircraft
    }
}

AddonSwitch::Outcome AddonSwitch::toggle(std::string_view path) {
    return toggleRow(rows_.rowOf(path));
}

// Policy: while the window starts up (FormReady false) the files of the last run are still
// in the game folder, so a toggle only marks rows: no file is copied or deleted, not even
// those of a row the replayed one replaces. A move that fails stops the toggle with the
// player told; the rows keep the marks that say what the game folder holds.
std::vector<int> AddonSwitch::loadedRowsOf(char letter) const {
    if (loadedIndex_ != nullptr) {
        return loadedIndex_->rowsOf(letter);
    }
    std::vector<int> rows;
    for (const int r : rows_.loadedRows()) {
        if (const std::string name = rows_.name(r); !name.empty() && name[0] == letter) {
            rows.push_back(r);
        }
    }
    return rows;
}

AddonSwitch::Outcome AddonSwitch::toggleRow(int r) {
    if (r < 1 || r > rows_.count()) {
        return Outcome::Nothing;
    }
    const std::string name = rows_.name(r);
    if (name.empty()) {
        return Outcome::Nothing;
    }
    const bool moving = window_.FormReady;
    // The moves of this toggle keep the record of their files until the loaded list is
    // written (endFolderChange).
    recordsFiles_ = moving;
    const struct StopRecording {
        bool& flag;
        ~StopRecording() { flag = false; }
    } stopRecording{recordsFiles_};

    // The rules look only at the clicked row and, when it is not loaded and its letter loads
    // alone, at the loaded rows of its letter: those rows, in list order, are all they get.
    lastReplaced_ = 0;
    const bool clickedLoaded = rows_.loaded(r);
    std::vector<int> considered;
    if (const std::optional<char> letter = codeLetter(name);
        !clickedLoaded && letter && !isMultiSelect(*letter, letters_)) {
        considered = loadedRowsOf(*letter);
    }
    const auto clickedAt =
        considered.insert(std::lower_bound(considered.begin(), considered.end(), r), r);
    std::vector<FolderRow> rows;
    rows.reserve(considered.size());
    for (const int i : considered) {
        rows.push_back({i == r ? name : rows_.name(i), i == r ? clickedLoaded : true});
    }
    const ToggleDecision decision =
        decideToggle(rows, static_cast<std::size_t>(clickedAt - considered.begin()), letters_);

    if (decision.action == ToggleDecision::Action::Unload) {
        if (!moving) {
            rows_.setLoaded(r, false);
            if (decision.flightModels || decision.campaignAircraft) {
                clearAircraft();
                window_.SeeFrames(false);
            }
            return Outcome::Unloaded;
        }
        // Policy: the saves change first; when they cannot, the folder stays loaded with
        // them, and when its files cannot go, its saves come back.
        const bool campaign = decision.swapsSaveFolders || decision.campaignFolder;
        if (campaign && (!beginCampaignChange(name, "") || !swapCampaignSaves(name, "", name))) {
            endCampaignChange();
            return Outcome::Refused;
        }
        markCampaignChange(campaign, kFilesMoving);
        if (!unload(rows_.path(r), decision.toSavedata)) {
            if (campaign) {
                swapCampaignSaves("", name, name);
            }
            settle();
            return Outcome::Refused;
        }
        if (decision.saveCompanion) {
            swapSaveCompanions(name, "");
        }
        if (decision.restorePristineExe) {
            restoreExe();
        }
        // The first grid edition also hides the aircraft after a mission folder goes.
        // So does May 2005's after a campaign folder goes, an F set loaded or not.
        if (decision.flightModels || decision.saveCompanion || decision.campaignAircraft) {
            clearAircraft();
            window_.SeeFrames(false);
        }
        settle();
        if (decision.rebuildIni) {
            window_.inisave();
        }
        return Outcome::Unloaded;
    }

    // Load: the loaded row of the letter gives way first. A campaign folder's saves are
    // switched before any file moves: when they cannot be, nothing is loaded or unloaded.
    const int replaced = decision.replaced ? considered[*decision.replaced] : 0;
    lastReplaced_ = replaced;
    const std::string replacedName = replaced > 0 ? rows_.name(replaced) : "";
    const bool campaign = moving && (decision.swapsSaveFolders || decision.campaignFolder);
    if (campaign && (!beginCampaignChange(replacedName, name) ||
                     !swapCampaignSaves(replacedName, name, replacedName))) {
        endCampaignChange();
        return Outcome::Refused;
    }
    markCampaignChange(campaign, kFilesMoving);
    if (replaced > 0) {
        if (decision.flightModels && moving) {
            window_.SeeFrames(false);
        }
        if (moving && !moveOut(rows_.path(replaced), decision.toSavedata)) {
            if (campaign) {
                swapCampaignSaves(name, replacedName, replacedName);
            }
            settle();
            return Outcome::Refused;
        }
        rows_.setLoaded(replaced, false);
    }
    if (moving && decision.saveCompanion) {
        swapSaveCompanions(replacedName, name);
    }

    if (!moveIn(rows_.path(r), decision.toSavedata)) {
        // The saves go back as if no folder of the letter were loaded.
        if (campaign) {
            swapCampaignSaves(name, "", "");
        }
        if (moving && decision.saveCompanion) {
            swapSaveCompanions(name, "");
        }
        settle();
        return Outcome::Refused;
    }
    rows_.setLoaded(r, true);
    settle();
    if (decision.rebuildIni) {
        window_.inisave();
    }
    if (decision.flightModels) {
        afterLoadOfAircraft(r, 5);
    } else if (decision.campaignAircraft) {
        // A campaign folder may bring alternative aircraft in "P-" subfolders of its own.
        afterLoadOfAircraft(r, 1);
    }
    return Outcome::Loaded;
}

// Switches the saves from campaign folder `from` to `to` ("" for the player's own). When they
// cannot be switched the player hears why, and which folder stays loaded (`staying`, "" for
// none).
bool AddonSwitch::swapCampaignSaves(const std::string& from, const std::string& to,
                                    const std::string& staying) {
    platform::Status swapped;
    window_.SwapSetSaves(from, to, swapped);
    if (swapped) {
        return true;
    }
    window_.program().report(swapped.error().withConsequence(
        staying.empty() ? "\r\nNo campaign folder is loaded."
                        : "\r\nThe campaign folder " + staying + " stays loaded."));
    return false;
}

// Policy: a campaign change is recorded before its first step and until the loaded list names
// its outcome, so that the next start can put right one a crash interrupted. Without the
// record the change does not begin.
bool AddonSwitch::beginCampaignChange(const std::string& from, const std::string& to) {
    if (auto begun = platform::beginWork(zekDir(), campaignChangeRecord(from, to)); !begun) {
        window_.program().report(
            begun.error().withConsequence("\r\nNo campaign folder was changed."));
        return false;
    }
    changeRecorded_ = true;
    return true;
}

void AddonSwitch::markCampaignChange(bool campaign, int step) {
    if (campaign && changeRecorded_) {
        (void)platform::markWorkStep(zekDir(), step);
    }
}

void AddonSwitch::endCampaignChange() {
    if (!changeRecorded_) {
        return;
    }
    changeRecorded_ = false;
    if (auto ended = platform::endWork(zekDir()); !ended) {
        window_.program().warn(ended.error().describe());
    }
}

bool AddonSwitch::restoreExe() {
    const Edition& edition = window_.program().edition();
    if (auto restored = restorePristineExe(pristineExe(), eawDir()); !restored) {
        window_.program().report(
            restored.error().withConsequence("\r\nThe game's eaw.exe was left as it is."));
        return false;
    }
    if (edition.eUnloadForgetsLdr() || edition.exeRestoreForgetsLdr()) {
        window_.ForgetAppliedLdrs();
    }
    return true;
}

// A mission folder "M-Battle" keeps its game saves in the ZEK folder's "C-Battle"; the
// player's own saves wait in "C-Default".
std::string AddonSwitch::companionOf(const std::string& name) const {
    return platform::joinPath(zekDir(), name.empty() ? "C-Default" : "C" + name.substr(1));
}

void AddonSwitch::moveSavedataToCompanion(const std::string& companion) {
    core::Program& program = window_.program();
    const std::string savedata = platform::joinPath(eawDir(), "Savedata");
    if (!platform::folderExists(companion)) {
        if (auto made = platform::createFolder(companion); !made) {
            program.report(
                made.error().withConsequence("\r\nThe game saves stay in the Savedata folder."));
            return;
        }
    }
    // Policy: a save never takes the place of another of its name in the companion; both are
    // kept (keep_both.h), and the player hears of it once.
    std::vector<platform::KeptBoth> kept;
    for (const std::string& file : platform::listFiles(savedata, "*")) {
        if (auto moved = platform::moveKeepingBoth(savedata, companion, file, kept); !moved) {
            std::string consequence = "\r\nThe saves left stay in the Savedata folder.";
            if (!kept.empty()) {
                consequence += "\r\n" + platform::describeKeptBoth(kept);
            }
            program.report(moved.error().withConsequence(consequence));
            return;
        }
    }
    if (!kept.empty()) {
        program.warn(platform::describeKeptBoth(kept));
    }
}

// Policy: the saves of the folder leaving go into its companion first; only when all of them
// are there do the saves of the folder coming take their place.
bool AddonSwitch::swapSaveCompanions(const std::string& leaving, const std::string& coming) {
    core::Program& program = window_.program();
    const std::string savedata = platform::joinPath(eawDir(), "Savedata");
    // A folder that cannot be made has been told to the player; the saves stay where they are.
    if (!program.EnsureFolder(savedata) && !platform::folderExists(savedata)) {
        return false;
    }
    const std::string from = companionOf(leaving);
    moveSavedataToCompanion(from);
    if (!platform::listFiles(savedata, "*").empty()) {
        return false;
    }
    const std::string to = companionOf(coming);
    for (const std::string& file : platform::listFiles(to, "*")) {
        if (auto moved = platform::moveFile(platform::joinPath(to, file),
                                            platform::joinPath(savedata, file));
            !moved) {
            program.warn(moved.error().describe());
            return false;
        }
    }
    return true;
}

}  // namespace zek::folders
