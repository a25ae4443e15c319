#pragma once

#include <optional>

#include "aircraft/fuel.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::aircraft {

/// The tab "Fuel" of the first grid edition: the fuel grid `Fuel` of the loaded flight-model
/// set. The flight-model grid fills it whenever it is built; a click on a value writes that
/// fuel into the slot's record of the game's planes.dat.
class FuelGridPage : public core::Page {
  public:
    FuelGridPage(core::MainWindow& window, core::PagePlace place);

    Grid Fuel{window_, "Fuel"};

    /// Fills the grid from a set's maximum fuel; none when the set has no readable
    /// planes.dat, which leaves the values empty.
    void FillFuel(const std::optional<MaxFuelTable>& maxFuel);
    /// The grid's click: writes the current cell's value at its slot's fuel position in the
    /// game's planes.dat and marks the cell as the row's choice. The names, the header and
    /// empty cells do nothing; a planes.dat that is missing or too short is told and left as
    /// it is.
    void PickFuelLoad();
};

}  // namespace zek::aircraft
