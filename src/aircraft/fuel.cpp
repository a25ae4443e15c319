/*
 * Reads the maximum fuel of each slot out of planes.dat, scales it in whole numbers and gives the
 * place where it is stored.
 */
#include "aircraft/fuel.h"

#include "gamedata/planes_table.h"

namespace zek::aircraft {

std::uint16_t scaleFuel(std::uint16_t maxFuel, FuelOption option) {
    const unsigned fuel = maxFuel;
    switch (option) {
        case FuelOption::Full:
            return maxFuel;
        case FuelOption::ThreeQuarters:
            // The product is taken as unsigned: 3 x 65535 = 196605 would not fit 16 bits, the
            // quotient 49151 does.
            return static_cast<std::uint16_t>(3 * fuel / 4);
        case FuelOption::Half:
            return static_cast<std::uint16_t>(fuel / 2);
        case FuelOption::Quarter:
            return static_cast<std::uint16_t>(fuel / 4);
    }
    return maxFuel;
}

platform::Result<MaxFuelTable> readMaxFuel(std::string_view planesDatBytes) {
    auto table = gamedata::PlanesTable::parse(planesDatBytes);
    if (!table) {
        return table.error();
    }
    MaxFuelTable fuel{};
    for (const auto slot : gamedata::AircraftSlot::all()) {
        fuel[slot.index()] = table->record(slot).fuel();
    }
    return fuel;
}

int fuelPosition(gamedata::AircraftSlot slot) {
    // The final 1 makes the position 1-based, so code that patches by offset must subtract it
    // again.
    return static_cast<int>(gamedata::PlanesTable::recordOffset(slot)) + 36 + 1;
}

}  // namespace zek::aircraft
