/*
 * Fills the skin grid from the subfolders of `Skinfolder`, previews the current row and loads or
 * unloads its skin. The constructor offers the rows to other code through the window's ports, and
 * `wire` connects the window's hooks and the page's controls to the methods here. Most actions
 * work on the grid's current row, so a caller that has only a name selects the row first. `rows_`
 * holds the names and loaded marks, and `switch_` changes them when a skin goes in or out.
 */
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
// Column 2, between the mark and this one, holds the model code. Columns 2 and 3 exist only in the
// four-column form.
constexpr int kDescriptionCol = 3;

}  // namespace

SkinGrid::SkinGrid(core::MainWindow& window, SkinSelectionPage& page)
    : core::Behaviour(window), f(page), rows_(window, page.SK1), switch_(window, rows_) {
    // Passed as a callback so that the tick box is read when the switch asks, not once at
    // construction.
    switch_.includeFlightFiles = [this] { return includeFlightFiles(); };
    window.ports().provide<core::SkinRows>(rows_);
    const Edition& edition = program().edition();
    if (edition.skinGridForm() == SkinGridForm::TwoColumnsOnce) {
        f.SK1.setCols(2);
    }
    f.SK1.setBackColor(edition.skinGridYellowBackground()
                           ? kPushedOutColour
                           : platform::SystemColour::WindowBackground);
    f.Label39.setVisible(edition.hasClearAllSkins());
    f.Label30.setVisible(edition.hasSkinSets());
    // The object is made for the hidden form too; in other editions `linked_` stays null, which
    // the click handler tests for.
    if (edition.linkedSkinsLive() || edition.linkedSkinsHidden()) {
        linked_ = std::make_unique<LinkedSkins>(*this);
    }
    wire();
}

// Defined here, where `LinkedSkins` is a complete type, which a `unique_ptr` needs to delete it.
SkinGrid::~SkinGrid() = default;

void attachSkinGrid(core::MainWindow& window) {
    auto* page = window.page<SkinSelectionPage>();
    // A second call finds the existing `SkinGrid` and does nothing. Without the selection page
    // nothing is attached, so the page has to come first.
    if (page != nullptr && window.page<SkinGrid>() == nullptr) {
        window.attach(std::make_unique<SkinGrid>(window, *page));
    }
}

