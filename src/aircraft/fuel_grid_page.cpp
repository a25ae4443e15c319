#include "aircraft/fuel_grid_page.h"

#include "aircraft/fuel_grid.h"
#include "core/page_layout.h"
#include "core/program.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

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
    auto patch = fuelPickPatch(Fuel, row, col);
    if (!patch) {
        program().warn(patch.error().message + "\r\nThe fuel was not changed.");
        return;
    }
    if (!*patch) {
        return;
    }
    // The fuel goes only into an existing planes.dat, in place; a missing one is never made.
    const std::string planes = platform::joinPath(program().state().EAWDir, "planes.dat");
    if (!platform::fileExists(planes)) {
        program().warn("The game folder has no planes.dat; the fuel was not changed.");
        return;
    }
    if (auto status = platform::patchFile(planes, (*patch)->offset, (*patch)->bytes); !status) {
        program().report(status.error());
        return;
    }
    markFuelPick(Fuel, row, col, program().state().DefaultCellColour);
}

}  // namespace zek::aircraft
