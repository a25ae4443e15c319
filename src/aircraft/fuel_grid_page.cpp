/*
 * Places the fuel grid on its tab and joins a click to its write: the current cell becomes a
 * patch, and the patch goes into planes.dat.
 */
#include "aircraft/fuel_grid_page.h"

#include "aircraft/fuel_grid.h"
#include "aircraft/fuel_write.h"
#include "core/page_layout.h"
#include "core/program.h"

namespace zek::aircraft {

using namespace core::layout;

FuelGridPage::FuelGridPage(core::MainWindow& window, core::PagePlace place) : core::Page(window) {
    placeOnPage(Fuel, SSTab1, place.tab, 270, 600, 10455, 6525);
    Fuel.setRows(kFuelGridRows);
    Fuel.setCols(kFuelGridCols);
    Fuel.setFixedRows(1);
    Fuel.setFixedCols(1);
    Fuel.onClick = [this] { PickFuelLoad(); };
}

void FuelGridPage::FillFuel(const std::optional<MaxFuelTable>& maxFuel) {
    FillFuelGrid(Fuel, maxFuel);
}

void FuelGridPage::PickFuelLoad() {
    const int row = Fuel.row();
    const int col = Fuel.col();
    // A refused value, an empty cell and a failed write all give false, so the row's earlier mark
    // stays.
    if (writeFuelPatch(program(), fuelPickPatch(Fuel, row, col))) {
        markFuelPick(Fuel, row, col, program().state().DefaultCellColour);
    }
}

}  // namespace zek::aircraft
