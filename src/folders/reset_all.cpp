// "Reset All" in its three forms of the grid editions, and the save
// companions of the first grid edition's mission folders. The reset keeps its sequence, the
// folder grid, the loaded-state file and the game folder's files; at each of its stages the
// other subsystems reset their own controls (core/reset_event.h).

#include <string>

#include "core/interface_level.h"
#include "core/program.h"
#include "folders/campaign_change.h"
#include "folders/clean_up.h"
#include "folders/folder_grid.h"
#include "folders/folder_work.h"

#include "folders/loaded_state.h"
#include "folders/scripts_page.h"
#include "gamedata/key_control_byte.h"
#include "platform/files/file_ops.h"
#include "platform/files/keep_both.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/work_record.h"

namespace zek::folders {

namespace {

// The clean-up of the editions of mid-2004, their own list of loose game files.
constexpr std::string_view kOwnPatterns =
    "*.wsd;*.raw;*.flt;*.adp;*.bgm;*.pal;*.ico;*.fsp;*.fnt;*.bat;*.hm;*.jpg;*.pcx;*.txt;mypic;"
    "planepic;skinpic;*.mnu;*.dat;*.mpc;*.wsp;*.pic;*.spt;*.str;*.ter;*.tm;*.tpc;*.flt;*.3dz;"
    "*.snd;*.bil;*.bin;*.cpt;*.mpc";
constexpr std::string_view kOwnKept[] = {"DSG.ICO", "EXTRA.SPT", "CHATLINE.TXT"};

}  // namespace

// Policy: a reset keeps a record from before its first change until its last, so that the
// next start loads again what the loaded list still names or finishes it (folder_work.h).
// The reset of 03 unloads through the toggle, whose unloads keep their own records.
void FolderGrid::ResetAll() {
    const Edition& edition = program().edition();
    switch (edition.resetForm()) {
        case ResetForm::EarlyScreen:
            return;
        case ResetForm::Toggles03:
            resetCompletely();
            return;
        case ResetForm::MarksAndPattern:
        case ResetForm::ResetAll:
            break;
    }
    const bool restoresExe = edition.resetForm() == ResetForm::ResetAll &&
                             edition.resetRestoresExe() && !edition.restoreIniAlsoRestoresExe();
    if (auto begun =
            platform::beginWork(zekDir(), resetRecord(restoresExe, letters_.lowerMToSavedata),
                                platform::kFolderWorkRecordName);
        !begun) {
        program().warn(begun.error().describe());
    }
    if (edition.resetForm() == ResetForm::MarksAndPattern) {
        resetMarksAndPattern();
    } else {
        resetAllNewest();
    }
    (void)platform::endWork(zekDir(), platform::kFolderWorkRecordName);
}

void FolderGrid::announceReset(core::ResetStage stage) {
    window_.Resetting.announce(program().edition().resetForm(), stage);
}

ScriptsPage* FolderGrid::scriptsPage() const {
    return window_.page<ScriptsPage>();
}

// The loaded list of the scripts page goes empty; it is shown again by the next write.
void FolderGrid::clearLoadedListCaption() {
    if (ScriptsPage* scripts = scriptsPage()) {
        scripts->Label8.setCaption("");
    }
}

void FolderGrid::clearLoadedListBox() {
    if (ScriptsPage* scripts = scriptsPage()) {
        scripts->Text2.setText("");
    }
}

void FolderGrid::writeResetFile() {
    const auto* level = window_.port<core::InterfaceLevel>();
    const bool experts = level != nullptr && level->expertsInterface();
    const LoadedFileOptions options = LoadedFileOptions::of(program().edition());
    if (auto written = writeLoadedFile(zekDir(), resetFileBytes(experts, options)); !written) {
        program().warn(written.error().describe());
    }
}

// The key-control byte of flt.cdf goes back to 0; a game folder without flt.cdf gets none.
void FolderGrid::clearKeyControlByte() {
    const auto failures =
        gamedata::writeKeyControlByte(eawDir(), 0, gamedata::KeyControlFiles::FltCdfOnly);
    if (!failures.empty()) {
        program().warn(gamedata::describeFailures(failures));
    }
}

// The online codes go back to zero and the Magic Number box empties; between the boxes and
// the role names, the other subsystems clear what the codes had set.
void FolderGrid::resetOnlineFields() {
    ScriptsPage* scripts = scriptsPage();
    if (scripts != nullptr && scripts->hostGup) {
        scripts->hostGup->Text5.setText("0000");
    }
    if (scripts != nullptr && scripts->missionMaker) {
        scripts->missionMaker->Text4.setText("00000000");
    }
    if (scripts != nullptr && scripts->magicNumber) {
        scripts->magicNumber->Text8.setText("");
    }
    announceReset(core::ResetStage::OnlineCodesCleared);
    if (scripts != nullptr && scripts->missionMaker) {
        for (int i = 0; i < 4; ++i) {
            if (scripts->missionMaker->Label28.has(i)) {
                scripts->missionMaker->Label28[i].setCaption("PlaneName");
            }
        }
    }
}

// The newest reset: the marks are cleared, the loose game files deleted and the pristine
// program put back; files of loaded folders that no loose-file pattern matches stay.
void FolderGrid::resetAllNewest() {
    const Edition& edition = program().edition();
    clearLoadedListCaption();
    const std::string caption = window_.caption();
    window_.FormReady = true;
    announceReset(core::ResetStage::Begun);
    window_.setCaption("Please wait... cleaning up");
    window_.refresh();
    announceReset(core::ResetStage::CleaningUp);

    platform::Grid& grid = page.Unigrid;
    grid.setCol(1);
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setCellBackColor(r, 1, program().state().DefaultCellColour);
        if (!rows_.loaded(r)) {
            continue;
        }
        const std::string name = rows_.name(r);
        if (edition.resetReturnsCareerSavesToC() &&
            (name.starts_with("C-") || name.starts_with("C "))) {
            if (auto moved = returnCareerSaves(eawDir(), rows_.path(r)); !moved) {
                program().report(moved.error().withConsequence(
                    "\r\nThe career saves left stay in the game's Savedata folder."));
            }
        }
        if (edition.resetRenamesSaveFolders() && name.starts_with("Q") &&
            beginCampaignChange(name, "")) {
            // Recorded until the loaded list is rewritten, as a change of campaign folder.
            platform::Status swapped;
            window_.SwapSetSaves(name, "", swapped);
            if (!swapped) {
                program().warn(swapped.error().describe());
            }
            markCampaignChange(true, kFilesMoving);
        }
        rows_.clearMark(r);
    }
    announceReset(core::ResetStage::FoldersUnloaded);
    announceReset(core::ResetStage::UnloadingSkins);
    window_.CleanUp();

