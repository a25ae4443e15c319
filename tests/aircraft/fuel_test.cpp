/*
 * Checks the fuel arithmetic without a grid: scaling by an option, reading each slot's maximum out
 * of planes.dat bytes, and the 1-based position of the low byte.
 */
#include "aircraft/fuel.h"

#include <gtest/gtest.h>

#include "aircraft/aircraft_fixture.h"

namespace zek::aircraft {
namespace {

TEST(Fuel, OptionsScaleToTheWholeNumberPart) {
    struct Case {
        FuelOption option;
        std::uint16_t fuel;
        std::uint16_t scaled;
    };
    // Three times 65535 is 196605, so the product needs more than 16 bits before it is divided by
    // 4.
    for (const Case c :
         {Case{FuelOption::Full, 1000, 1000}, Case{FuelOption::ThreeQuarters, 1000, 750},
          Case{FuelOption::Half, 1000, 500}, Case{FuelOption::Quarter, 1000, 250},
          Case{FuelOption::ThreeQuarters, 1001, 750}, Case{FuelOption::Quarter, 3, 0},
          Case{FuelOption::ThreeQuarters, 65535, 49151}}) {
        EXPECT_EQ(scaleFuel(c.fuel, c.option), c.scaled) << c.fuel;
    }
}

TEST(Fuel, MaxFuelIsReadUnsignedForEverySlot) {
    std::string planes = test::planesDatBytes();
    // 0xC810 is 51216; a high byte taken as a signed char would spoil it.
    planes[4 + 216 * 3 + 36] = static_cast<char>(0x10);
    planes[4 + 216 * 3 + 37] = static_cast<char>(0xC8);  // a high byte of 128 or more
    planes[4 + 216 * 29 + 36] = static_cast<char>(232);
    planes[4 + 216 * 29 + 37] = static_cast<char>(3);
    auto fuel = readMaxFuel(planes);
    ASSERT_TRUE(fuel.ok());
    EXPECT_EQ((*fuel)[3], 0xC810);
    EXPECT_EQ((*fuel)[29], 1000);

    // The missing byte is the last of record 29, not a fuel byte, yet the file is refused.
    EXPECT_FALSE(readMaxFuel(planes.substr(0, 4 + 216 * 30 - 1)).ok());
}

TEST(Fuel, PositionIsTheOneBasedLowByte) {
    EXPECT_EQ(fuelPosition(gamedata::AircraftSlot::fixed<0>()), 41);
    EXPECT_EQ(fuelPosition(gamedata::AircraftSlot::fixed<5>()), 216 * 5 + 41);
}

}  // namespace
}  // namespace zek::aircraft
