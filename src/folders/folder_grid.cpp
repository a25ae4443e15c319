#include "folders/folder_grid.h"

#include <algorithm>
#include <vector>

#include "core/program.h"
#include "folders/campaign_change.h"
#include "folders/folder_work.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"

namespace zek::folders {

namespace {

constexpr std::int64_t kLoadedColour = platform::rgb(192, 255, 192);
constexpr int kShownRow = 240;

bool beginsWith(const std::string& text, std::string_view head) {
    return text.compare(0, head.size(), head) == 0;
}

}  // namespace

FolderGrid::FolderGrid(core::MainWindow& window, WorldSettingsPage& worldSettings)
    : core::Behaviour(window),
      page(worldSettings),
      letters_(CodeLetterOptions::of(window.program().edition())),
      moves_(MoveOptions::of(window.program().edition())) {
    window.ToggleAddonFolder.set([this] { ToggleAddonFolder(); });
    // Other pages point the hidden file list File1 at a folder before they call MoveIn or
    // MoveOut; Udel works on the row last toggled.
    window.Udel.set([this] {
        if (ClickedRow > 0 && ClickedRow < page.Unigrid.rows()) {
            File1Path = page.Unigrid.textMatrix(ClickedRow, 0);
        }
        Udel();
        if (program().edition().moveOutForm() != MoveOutForm::Early) {
            WriteFoldersLoaded();
        }
    });
    window.MoveIn.set([this] {
        pointAtFile1();
        MoveIn();
    });
    window.MoveOut.set([this] {
        pointAtFile1();
        MoveOut();
        if (program().edition().moveOutForm() != MoveOutForm::Early) {
            WriteFoldersLoaded();
        }
    });
    window.WriteFoldersLoaded.set([this] { WriteFoldersLoaded(); });
    window.ResetAll.set([this] { ResetAll(); });

    page.Unigrid.onClick = [this] { ToggleAddonFolder(); };
    page.Unigrid.onKeyPress = [this](int& key) {
        if (key == 13) {
            ToggleAddonFolder();
        }
    };
    page.Unigrid.onMouseMove = [this] { PreviewAddonFolder(page.Unigrid.mouseRow()); };
    page.List3.onClick = [this] { FilterFolderGrid(); };
    page.List3.onMouseMove = [this] { ClearFolderPreview(); };
    page.LoadFrame.onMouseMove = [this] { ClearFolderPreview(); };
    if (auto* list10 = find<platform::ListBox>("List10")) {
        list10->onClick = [this] { ToggleFlightFolder(); };
    }
    if (auto* second = find<platform::CommandButton>("ResetCompletely2")) {
        second->onClick = [this] { ResetAll(); };
    }
}

std::string FolderGrid::eawDir() const {
    return program().state().EAWDir;
}

std::string FolderGrid::zekDir() const {
    return program().state().ZEKDir;
}

std::string FolderGrid::pristineExe() const {
    return platform::joinPath(zekDir(), "eaw.exe");
}

void FolderGrid::pointAtFile1() {
    if (auto* file1 = find<platform::FileListBox>("File1");
        file1 != nullptr && !file1->path().empty()) {
        File1Path = file1->path();
    }
}

std::vector<int> FolderGrid::loadedRowsOf(char letter) const {
    if (loadedIndex_ != nullptr) {
        return loadedIndex_->rowsOf(letter);
    }
    const platform::Grid& grid = page.Unigrid;
    std::vector<int> rows;
    for (const int r : grid.rowsWithText(2, "S", 1)) {
        if (const std::string& name = grid.textMatrix(r, 1); !name.empty() && name[0] == letter) {
            rows.push_back(r);
        }
    }
    return rows;
}

void FolderGrid::mark(int row, bool loaded) {
    platform::Grid& grid = page.Unigrid;
    grid.setTextMatrix(row, 2, loaded ? "S" : "");
    grid.setCellBackColor(row, 1, loaded ? kLoadedColour : program().state().DefaultCellColour);
}

void FolderGrid::showProgress(const MoveProgress& progress, std::string_view folderName) {
    window_.setCaption(progress.step == MoveProgress::Step::Copying
                           ? copyingCaption(folderName, progress.name)
                           : deletingCaption(progress.name));
    window_.refresh();
}

// Policy: a load happens whole or not at all (the mover takes back what it had copied), and
// the player hears why.
bool FolderGrid::MoveIn() {
    const Edition& edition = program().edition();
    if (File1Path == eawDir() || (edition.moveInTestsFormReady() && !window_.FormReady)) {
        return true;
    }
    const std::string caption = window_.caption();
    const std::string folderName =
        edition.hasCopyCaptionName() ? platform::fileNamePart(File1Path) : std::string();
    const MoveReport report = folders::MoveIn(
        {File1Path, eawDir(), pristineExe(), ToSavedata, recordsFiles_ ? zekDir() : std::string()},
        moves_, [&](const MoveProgress& step) { showProgress(step, folderName); });
    window_.setCaption(caption);
    if (!report.ok()) {
        program().report(*report.error);
        return false;
    }
    if (!report.ldrFiles.empty() && edition.moveInRecordsLdr()) {
        window_.LdrFilesApplied(report.ldrFiles);
    }
    return true;
}

// Policy: an unload that stops leaves the folder loaded; unloading it again finishes the work.
bool FolderGrid::MoveOut() {
    const Edition& edition = program().edition();
    if (File1Path == eawDir()) {
        return true;
    }
    const std::string caption = window_.caption();
    const MoveReport report = folders::MoveOut(
        {File1Path, eawDir(), pristineExe(), ToSavedata, recordsFiles_ ? zekDir() : std::string()},
        moves_, [&](const MoveProgress& step) { showProgress(step, ""); });
    window_.setCaption(caption);
    if (!report.ldrFiles.empty() && edition.moveOutUnrecordsLdr()) {
        window_.LdrFilesRemoved(report.ldrFiles);
    }
    if (!report.ok()) {
        program().report(*report.error);
        return false;
    }
    return true;
}

void FolderGrid::endFolderChange() {
    if (recordsFiles_) {
        finishFolderChange(zekDir(), eawDir(), moves_);
    }
}

bool FolderGrid::Udel() {
    platform::Grid& grid = page.Unigrid;
    const int row = ClickedRow;
    if (row < 1 || row >= grid.rows()) {
        return true;
    }
    mark(row, false);
    grid.setRow(row);
    grid.setCol(1);
    if (!MoveOut()) {
        mark(row, true);
        return false;
    }
    return true;
}

void FolderGrid::clearFlightModelGrid() {
    if (auto* g1 = find<platform::Grid>("G1")) {
        g1->clear();
        g1->setRows(1);
    }
}

void FolderGrid::afterLoadOfFlightModels(int row, int columns) {
    const std::string path = page.Unigrid.textMatrix(row, 0);
    std::vector<std::string> subfolders = platform::listFolders(path);
    if (program().edition().fFolderNeedsPSubfolder()) {
        // These editions offer alternative aircraft only through "P-" subfolders.
        std::erase_if(subfolders, [](const std::string& folder) {
            return !beginsWith(platform::fileNamePart(folder), "P-");
        });
    }
    HasAircraftFolders = !subfolders.empty();
    if (auto* g1 = find<platform::Grid>("G1")) {
        g1->setCols(columns);
    }
    if (HasAircraftFolders) {
        window_.GridSet(path);
    }
    WriteFoldersLoaded();
    window_.inisave();
    window_.SeeFrames(HasAircraftFolders);
    if (HasAircraftFolders) {
        window_.RefreshPlaneSetGrid();  // the plane-set list offers the new set's aircraft
    }
}

// Policy: while the window starts up (FormReady false) the files of the last run are still
// in the game folder, so a toggle only marks rows: no file is copied or deleted, not even
// those of a row the replayed one replaces. A move that fails stops the toggle with the
// player told; the rows keep the marks that say what the game folder holds.
void FolderGrid::ToggleAddonFolder() {
    platform::Grid& grid = page.Unigrid;
    const int r = grid.row();
    if (r < 1 || r >= grid.rows()) {
        return;
    }
    const std::string name = grid.textMatrix(r, 1);
    if (name.empty()) {
        return;
    }
    const bool moving = window_.FormReady;
    // The moves of this toggle keep the record of their files until the loaded list is
    // written (endFolderChange).
    recordsFiles_ = moving;
    const struct StopRecording {
        bool& flag;
        ~StopRecording() { flag = false; }
    } stopRecording{recordsFiles_};
    ClickedRow = r;
    File1Path = grid.textMatrix(r, 0);

    // The rules look only at the clicked row and, when it is not loaded and its letter loads
    // alone, at the loaded rows of its letter: those rows, in grid order, are all they get.
    const bool clickedLoaded = grid.textMatrix(r, 2) == "S";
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
        rows.push_back({grid.textMatrix(i, 1), i == r ? clickedLoaded : true});
    }
    const ToggleDecision decision =
        decideToggle(rows, static_cast<std::size_t>(clickedAt - considered.begin()), letters_);