    clearLoadedListCaption();
    writeResetFile();
    endCampaignChange();
    window_.RestoreOriginalIni();
    window_.setCaption(caption);
    announceReset(core::ResetStage::IniRestored);
    clearKeyControlByte();
    clearLoadedListBox();
    announceReset(core::ResetStage::StateCleared);
    window_.FormReady = true;
    announceReset(core::ResetStage::Ready);
    resetOnlineFields();
    window_.FillMisnPlaneList();

    bool restored = false;
    if (edition.resetRestoresExe() && !edition.restoreIniAlsoRestoresExe()) {
        if (auto copied = restorePristineExe(pristineExe(), eawDir()); !copied) {
            program().report(
                copied.error().withConsequence("\r\nThe game's eaw.exe was left as it is."));
        } else {
            restored = true;
        }
    }
    if (edition.resetForgetsLdr() || (restored && edition.exeRestoreForgetsLdr())) {
        window_.ForgetAppliedLdrs();
    }
}

// The reset of the first grid edition: every loaded folder and skin is unloaded through its
// own toggle, so their files go by name before the pattern takes what is left.
void FolderGrid::resetCompletely() {
    clearLoadedListCaption();
    const std::string caption = window_.caption();
    window_.FormReady = true;
    announceReset(core::ResetStage::Begun);
    window_.setCaption("Please wait... cleaning up");
    window_.refresh();
    announceReset(core::ResetStage::CleaningUp);

    platform::Grid& grid = page.Unigrid;
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setRow(r);
        if (rows_.loaded(r)) {
            ToggleAddonFolder();
            rows_.clearMark(r);
        }
    }
    announceReset(core::ResetStage::FoldersUnloaded);
    announceReset(core::ResetStage::UnloadingSkins);
    const auto failures = CleanUp(eawDir(), earlyLooseFileRule());
    if (!failures.empty()) {
        program().warn(describeCleanUpFailures(failures));
    }
    finishEarlyReset(caption);
}

// The last steps both early resets share: the loaded list and the state file emptied, the
// original eaw.ini back, the cheatcheck off, the key-control byte cleared.
void FolderGrid::finishEarlyReset(const std::string& caption) {
    clearLoadedListCaption();
    writeResetFile();
    window_.RestoreOriginalIni();
    window_.setCaption(caption);
    announceReset(core::ResetStage::IniRestored);
    window_.setCaption(caption);
    clearKeyControlByte();
    clearLoadedListBox();
    announceReset(core::ResetStage::StateCleared);
    window_.FormReady = true;
}

// The reset of the editions of 2004 and early 2005: the marks are cleared, skins unloaded by
// their toggle and the loose files deleted by pattern.
void FolderGrid::resetMarksAndPattern() {
    const Edition& edition = program().edition();
    clearLoadedListCaption();
    const std::string caption = window_.caption();
    window_.FormReady = true;
    announceReset(core::ResetStage::Begun);
    window_.setCaption("Please wait... cleaning up");
    window_.refresh();
    announceReset(core::ResetStage::CleaningUp);

    platform::Grid& grid = page.Unigrid;
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setRow(r);
        grid.setCellBackColor(r, 1, program().state().DefaultCellColour);
        const std::string name = rows_.name(r);
        if (rows_.loaded(r) && name.starts_with("Q") && edition.resetCopiesSaveDataToCampaign()) {
            // The campaign's saves go home to its "C" folder with the player's own back in
            // Savedata, through the same swap as an unloading click.
            if (!beginCampaignChange(name, "")) {
                continue;
            }
            platform::Status swapped;
            window_.SwapSetSaves(name, "", swapped);
            if (!swapped) {
                program().warn(swapped.error().describe());
            }
            markCampaignChange(true, kFilesMoving);
            WriteFoldersLoaded();
        }
        rows_.clearMark(r);
    }
    announceReset(core::ResetStage::FoldersUnloaded);
    announceReset(core::ResetStage::UnloadingSkins);
    if (edition.resetUsesOwnPattern()) {
        static const LooseFileRule own{kOwnPatterns, kOwnKept};
        const auto failures = CleanUp(eawDir(), own);
        if (!failures.empty()) {
            program().warn(describeCleanUpFailures(failures));
        }
    } else {
        window_.CleanUp();
    }
    finishEarlyReset(caption);
    endCampaignChange();
    announceReset(core::ResetStage::Ready);
}

}  // namespace zek::folders