void SkinGrid::wire() {
    window_.SkinRefresh.set([this] { SkinRefresh(); });
    window_.ToggleSkinFolder.set([this](const std::string& name) { ToggleSkinFolderNamed(name); });
    // The folders and the keep list are looked up when the hook runs, and `told` is overwritten
    // with the text the recovery returns.
    window_.RecoverSkinChange.set(
        [this](const std::function<bool(std::string_view)>& listed, std::string& told) {
            const core::ModuleState& state = program().state();
            told = recoverSkinChange(state.ZEKDir, state.EAWDir, program().edition().skinKeepList(),
                                     listed);
        });
    window_.Skinkill.set([this] { Skinkill(); });

    f.SK1.onClick = [this] {
        // A click either adds the skin to the linked ones or previews it, not both.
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
        // The picture acts as a load button only after a preview or a hover has armed it by
        // setting `PictureSelectsSkin`.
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
    return platform::joinPath(skinFolder(), rows_.name(row));
}

bool SkinGrid::isSkinRow(int row) const {
    // Row 0 is the header, so a grid of one row has no skin row at all.
    return row >= 1 && row < f.SK1.rows();
}

bool SkinGrid::includeFlightFiles() const {
    // The tick counts only in editions that can clear all skins; in the others the answer is false
    // whatever the box holds.
    return program().edition().hasClearAllSkins() && f.Check5.ticked();
}

void SkinGrid::markRow(int row, bool loaded, std::int64_t colour) {
    rows_.mark(row, loaded, colour);
}

// --- The grid --------------------------------------------------------------------------------

void SkinGrid::SkinRefresh() {
    platform::Grid& grid = f.SK1;
    const bool newest = program().edition().skinGridForm() != SkinGridForm::TwoColumnsOnce;
    // The loaded marks live in the rows, so the names must be taken before `clear` drops them.
    const std::vector<std::string> loaded = rows_.loadedNames();
    window_.SkinListRebuilding.announce();

    grid.setVisible(false);
    rows_.clear();
    grid.setCols(newest ? 4 : 2);
    const std::string folder = skinFolder();
    for (const std::string& name : platform::listFolders(folder)) {
        std::string row = name + "\t";
        if (newest) {
            const std::string path = platform::joinPath(folder, name);
            const SkinSummary summary = skinSummary(path);
            // Tabs separate the cells, and the empty one after the name is the mark column. A
            // folder "A-05 Spitfire" whose first shape file is "pspit.3dz" gives the name, an
            // empty mark, "SPIT" and the first line of its contents.txt.
            row += "\t" + summary.modelCode + "\t" + summary.shortDescription;
        }
        rows_.add(row);
    }
    if (newest) {
        for (int c = 0; c < 4; ++c) {
            // Columns of width 0 are out of sight but still hold data: the hover reads the model
            // code from column 2.
            grid.setColWidth(c, c == kNameCol ? 3600 : 0);
        }
        grid.setColAlignment(kNameCol, 1);
        grid.setColAlignment(kDescriptionCol, 1);
    } else {
        grid.setColWidth(kNameCol, 5000);
        grid.setColWidth(kMarkCol, 240);
    }
    // A skin still listed stays loaded: its files are still in the game folder.
    for (int r = 1; r <= rows_.count(); ++r) {
        // Names are compared exactly. A skin whose folder has gone or was renamed outside the
        // program finds no row here and gets no mark.
        for (const std::string& name : loaded) {
            if (rows_.name(r) == name) {
                markRow(r, true, kLoadedColour);
            }
        }
    }
    // With no skin folders only the header is left, and the grid stays hidden.
    if (grid.rows() > 1) {
        grid.setFixedRows(1);
        grid.setVisible(true);
    }
}

void SkinGrid::PreviewSkinFolder() {
    platform::Grid& grid = f.SK1;
    // Previews the current row, so callers that mean another row must make it current first.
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
            // An unreadable description is reported and shown as empty; the rest of the preview
            // goes on.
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
        // Shows the slot number as text, or nothing when no slot has the code: "P38H" gives "0"
        // when the first entry of `AircraftCodes` is "p38h".
        f.SkinSlotLab.setCaption(slotOfModelCode(code, program().state().AircraftCodes));
    }
    f.Text3.setText(name);
}

// --- Loading and unloading -----------------------------------------------------------------

void SkinGrid::ToggleSkinFolder() {
    // Loads or unloads the skin of the current row. `switch_` does the work and marks the result;
    // what remains here is where the current cell and the focus end up.
    platform::Grid& grid = f.SK1;
    const int row = grid.row();
    if (!isSkinRow(row)) {
        return;
    }
    if (!rows_.markable(row)) {
        return;
    }
    switch (switch_.toggleRow(row)) {
        case SkinSwitch::Outcome::Loaded:
            // Setting the row and column enters a cell, which the hover would answer with a
            // preview. The flag holds that back and must be true again afterwards, or later cell
            // entries would stay without one.
            SkinBusy = false;
            grid.setRow(row);
            grid.setCol(kNameCol);
            SkinBusy = true;
            break;
        case SkinSwitch::Outcome::Unloaded:
            // Focus moves only when the grid can be reached.
            if (grid.reachable()) {
                grid.setFocus();
            }
            break;
        default:
            break;
    }
}

void SkinGrid::ToggleSkinFolderNamed(const std::string& name) {
    // A name that is not listed gives no row above 0 and is ignored. The row is selected first
    // because `ToggleSkinFolder` works on the current one.
    if (const int row = rows_.rowOf(name); row > 0) {
        rows_.select(row);
        ToggleSkinFolder();
    }
}

void SkinGrid::Skinkill() {
    std::optional<platform::Error> firstError;
    // The names returned are the skins that could not be unloaded; they are told in one message
    // together with the first error.
    const std::vector<std::string> stay = switch_.unloadEvery(firstError);
    if (firstError) {
        tellStaysLoaded(stay, *firstError);
    }
}

}  // namespace zek::aircraft