    if (decision.action == ToggleDecision::Action::Unload) {
        ToSavedata = decision.toSavedata;
        if (!moving) {
            mark(r, false);
            if (decision.flightModels || decision.campaignAircraft) {
                clearFlightModelGrid();
                window_.SeeFrames(false);
            }
            return;
        }
        // Policy: the saves change first; when they cannot, the folder stays loaded with
        // them, and when its files cannot go, its saves come back.
        const bool campaign = decision.swapsSaveFolders || decision.campaignFolder;
        if (campaign && (!beginCampaignChange(name, "") || !swapCampaignSaves(name, "", name))) {
            endCampaignChange();
            return;
        }
        markCampaignChange(campaign, kFilesMoving);
        if (!Udel()) {
            if (campaign) {
                swapCampaignSaves("", name, name);
            }
            WriteFoldersLoaded();
            endFolderChange();
            endCampaignChange();
            return;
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
            clearFlightModelGrid();
            window_.SeeFrames(false);
        }
        WriteFoldersLoaded();
        endFolderChange();
        endCampaignChange();
        if (decision.rebuildIni) {
            window_.inisave();
        }
        return;
    }

    // Load: the loaded row of the letter gives way first. A campaign folder's saves are
    // switched before any file moves: when they cannot be, nothing is loaded or unloaded.
    ReplacedRow = decision.replaced ? considered[*decision.replaced] : 0;
    const std::string replacedName = ReplacedRow > 0 ? grid.textMatrix(ReplacedRow, 1) : "";
    const bool campaign = moving && (decision.swapsSaveFolders || decision.campaignFolder);
    if (campaign && (!beginCampaignChange(replacedName, name) ||
                     !swapCampaignSaves(replacedName, name, replacedName))) {
        endCampaignChange();
        return;
    }
    markCampaignChange(campaign, kFilesMoving);
    if (ReplacedRow > 0) {
        if (decision.flightModels && moving) {
            window_.SeeFrames(false);
        }
        if (moving) {
            ToSavedata = decision.toSavedata;
            File1Path = grid.textMatrix(ReplacedRow, 0);
            if (!MoveOut()) {
                if (campaign) {
                    swapCampaignSaves(name, replacedName, replacedName);
                }
                WriteFoldersLoaded();
                endFolderChange();
                endCampaignChange();
                return;
            }
        }
        mark(ReplacedRow, false);
    }
    if (moving && decision.saveCompanion) {
        swapSaveCompanions(replacedName, name);
    }

