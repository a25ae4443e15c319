#include "aircraft/skin_grid.h"

#include <optional>
#include <vector>

#include "aircraft/linked_skins.h"
#include "aircraft/skin_folder.h"
#include "core/program.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::aircraft {

namespace {

constexpr int kNameCol = 0;
constexpr int kMarkCol = 1;
constexpr int kCodeCol = 2;
constexpr int kDescriptionCol = 3;
constexpr const char* kLoaded = "S";

}  // namespace

SkinGrid::SkinGrid(core::MainWindow& window, SkinSelectionPage& page)
    : core::Behaviour(window), f(page) {
    const Edition& edition = program().edition();
    if (edition.skinGridForm() == SkinGridForm::TwoColumnsOnce) {
        f.SK1.setCols(2);
    }
    f.SK1.setBackColor(edition.skinGridYellowBackground()
                           ? kPushedOutColour
                           : platform::SystemColour::WindowBackground);
    f.Label39.setVisible(edition.hasClearAllSkins());
    f.Label30.setVisible(edition.hasSkinSets());
    if (edition.linkedSkinsLive() || edition.linkedSkinsHidden()) {
        linked_ = std::make_unique<LinkedSkins>(*this);
    }
    wire();
}

SkinGrid::~SkinGrid() = default;

void attachSkinGrid(core::MainWindow& window) {
    auto* page = window.page<SkinSelectionPage>();
    if (page != nullptr && window.page<SkinGrid>() == nullptr) {
        window.attach(std::make_unique<SkinGrid>(window, *page));
    }
}

void SkinGrid::wire() {
    window_.SkinRefresh.set([this] { SkinRefresh(); });
    window_.ToggleSkinFolder.set([this] { ToggleSkinFolder(); });
    window_.Skinkill.set([this] { Skinkill(); });

    f.SK1.onClick = [this] {
        if (linked_ && linked_->addsOnClick()) {
            linked_->addClickedSkin();
            return;
        }
        PreviewSkinFolder();
    };
    f.SK1.onDblClick = [this] { ToggleSkinFolder(); };
    if (program().edition().skinGridEnterAndHover()) {
        f.SK1.onKeyPress = [this](int& key) {
            if (key == 13) {
                ToggleSkinFolder();
            }
        };
    }
    f.skinname.onClick = [this] { ToggleSkinFolder(); };
    f.Image2.onClick = [this] {
        if (PictureSelectsSkin) {
            ToggleSkinFolder();
        }
    };
    f.Label39.onClick = [this] { ClearAllSkins(); };
    f.Command12.onClick = [this] { RenameSkinFolder(); };
    f.Label30.onClick = [this] { SaveSkinContents(); };
    if (f.skinSets) {
        f.skinSets->List8.onClick = [this] { SwitchSkinSet(); };
    }
}

std::string SkinGrid::skinFolder() const {
    return platform::joinPath(program().state().ZEKDir, "Skinfolder");
}

std::string SkinGrid::folderOf(int row) const {
    return platform::joinPath(skinFolder(), f.SK1.textMatrix(row, kNameCol));
}

bool SkinGrid::isSkinRow(int row) const {
    return row >= 1 && row < f.SK1.rows();
}

bool SkinGrid::includeFlightFiles() const {
    return program().edition().hasClearAllSkins() && f.Check5.ticked();
}

void SkinGrid::markRow(int row, bool loaded, std::int64_t colour) {
    f.SK1.setTextMatrix(row, kMarkCol, loaded ? kLoaded : "");
    f.SK1.setCellBackColor(row, kNameCol, colour);
}

// --- The grid --------------------------------------------------------------------------------

