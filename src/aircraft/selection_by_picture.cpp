/*
 * Shows the description and picture of the skin under the pointer and, in editions whose hover
 * selects, makes its row current and filters the flight-model grid to its model code. The
 * constructor hooks the skin grid's mouse-move and cell-entry events, so the skin page and the
 * `SkinGrid` must already be attached to the window. Mouse moves build the preview here, while
 * cell entries hand over to `SkinGrid::PreviewSkinFolder`. `SkinBusy` and `PictureSelectsSkin` of
 * the `SkinGrid` are shared with it.
 */
#include "aircraft/selection_by_picture.h"

#include <algorithm>

#include "aircraft/linked_skins.h"
#include "aircraft/skin_folder.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "gamedata/aircraft_codes.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::aircraft {

SelectionByPicture::SelectionByPicture(core::MainWindow& window, SkinSelectionPage& skinPage,
                                       SkinGrid& skinGrid)
    : core::Behaviour(window), page(skinPage), skins(skinGrid) {
    // Beside "Save "Contents.txt"" below the description.
    const platform::Control& save = page.Label30;
    // The label starts 60 units right of the save caption and takes what is left of the frame less
    // 120, held at 0 in a narrow frame.
    const int left = save.left() + save.width() + 60;
    core::layout::place(skinlab1, &page.Frame9, left, save.top(),
                        std::max(0, page.Frame9.width() - left - 120), 240);
    skinlab1.setFontBold(true);
    page.SK1.onMouseMove = [this] { SelectByPicture(); };
    page.SK1.onEnterCell = [this] { PreviewEnteredCell(); };
}

void SelectionByPicture::PreviewEnteredCell() {
    const SkinHover hover = program().edition().skinHover();
    if (hover == SkinHover::PreviewJpg) {
        skins.PreviewSkinFolder();
        return;
    }
    // `SkinGrid::ToggleSkinFolder` clears the flag while it puts the current cell back after a
    // load, so that cell entry previews nothing here.
    if (!skins.SkinBusy) {
        return;
    }
    // A click that adds to the linked skins does not preview, so the cell entry that comes with it
    // must not either.
    if (skins.linkedSkins() != nullptr && skins.linkedSkins()->addsOnClick()) {
        return;
    }
    skins.PreviewSkinFolder();
}

void SelectionByPicture::SelectByPicture() {
    const Edition& edition = program().edition();
    const SkinHover hover = edition.skinHover();
    const bool selects = hover == SkinHover::Selects || hover == SkinHover::SelectsAndTargets;
    platform::Grid& grid = page.SK1;
    page.Label30.setVisible(true);
    const int row = grid.mouseRow();
    // Moves within one row end here, so the files are read once per row and not once per mouse
    // event.
    if (row == HoverRow) {
        return;
    }
    // The header, rows beyond the last and rows the slot filter hid preview nothing.
    if (row < 1 || row >= grid.rows() || grid.rowHeight(row) == 0) {
        page.Text10.setText("");
        HoverRow = -2;
        return;
    }
    const std::string name = grid.textMatrix(row, 0);
    // The name becomes part of a path below, so one that is not a plain name is left alone;
    // `HoverRow` keeps its old value then.
    if (!platform::isPlainName(name)) {
        return;
    }
    const auto& state = program().state();
    const std::string folder =
        platform::joinPath(platform::joinPath(state.ZEKDir, "Skinfolder"), name);
    if (selects) {
        // The row becomes current first: its cell entry runs the click preview, and the
        // hover's own labels and filter are written over it.
        grid.setRow(row);
        grid.setCol(0);
        skins.PictureSelectsSkin = true;
        platform::Control& caption = edition.pictureSelectionCaptionInFrame5()
                                         ? static_cast<platform::Control&>(page.Frame5)
                                         : page.PicASkin;
        caption.setCaption("Selection by picture is Active!");
    }
    std::string description;
    if (platform::fileExists(platform::joinPath(folder, "contents.txt"))) {
        if (auto lines = platform::readLines(platform::joinPath(folder, "contents.txt"))) {
            description = platform::joinLinesCrLf(*lines);
        }
    }
    page.Text10.setText(description);
    // The background goes in first, so a skin without a picture does not keep showing the previous
    // skin's.
    page.Image2.setPicture(state.BackgroundPicture);
    const std::string picture =
        skinPicture(folder, hover == SkinHover::PreviewJpg ? "mypic;skinpic;*.jpg"
                                                           : "mypic;skinpic;*.jpg;*.bmp;*.gif");
    if (!picture.empty()) {
        page.Image2.setPicture(picture);
    }
    if (selects && !picture.empty()) {
        // Only the four-column form of the skin grid has the model code in column 2; with two
        // columns the code stays empty.
        const std::string code = grid.cols() > 2 ? grid.textMatrix(row, 2) : std::string();
        skinlab1.setCaption(code);
        const auto slot = gamedata::FillAircraftCodes(edition.aircraftCodeTable()).slotOfCode(code);
        if (hover == SkinHover::SelectsAndTargets) {
            page.SkinLab2.setCaption(slot ? std::to_string(slot->number()) : std::string());
            if (slot) {
                // The slot lists of the flight-model frame filter and target that slot.
                for (const char* list : {"List11", "List7"}) {
                    if (auto* slots = window_.control<platform::ListBox>(list)) {
                        // List index and slot number are the same: slot 5 selects index 5. A code
                        // without a slot leaves both lists as they were.
                        slots->setListIndex(slot->number());
                    }
                }
            }
        }
        if (!page.Check16.ticked()) {
            platform::Grid& g1 = page.G1;
            for (int r = 1; r < g1.rows() && g1.cols() > 5; ++r) {
                // A height of 0 hides a row, and the header's height brings it back. With code
                // "P51D" a row holding exactly "P51D" in column 5 shows and one holding "P47D"
                // does not.
                g1.setRowHeight(r, g1.textMatrix(r, 5) == code ? g1.rowHeight(0) : 0);
            }
        }
    }
    if (selects) {
        if (hover == SkinHover::Selects) {
            window_.SeeFrames(true);
            if (!description.empty() || !picture.empty()) {
                page.Frame5.setVisible(true);
            }
        }
    }
    page.skinname.setCaption(name);
    // Set last, so the row counts as previewed only once everything above has been filled in.
    HoverRow = row;
}

void attachSelectionByPicture(core::MainWindow& window) {
    if (window.program().edition().skinHover() == SkinHover::None) {
        return;
    }
    auto* page = window.page<SkinSelectionPage>();
    auto* skins = window.page<SkinGrid>();
    if (page != nullptr && skins != nullptr) {
        window.attach(std::make_unique<SelectionByPicture>(window, *page, *skins));
    }
}

}  // namespace zek::aircraft