    File1Path = grid.textMatrix(r, 0);
    grid.setRow(r);
    ToSavedata = decision.toSavedata;
    if (!MoveIn()) {
        // The saves go back as if no folder of the letter were loaded.
        if (campaign) {
            swapCampaignSaves(name, "", "");
        }
        if (moving && decision.saveCompanion) {
            swapSaveCompanions(name, "");
        }
        WriteFoldersLoaded();
        endFolderChange();
        endCampaignChange();
        return;
    }
    mark(r, true);
    WriteFoldersLoaded();
    endFolderChange();
    endCampaignChange();
    if (decision.rebuildIni) {
        window_.inisave();
    }
    if (decision.flightModels) {
        afterLoadOfFlightModels(r, 5);
    } else if (decision.campaignAircraft) {
        // A campaign folder may bring alternative aircraft in "P-" subfolders of its own.
        afterLoadOfFlightModels(r, 1);
    }
}

// Switches the saves from campaign folder `from` to `to` ("" for the player's own). When they
// cannot be switched the player hears why, and which folder stays loaded (`staying`, "" for
// none).
bool FolderGrid::swapCampaignSaves(const std::string& from, const std::string& to,
                                   const std::string& staying) {
    platform::Status swapped;
    window_.SwapSetSaves(from, to, swapped);
    if (swapped) {
        return true;
    }
    program().report(swapped.error().withConsequence(
        staying.empty() ? "\r\nNo campaign folder is loaded."
                        : "\r\nThe campaign folder " + staying + " stays loaded."));
    return false;
}

// Policy: a campaign change is recorded before its first step and until the loaded list names
// its outcome, so that the next start can put right one a crash interrupted. Without the
// record the change does not begin.
bool FolderGrid::beginCampaignChange(const std::string& from, const std::string& to) {
    if (auto begun = platform::beginWork(zekDir(), campaignChangeRecord(from, to)); !begun) {
        program().report(begun.error().withConsequence("\r\nNo campaign folder was changed."));
        return false;
    }
    changeRecorded_ = true;
    return true;
}

void FolderGrid::markCampaignChange(bool campaign, int step) {
    if (campaign && changeRecorded_) {
        (void)platform::markWorkStep(zekDir(), step);
    }
}

void FolderGrid::endCampaignChange() {
    if (!changeRecorded_) {
        return;
    }
    changeRecorded_ = false;
    if (auto ended = platform::endWork(zekDir()); !ended) {
        program().warn(ended.error().describe());
    }
}

