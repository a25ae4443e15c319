/*
 * Narrows the skin grid and the flight-model grid to the entry chosen in a list. Rows are never
 * removed: a row that does not fit gets height 0, so row numbers stay valid for whoever else uses
 * the grids. The position in the list carries the meaning, 0 for everything, 1 for the marked rows
 * and n for slot n - 2. A click runs FilterGridsBySlot, which asks one of the two plain test
 * functions about each row.
 */
#include "aircraft/slot_filter.h"

#include "aircraft/flight_model_grid.h"
#include "aircraft/skin_grid.h"
#include "core/control_seams.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "platform/text/basic.h"

namespace zek::aircraft {

using namespace core::layout;

namespace {

constexpr std::int64_t kInstalledColour = platform::rgb(0xC0, 0xFF, 0xC0);

}  // namespace

std::vector<std::string> slotFilterEntries(const gamedata::AircraftCodes& codes) {
    std::vector<std::string> entries = {"ALL", "Selected"};
    for (const auto slot : gamedata::AircraftSlot::all()) {
        // Slots must follow the two fixed entries in ascending order, because the readers of the
        // list index subtract 2 to get the slot: slot 5 sits at index 7.
        entries.push_back("A-" + platform::twoDigits(slot.number()) + ": " + codes.upperCode(slot));
    }
    return entries;
}

bool skinShowsUnder(int entry, std::string_view entryText, std::string_view folder, bool loaded) {
    if (entry == 0) {
        return true;
    }
    if (entry == 1) {
        return loaded;
    }
    return platform::Left(folder, 4) == platform::Left(entryText, 4);
}

bool aircraftShowsUnder(int entry, std::string_view slotText, bool installed) {
    if (entry == 0) {
        return true;
    }
    if (entry == 1) {
        return installed;
    }
    // Entry 7 keeps the rows whose text starts with the number 5.
    return platform::Val(slotText) == entry - 2;
}

SlotFilter::SlotFilter(core::MainWindow& window, SkinSelectionPage& skins)
    : core::Behaviour(window), page(skins) {
    const Edition& edition = program().edition();
    // Beside the flight-model folders: these editions have no skin sets there.
    const std::string_view caption = edition.slotFilterCaption();
    place(SlotsCaption, &page.Frame5, 2520, 270, 1800, 240);
    SlotsCaption.setCaption(std::string(caption));
    SlotsCaption.setVisible(!caption.empty());
    place(List1, &page.Frame5, 2520, 540, 1800, 1500);
    for (const std::string& entry : slotFilterEntries(gamedata::FillAircraftCodes())) {
        List1.addItem(entry);
    }
    place(AllSlots, &page.Frame6, 2040, 2400, 600, 270);
    AllSlots.setCaption("ALL");
    linkLabel(AllSlots);
    AllSlots.setVisible(edition.slotFilterHasAllLabel());

    List1.onClick = [this] { FilterGridsBySlot(); };
    AllSlots.onClick = [this] { List1.setListIndex(0); };
    page.Frame9.onMouseMove = [this] { ClearSkinPreview(); };
}

void SlotFilter::ClearSkinPreview() {
    page.Image2.setPicture(program().state().BackgroundPicture);
}

void SlotFilter::FilterGridsBySlot() {
    const int entry = List1.listIndex();
    if (entry < 0) {
        return;
    }
    const std::string entryText = List1.list(entry);
    auto* skins = window_.page<SkinGrid>();
    platform::Grid& sk1 = page.SK1;
    if (skins != nullptr) {
        // The flag stays false while the loop moves the grid's current cell, and is true
        // afterwards whatever it was before.
        skins->SkinBusy = false;
    }
    sk1.setVisible(false);
    for (int r = 1; r < sk1.rows(); ++r) {
        sk1.setRow(r);
        sk1.setCol(0);
        // Each row is collapsed first and reopened only if it fits, taking its height from the
        // header row 0, which the loop leaves alone.
        sk1.setRowHeight(r, 0);
        const bool loaded = sk1.cols() > 1 && sk1.textMatrix(r, 1) == "S";
        sk1.setCellBackColor(
            r, 0, loaded ? SkinGrid::kLoadedColour : platform::SystemColour::WindowBackground);
        if (skinShowsUnder(entry, entryText, sk1.textMatrix(r, 0), loaded)) {
            sk1.setRowHeight(r, sk1.rowHeight(0));
        }
    }
    // A grid with nothing but its header row stays hidden.
    sk1.setVisible(sk1.rows() > 1);
    if (skins != nullptr) {
        skins->SkinBusy = true;
    }
    // While the flight-model frame is hidden, its grid and the fuel captions keep what they last
    // showed.
    if (!page.Frame6.visible()) {
        return;
    }
    platform::Grid& g1 = page.G1;
    const bool keepVisible = program().edition().slotFilterKeepsFmGridVisible();
    if (!keepVisible) {
        g1.setVisible(false);
    }
    // The mark is read from column 4, so a grid with fewer than five columns is skipped. Here rows
    // start at full height and are collapsed when they do not fit.
    for (int r = 1; r < g1.rows() && g1.cols() > 4; ++r) {
        g1.setRow(r);
        g1.setCol(3);
        g1.setRowHeight(r, g1.rowHeight(0));
        const bool installed = g1.textMatrix(r, 4) == "S";
        g1.setCellBackColor(
            r, 3, installed ? kInstalledColour : platform::SystemColour::WindowBackground);
        if (!aircraftShowsUnder(entry, g1.textMatrix(r, 1), installed)) {
            g1.setRowHeight(r, 0);
        }
    }
    g1.setVisible(true);
    // The first two entries name no slot, and entry - 2 would wrap round as an unsigned index.
    if (entry >= 2) {
        if (auto* models = window_.page<FlightModelGrid>()) {
            const auto slot = static_cast<std::size_t>(entry - 2);
            page.Label26.setCaption(std::to_string(models->MaxFuel[slot]));
            if (auto* position = core::reach(window_, core::seams::kTargetSlot)) {
                position->setCaption(std::to_string(models->FuelPosition[slot]));
            }
        }
    }
}

void attachSlotFilter(core::MainWindow& window) {
    if (!window.program().edition().hasSlotFilter()) {
        return;
    }
    if (auto* skins = window.page<SkinSelectionPage>()) {
        window.attach(std::make_unique<SlotFilter>(window, *skins));
    }
}

}  // namespace zek::aircraft
