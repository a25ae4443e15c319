// "Reset All" in its three forms of the grid editions, and the save
// companions of the first grid edition's mission folders.

#include <string>

#include "core/program.h"
#include "folders/campaign_change.h"
#include "folders/clean_up.h"
#include "folders/folder_grid.h"
#include "folders/folder_work.h"

#include "folders/loaded_state.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/work_record.h"

namespace zek::folders {

namespace {

constexpr std::uint64_t kKeyControlOffset = 0x9571;

// The clean-up of the editions of mid-2004, their own list of loose game files.
constexpr std::string_view kOwnPatterns =
    "*.wsd;*.raw;*.flt;*.adp;*.bgm;*.pal;*.ico;*.fsp;*.fnt;*.bat;*.hm;*.jpg;*.pcx;*.txt;mypic;"
    "planepic;skinpic;*.mnu;*.dat;*.mpc;*.wsp;*.pic;*.spt;*.str;*.ter;*.tm;*.tpc;*.flt;*.3dz;"
    "*.snd;*.bil;*.bin;*.cpt;*.mpc";
constexpr std::string_view kOwnKept[] = {"DSG.ICO", "EXTRA.SPT", "CHATLINE.TXT"};

bool isLoadedRow(const platform::Grid& grid, int r) {
    return grid.textMatrix(r, 2) == "S";
}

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

// The skin grid's slot filter goes back to "Selected" and filters again.
void FolderGrid::runSlotFilter() {
    auto* list1 = find<platform::ListBox>("List1");
    if (!program().edition().resetRunsSlotFilter() || list1 == nullptr || list1->listCount() < 2) {
        return;
    }
    if (list1->listIndex() != 1) {
        list1->setListIndex(1);
    } else if (list1->onClick) {
        list1->onClick();
    }
}

// The career panel's pilot, date and season of the picked save go empty: the saves changed.
void FolderGrid::clearCareerLabels() {
    for (std::string_view name : {"Label24", "CareerDate", "CareerSeason"}) {
        if (auto* label = find<platform::Label>(name)) {
            label->setCaption("");
        }
    }
}

// The plane-set table goes back to its headers and slots, and its list of flight-model
// folders is emptied: no set is loaded any more.
void FolderGrid::clearPlaneSetTable() {
    if (auto* sg = find<platform::Grid>("SG")) {
        sg->clear();
    }
    window_.RefreshPlaneSetGrid();
    if (auto* list12 = find<platform::Grid>("List12")) {
        list12->clear();
        list12->setRows(0);
    }
}

void FolderGrid::writeResetFile() {
    bool experts = false;
    if (auto* button = find<platform::OptionButton>("Option10(1)")) {
        experts = button->value();
    }
    const LoadedFileOptions options = LoadedFileOptions::of(program().edition());
    if (auto written = writeLoadedFile(zekDir(), resetFileBytes(experts, options)); !written) {
        program().warn(written.error().describe());
    }
}

// The key-control byte of flt.cdf goes back to 0; a game folder without flt.cdf gets none.
void FolderGrid::clearKeyControlByte() {
    const auto found = platform::listFiles(eawDir(), "flt.cdf");
    if (found.empty()) {
        return;
    }
    const std::string path = platform::joinPath(eawDir(), found.front());
    if (auto patched = platform::patchFile(path, kKeyControlOffset, std::string(1, '\0'));
        !patched) {
        program().warn(patched.error().describe());
    }
}

void FolderGrid::resetOnlineFields() {
    auto text = [&](std::string_view name, const std::string& value) {
        if (auto* box = find<platform::TextBox>(name)) {
            box->setText(value);
        }
    };
    auto caption = [&](std::string_view name, const std::string& value) {
        if (auto* label = find<platform::Label>(name)) {
            label->setCaption(value);
        }
    };
    text("Text5", "0000");
    text("Text4", "00000000");
    text("Text8", "");
    if (auto* autoSetUp = find<platform::CommandButton>("Command23")) {
        autoSetUp->setEnabled(false);
    }
    caption("Label38", "");
    for (int i = 0; i < 4; ++i) {
        caption("Label28(" + std::to_string(i) + ")", "PlaneName");
    }
}

// The newest reset: the marks are cleared, the loose game files deleted and the pristine
// program put back; files of loaded folders that no loose-file pattern matches stay.
void FolderGrid::resetAllNewest() {
    const Edition& edition = program().edition();
    if (auto* label8 = find<platform::Label>("Label8")) {
        label8->setCaption("");
    }
    const std::string caption = window_.caption();
    window_.FormReady = true;
    if (auto* kc = find<platform::Label>("Label40")) {
        kc->setCaption("00");
    }
    window_.setCaption("Please wait... cleaning up");
    window_.refresh();

    if (edition.resetEmptiesPlaneSetFile()) {
        if (auto emptied =
                platform::writeFileAtomically(platform::joinPath(zekDir(), "Planeset.txt"), "");
            !emptied) {
            program().warn(emptied.error().describe());
        }
    }
    if (edition.resetClearsPlaneSetGrid()) {
        clearPlaneSetTable();
    }

    platform::Grid& grid = page.Unigrid;
    grid.setCol(1);
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setCellBackColor(r, 1, program().state().DefaultCellColour);
        if (!isLoadedRow(grid, r)) {
            continue;
        }
        const std::string name = grid.textMatrix(r, 1);
        if (edition.resetReturnsCareerSavesToC() &&
            (name.starts_with("C-") || name.starts_with("C "))) {
            if (auto moved = returnCareerSaves(eawDir(), grid.textMatrix(r, 0)); !moved) {
                program().warn(moved.error().describe() +
                               "\r\nThe career saves left stay in the game's Savedata folder.");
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
        grid.setTextMatrix(r, 2, "");
    }
    if (edition.resetEmptiesCareerLabels()) {
        clearCareerLabels();
    }

    if (auto* sk1 = find<platform::Grid>("SK1"); sk1 != nullptr && sk1->rows() > 1) {
        sk1->setVisible(false);
        for (int r = 0; r < sk1->rows(); ++r) {
            if (sk1->cols() > 1 && sk1->textMatrix(r, 1) == "S") {
                sk1->setCellBackColor(r, 0, platform::rgb(255, 255, 255));
                sk1->setTextMatrix(r, 1, "");
            }
        }
        sk1->setVisible(true);
    }
    clearFlightModelGrid();
    window_.CleanUp();

    if (auto* label8 = find<platform::Label>("Label8")) {
        label8->setCaption("");
    }
    writeResetFile();
    endCampaignChange();
    window_.RestoreOriginalIni();
    window_.setCaption(caption);
    if (auto* cheatcheck = find<platform::CheckBox>("Check4")) {
        cheatcheck->setValue(0);
    }
    clearKeyControlByte();
    if (auto* text2 = find<platform::TextBox>("Text2")) {
        text2->setText("");
    }
    if (edition.writerFillsGupPanel()) {
        showInGupPanel("");
    }
    window_.FormReady = true;
    runSlotFilter();
    if (edition.resetHidesFmFrame()) {
        window_.SeeFrames(false);
    }
    resetOnlineFields();
    window_.FillMisnPlaneList();

    bool restored = false;
    if (edition.resetRestoresExe() && !edition.restoreIniAlsoRestoresExe()) {
        window_.CopySource = pristineExe();
        window_.CopyTarget = platform::joinPath(eawDir(), "eaw.exe");
        if (auto copied = restorePristineExe(pristineExe(), eawDir()); !copied) {
            program().warn(copied.error().describe() + "\r\nThe game's eaw.exe was left as it is.");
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
    if (auto* label8 = find<platform::Label>("Label8")) {
        label8->setCaption("");
    }
    const std::string caption = window_.caption();
    window_.FormReady = true;
    window_.setCaption("Please wait... cleaning up");
    window_.refresh();

    platform::Grid& grid = page.Unigrid;
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setRow(r);
        if (isLoadedRow(grid, r)) {
            ToggleAddonFolder();
            grid.setTextMatrix(r, 2, "");
        }
    }
    unloadSkinsOneByOne();
    clearFlightModelGrid();
    const auto failures = CleanUp(eawDir(), earlyLooseFileRule());
    if (!failures.empty()) {
        program().warn(describeCleanUpFailures(failures));
    }
    finishEarlyReset(caption);
}

// The early resets unload each loaded skin through the skin grid's own toggle, so its files
// go by name before the loose-file patterns catch what is left.
void FolderGrid::unloadSkinsOneByOne() {
    auto* sk1 = find<platform::Grid>("SK1");
    if (sk1 == nullptr || sk1->cols() < 2) {
        return;
    }
    for (int r = 1; r < sk1->rows(); ++r) {
        if (sk1->textMatrix(r, 1) == "S") {
            sk1->setRow(r);
            window_.ToggleSkinFolder(sk1->textMatrix(r, 0));
            sk1->setTextMatrix(r, 1, "");
        }
    }
}

// The last steps both early resets share: the loaded list and the state file emptied, the
// original eaw.ini back, the cheatcheck off, the key-control byte cleared.
void FolderGrid::finishEarlyReset(const std::string& caption) {
    if (auto* label8 = find<platform::Label>("Label8")) {
        label8->setCaption("");
    }
    writeResetFile();
    window_.RestoreOriginalIni();
    window_.setCaption(caption);
    if (auto* cheatcheck = find<platform::CheckBox>("Check4")) {
        cheatcheck->setValue(0);
    }
    window_.setCaption(caption);
    clearKeyControlByte();
    if (auto* text2 = find<platform::TextBox>("Text2")) {
        text2->setText("");
    }
    window_.FormReady = true;
}

// The reset of the editions of 2004 and early 2005: the marks are cleared, skins unloaded by
// their toggle and the loose files deleted by pattern.
void FolderGrid::resetMarksAndPattern() {
    const Edition& edition = program().edition();
    if (auto* label8 = find<platform::Label>("Label8")) {
        label8->setCaption("");
    }
    const std::string caption = window_.caption();
    window_.FormReady = true;
    window_.setCaption("Please wait... cleaning up");
    window_.refresh();

    platform::Grid& grid = page.Unigrid;
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setRow(r);
        grid.setCellBackColor(r, 1, program().state().DefaultCellColour);
        const std::string name = grid.textMatrix(r, 1);
        if (isLoadedRow(grid, r) && name.starts_with("Q") &&
            edition.resetCopiesSaveDataToCampaign()) {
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
        grid.setTextMatrix(r, 2, "");
    }
    if (edition.resetEmptiesCareerLabels()) {
        clearCareerLabels();
    }
    unloadSkinsOneByOne();
    clearFlightModelGrid();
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
    runSlotFilter();
    window_.SeeFrames(false);
}

}  // namespace zek::folders
