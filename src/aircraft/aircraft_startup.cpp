/*
 * Hooks the aircraft pages into the main window's start-up. The constructor runs no step itself:
 * it subscribes to the flight-model folder list and registers one callback for each of four
 * phases, which the start-up calls later. The callbacks share no fields of their own; they work on
 * the window, the program state and the pages. Pages are looked up at the time of the call and
 * tested for null, so a step passes over a page the window lacks, and edition flags decide which
 * tools appear.
 */
#include "aircraft/aircraft_startup.h"

#include <string>
#include <vector>

#include "aircraft/aircraft_grid_rows.h"
#include "aircraft/skin_selection_page.h"
#include "aircraft/slot_filter.h"
#include "core/program.h"
#include "core/skin_set_list.h"

namespace zek::aircraft {

AircraftStartup::AircraftStartup(core::MainWindow& window) : core::Behaviour(window) {
    using core::StartupPhase;
    // The list is emptied before it is filled, so a second announcement replaces the folders of
    // the first instead of adding to them.
    window.FlightModelFoldersListed.subscribe([this](const std::vector<std::string>& folders) {
        if (auto* page = window_.page<SkinSelectionPage>()) {
            page->List10.clear();
            for (const std::string& folder : folders) {
                page->List10.addItem(folder);
            }
        }
    });
    window.startup.add(StartupPhase::Skins, [this] { showSkins(); });
    window.startup.add(StartupPhase::BlankPictures, [this] {
        if (auto* page = window_.page<SkinSelectionPage>()) {
            page->Image2.setPicture(program().state().BackgroundPicture);
        }
    });
    window.startup.add(StartupPhase::AircraftView, [this] { showReplayedFlightModels(); });
    window.startup.add(StartupPhase::SkinSets, [this] { readSkinSetsAndPlaneSets(); });
}

void AircraftStartup::showSkins() {
    const Edition& edition = program().edition();
    window_.SkinRefresh();
    auto* page = window_.page<SkinSelectionPage>();
    if (page == nullptr) {
        return;
    }
    page->Label7.setVisible(true);
    if (edition.hasClearAllSkins()) {
        page->Check5.setVisible(true);
    }
    if (edition.hasSkinRename()) {
        page->Command12.setVisible(true);
        page->Text3.setVisible(true);
    }
}

// Only the installed rows of a replayed flight-model set stay in sight; the slot filter
// starts on "Selected": the loaded skins and installed aircraft.
void AircraftStartup::showReplayedFlightModels() {
    if (auto* page = window_.page<SkinSelectionPage>(); page != nullptr && page->Frame6.visible()) {
        window_.SeeFrames(true);
        platform::Grid& grid = page->G1;
        const auto* rows = window_.page<AircraftGridRows>();
        // GridSet builds 5 or 7 columns, so more than 4 means that the grid has been set up for a
        // set. Height 0 hides a row without removing it, which keeps the row numbers in step with
        // AircraftGridRows; the header's height serves as the normal one.
        if (grid.cols() > 4 && rows != nullptr) {
            for (int r = 1; r < grid.rows(); ++r) {
                grid.setRowHeight(r, rows->installed(r) ? grid.rowHeight(0) : 0);
            }
        }
    }
    if (program().edition().hasSlotFilter()) {
        if (auto* filter = window_.page<SlotFilter>()) {
            // Entry 0 is "All", so index 1 is "Selected".
            filter->List1.setListIndex(1);
        }
    }
}

// Skins.ini gives the skin-set list (the sets whose folder exists) and the current set; the
// skin grid gets the edition's header; the plane-set table is shown as it was last applied.
void AircraftStartup::readSkinSetsAndPlaneSets() {
    const Edition& edition = program().edition();
    if (edition.hasSkinSets()) {
        std::string text;
        // Refused lines are gathered into one text, so several of them give a single warning.
        for (const std::string& line : core::ReadSkinSets(window_)) {
            text += std::string(text.empty() ? "" : "\r\n") + "Skins.ini names the skin set \"" +
                    line +
                    "\", which cannot be the name of a folder in the ZEK folder. It is left out.";
        }
        if (!text.empty()) {
            program().warn(text);
        }
    }
    const std::string_view header = edition.skinGridHeaderText();
    if (auto* page = window_.page<SkinSelectionPage>();
        page != nullptr && !header.empty() && page->SK1.rows() > 0 && page->SK1.cols() > 0) {
        page->SK1.setTextMatrix(0, 0, std::string(header));
    }
    window_.ReadPlaneSetFile();
}

void attachAircraftStartup(core::MainWindow& window) {
    // The second test keeps a repeated call from registering the steps twice.
    if (!window.program().edition().tabbedSelectionScreen() &&
        window.page<AircraftStartup>() == nullptr) {
        window.attach(std::make_unique<AircraftStartup>(window));
    }
}

}  // namespace zek::aircraft
