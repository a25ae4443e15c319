/*
 * Hands the program a factory for each of three page kinds and the functions that add the aircraft
 * behaviours to a main window. Factories receive the window and the place for the page, while the
 * attach functions receive only the window and look up on it what they need.
 */
#include "aircraft/aircraft_pages.h"

#include "aircraft/aircraft_grid_rows.h"
#include "aircraft/aircraft_reset.h"
#include "aircraft/aircraft_startup.h"
#include "aircraft/flight_folder_list.h"
#include "aircraft/flight_model_grid.h"
#include "aircraft/fuel_grid_page.h"
#include "aircraft/fuel_option_buttons.h"
#include "aircraft/loaded_state_source.h"
#include "aircraft/plane_set_page.h"
#include "aircraft/selection_by_picture.h"
#include "aircraft/skin_grid.h"
#include "aircraft/skin_selection_page.h"
#include "aircraft/slot_filter.h"
#include "aircraft/slot_switch.h"

namespace zek::aircraft {

void registerPages(core::Program& program) {
    program.pages().add(PageKind::SkinSelection,
                        [](core::MainWindow& window, core::PagePlace place) {
                            return std::make_unique<SkinSelectionPage>(window, place);
                        });
    program.pages().add(PageKind::PlaneSet, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<PlaneSetPage>(window, place);
    });
    program.pages().add(PageKind::FuelGrid, [](core::MainWindow& window, core::PagePlace place) {
        return std::make_unique<FuelGridPage>(window, place);
    });
    // The aircraft rows attach only to a window on which the skin-selection page can already be
    // found, so that page has to exist before this function runs.
    program.pages().addBehaviour(attachAircraftGridRows);
    program.pages().addBehaviour(attachFlightModelGrid);
    program.pages().addBehaviour(attachFlightFolderList);
    program.pages().addBehaviour(attachSkinGrid);
    program.pages().addBehaviour(attachLoadedStateSource);
    program.pages().addBehaviour(attachFuelOptionButtons);
    program.pages().addBehaviour(attachSlotFilter);
    program.pages().addBehaviour(attachSlotSwitch);
    program.pages().addBehaviour(attachSelectionByPicture);
    program.pages().addBehaviour(attachResetParticipant);
    program.pages().addBehaviour(attachAircraftStartup);
    // "Clear all skins" gives the plane-set table its frame again.
    program.pages().addBehaviour([](core::MainWindow& window) {
        // A window without a skin grid at this moment is left alone, so the grid must be attached
        // before this runs.
        if (auto* skins = window.page<SkinGrid>()) {
            // The stored callback holds the window by reference and may be called only while that
            // window lives. Assigning it replaces a callback set earlier.
            skins->RefreshPlaneSetGrid = [&window] { window.RefreshPlaneSetGrid(); };
        }
    });
}

}  // namespace zek::aircraft