bool FolderGrid::restoreExe() {
    const Edition& edition = program().edition();
    if (auto restored = restorePristineExe(pristineExe(), eawDir()); !restored) {
        program().report(
            restored.error().withConsequence("\r\nThe game's eaw.exe was left as it is."));
        return false;
    }
    if (edition.eUnloadForgetsLdr() || edition.exeRestoreForgetsLdr()) {
        window_.ForgetAppliedLdrs();
    }
    return true;
}

void FolderGrid::FilterFolderGrid() {
    platform::Grid& grid = page.Unigrid;
    const int i = page.List3.listIndex();
    page.Label6.setCaption("");
    std::string letter;
    if (i > 1 && static_cast<std::size_t>(i - 2) < window_.CategoryLetters.size()) {
        letter = window_.CategoryLetters[static_cast<std::size_t>(i - 2)];
        page.Label6.setCaption(letter);
    }
    if (grid.rows() > 0 && grid.cols() > 1) {
        grid.setTextMatrix(0, 1, "All folders are available");
    }
    if (i == 0) {
        for (int r = 1; r < grid.rows(); ++r) {
            const std::string& name = grid.textMatrix(r, 1);
            const bool hidden =
                name == "Autoscripts" || name == "Skinfolder" || beginsWith(name, "C-");
            grid.setRowHeight(r, hidden ? 0 : kShownRow);
        }
    } else if (i == 1) {
        for (int r = 1; r < grid.rows(); ++r) {
            grid.setRowHeight(r, 0);
        }
        for (int r = 1; r < grid.rows(); ++r) {
            if (grid.textMatrix(r, 2) == "S") {
                grid.setRowHeight(r, kShownRow);
                grid.setRow(r);
                grid.setCol(1);
                grid.setCellBackColor(kLoadedColour);
            }
        }
    } else if (i > 1 && !letter.empty()) {
        for (int r = 1; r < grid.rows(); ++r) {
            const std::string& name = grid.textMatrix(r, 1);
            const bool inCategory =
                beginsWith(name, letter + "-") || beginsWith(name, letter + " ");
            grid.setRowHeight(r, inCategory ? kShownRow : 0);
        }
        grid.setTextMatrix(0, 1,
                           isMultiSelect(letter.front(), letters_)
                               ? "Multiple selections are allowed!"
                               : "Only one selection can be made!");
    }
}

void FolderGrid::PreviewAddonFolder(int row) {
    platform::Grid& grid = page.Unigrid;
    if (row == PreviewedRow || row < 0 || row >= grid.rows()) {
        return;
    }
    const std::string& background = program().state().BackgroundPicture;
    page.MyLabel.setCaption("");
    page.Text9.setText("");
    page.MyImage.setPicture(background);
    const std::string folder = grid.textMatrix(row, 0);
    if (!folder.empty() && platform::folderExists(folder)) {
        const auto contents = platform::listFiles(folder, "contents.txt");
        if (!contents.empty()) {
            if (auto text = platform::readFile(platform::joinPath(folder, contents.front()));
                text) {
                // Lines end in CR LF whichever line ends the file has.
                std::string shown;
                std::size_t start = 0;
                while (start < text->size()) {
                    std::size_t end = text->find('\n', start);
                    if (end == std::string::npos) {
                        end = text->size();
                    }
                    std::string line = text->substr(start, end - start);
                    if (!line.empty() && line.back() == '\r') {
                        line.pop_back();
                    }
                    shown += line + "\r\n";
                    start = end + 1;
                }
                page.MyLabel.setCaption(shown);
                page.Text9.setText(shown);
            }
        }
        const auto pictures = platform::listFiles(folder, "mypic;skinpic;*.jpg;*.bmp;*.gif");
        if (!pictures.empty()) {
            page.MyImage.setPicture(platform::joinPath(folder, pictures.front()));
        }
    }
    PreviewedRow = row;
}

void FolderGrid::ClearFolderPreview() {
    page.MyLabel.setCaption("");
    page.MyImage.setPicture(program().state().BackgroundPicture);
}

void FolderGrid::ToggleFlightFolder() {
    auto* list10 = find<platform::ListBox>("List10");
    if (!window_.FormReady || list10 == nullptr || list10->listIndex() < 0) {
        return;
    }
    const std::string chosen = list10->list(list10->listIndex());
    platform::Grid& grid = page.Unigrid;
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.textMatrix(r, 1) == chosen) {
            grid.setRow(r);
            grid.setCol(1);
            ToggleAddonFolder();
            return;
        }
    }
}

void replayLoadedState(core::MainWindow& window) {
    if (auto* grid = window.page<FolderGrid>()) {
        grid->ReplayLoadedState();
    }
}

}  // namespace zek::folders