void SkinGrid::SkinRefresh() {
    platform::Grid& grid = f.SK1;
    const bool newest = program().edition().skinGridForm() != SkinGridForm::TwoColumnsOnce;
    std::vector<std::string> loaded;
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.textMatrix(r, kMarkCol) == kLoaded) {
            loaded.push_back(grid.textMatrix(r, kNameCol));
        }
    }
    if (auto* List6 = window_.control<platform::ListBox>("List6")) {
        List6->clear();
    }

    grid.setVisible(false);
    grid.setRows(1);
    grid.setCols(newest ? 4 : 2);
    const std::string folder = skinFolder();
    for (const std::string& name : platform::listFolders(folder)) {
        std::string row = name + "\t";
        if (newest) {
            const std::string path = platform::joinPath(folder, name);
            const SkinSummary summary = skinSummary(path);
            row += "\t" + summary.modelCode + "\t" + summary.shortDescription;
        }
        grid.addItem(row);
    }
    if (newest) {
        for (int c = 0; c < 4; ++c) {
            grid.setColWidth(c, c == kNameCol ? 3600 : 0);
        }
        grid.setColAlignment(kNameCol, 1);
        grid.setColAlignment(kDescriptionCol, 1);
    } else {
        grid.setColWidth(kNameCol, 5000);
        grid.setColWidth(kMarkCol, 240);
    }
    // A skin still listed stays loaded: its files are still in the game folder.
    for (int r = 1; r < grid.rows(); ++r) {
        for (const std::string& name : loaded) {
            if (grid.textMatrix(r, kNameCol) == name) {
                markRow(r, true, kLoadedColour);
            }
        }
    }
    if (grid.rows() > 1) {
        grid.setFixedRows(1);
        grid.setVisible(true);
    }
}

void SkinGrid::PreviewSkinFolder() {
    platform::Grid& grid = f.SK1;
    const int row = grid.row();
    if (!isSkinRow(row)) {
        return;
    }
    const Edition& edition = program().edition();
    if (edition.skinClickArmsPictureSelection()) {
        PictureSelectsSkin = true;
        platform::Control& caption = edition.pictureSelectionCaptionInFrame5()
                                         ? static_cast<platform::Control&>(f.Frame5)
                                         : f.PicASkin;
        caption.setCaption("Selection by picture is Active!");
    }
    const std::string name = grid.textMatrix(row, kNameCol);
    const std::string folder = folderOf(row);
    f.skinname.setCaption(name);

    std::string description;
    const std::string contents = platform::joinPath(folder, "contents.txt");
    if (platform::fileExists(contents)) {
        if (auto lines = platform::readLines(contents)) {
            description = platform::joinLinesCrLf(*lines);
        } else {
            program().report(lines.error());
        }
    }
    f.Text10.setText(description);
    const std::string picture = skinPicture(folder, edition.skinKeepList() == SkinKeepList::Early03
                                                        ? "mypic;skinpic;*.jpg"
                                                        : "mypic;skinpic;*.jpg;*.bmp");
    f.Image2.setPicture(picture.empty() ? program().state().BackgroundPicture : picture);

    if (edition.skinPreviewHasCodeLabels()) {
        const std::string code = previewModelCode(folder);
        f.SkinLab2.setCaption(code);
        f.SkinSlotLab.setCaption(slotOfModelCode(code, program().state().AircraftCodes));
    }
    f.Text3.setText(name);
}

// --- Loading and unloading -----------------------------------------------------------------

platform::Status SkinGrid::removeRow(int row) {
    return removeSkinFiles(folderOf(row), program().state().EAWDir,
                           program().edition().skinKeepList(), includeFlightFiles());
}

void SkinGrid::tellStaysLoaded(const std::vector<std::string>& names, const platform::Error& error,
                               std::string_view outcome) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    }
    program().warn(
        (names.size() == 1 ? "The skin " + list + " stays" : "The skins " + list + " stay") +
        " loaded: not all of " + (names.size() == 1 ? "its" : "their") +
        " files could be deleted from the game folder." + std::string(outcome) + "\r\n" +
        error.describe());
}

// Skins of one kind cannot be loaded together: from skin model codes on, those of one model
// code (the skins without a code form one kind too); before, those whose names carry one slot.
bool SkinGrid::sameKind(int row, int other) const {
    const platform::Grid& grid = f.SK1;
    if (program().edition().skinExclusion() == SkinExclusion::ModelCode) {
        return grid.textMatrix(row, kCodeCol) == grid.textMatrix(other, kCodeCol);
    }
    return skinSlotNumber(grid.textMatrix(row, kNameCol)) ==
           skinSlotNumber(grid.textMatrix(other, kNameCol));
}

void SkinGrid::ToggleSkinFolder() {
    const int row = f.SK1.row();
    if (!isSkinRow(row)) {
        return;
    }
    const std::string& mark = f.SK1.textMatrix(row, kMarkCol);
    if (mark == kLoaded) {
        unloadRow(row);
    } else if (mark.empty()) {
        loadRow(row);
    }
}

void SkinGrid::unloadRow(int row) {
    if (!platform::folderExists(folderOf(row))) {
        // Without its folder nothing tells which files of the game folder are the skin's.
        program().warn("The folder of the skin \"" + f.SK1.textMatrix(row, kNameCol) +
                       "\" is no longer in Skinfolder, so its files cannot be found in the game "
                       "folder; they stay there. The skin is no longer marked loaded.");
        markRow(row, false, program().state().DefaultCellColour);
        window_.WriteFoldersLoaded();
        return;
    }
    if (auto removed = removeRow(row); !removed) {
        tellStaysLoaded({f.SK1.textMatrix(row, kNameCol)}, removed.error());
        return;
    }
    markRow(row, false, program().state().DefaultCellColour);
    if (f.SK1.reachable()) {
        f.SK1.setFocus();
    }
    window_.WriteFoldersLoaded();
}

void SkinGrid::loadRow(int row) {
    platform::Grid& grid = f.SK1;
    const Edition& edition = program().edition();
    if (!platform::folderExists(folderOf(row))) {
        program().warn("The skin \"" + grid.textMatrix(row, kNameCol) +
                       "\" was not loaded: its folder is no longer in Skinfolder.");
        return;
    }
    const std::int64_t pushedOut =
        edition.pushedOutSkinYellow() ? kPushedOutColour : program().state().DefaultCellColour;
    // The skins pushed out go first, so that where two skins share a file name the new
    // skin's file is the one left in the game folder.
    for (int r = 1; r < grid.rows(); ++r) {
        if (r == row || grid.textMatrix(r, kMarkCol) != kLoaded || !sameKind(row, r)) {
            continue;
        }
        if (auto removed = removeRow(r); !removed) {
            tellStaysLoaded({grid.textMatrix(r, kNameCol)}, removed.error());
            program().warn("The skin \"" + grid.textMatrix(row, kNameCol) +
                           "\" was not loaded: it would paint the same aircraft.");
            window_.WriteFoldersLoaded();
            return;
        }
        markRow(r, false, pushedOut);
    }

    const std::string name = grid.textMatrix(row, kNameCol);
    if (auto copied = copySkinIn(folderOf(row), program().state().EAWDir, edition.skinKeepList());
        !copied) {
        program().warn("The skin \"" + name + "\" was not loaded.\r\n" + copied.error().describe());
        window_.WriteFoldersLoaded();
        return;
    }
    SkinBusy = false;
    grid.setRow(row);
    grid.setCol(kNameCol);
    SkinBusy = true;
    markRow(row, true, kLoadedColour);
    rememberLoaded(row);
    window_.WriteFoldersLoaded();
}

// The first grid edition notes, per slot, the skin folder loaded last for it.
void SkinGrid::rememberLoaded(int row) {
    if (!program().edition().writesSkinsLoadedFile()) {
        return;
    }
    const int slot = skinSlotNumber(f.SK1.textMatrix(row, kNameCol));
    if (slot < 0 || slot >= static_cast<int>(lastLoadedPerSlot_.size())) {
        return;
    }
    lastLoadedPerSlot_[static_cast<std::size_t>(slot)] = folderOf(row);
    const std::string path = platform::joinPath(program().state().ZEKDir, "SkinsLoaded.txt");
    if (auto written =
            platform::writeFileAtomically(path, skinsLoadedFileBytes(lastLoadedPerSlot_));
        !written) {
        program().report(written.error());
    }
}

void SkinGrid::Skinkill() {
    std::optional<platform::Error> firstError;
    const std::vector<std::string> stay = unloadAll(firstError);
    window_.WriteFoldersLoaded();
    if (firstError) {
        tellStaysLoaded(stay, *firstError);
    }
}

std::vector<std::string> SkinGrid::unloadAll(std::optional<platform::Error>& firstError) {
    platform::Grid& grid = f.SK1;
    std::vector<std::string> stay;
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.textMatrix(r, kMarkCol) != kLoaded) {
            continue;
        }
        if (auto removed = removeRow(r); !removed) {
            stay.push_back(grid.textMatrix(r, kNameCol));
            if (!firstError) {
                firstError = removed.error();
            }
            continue;
        }
        markRow(r, false, program().state().DefaultCellColour);
    }
    return stay;
}

}  // namespace zek::aircraft
