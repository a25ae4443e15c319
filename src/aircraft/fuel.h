#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "gamedata/aircraft_slot.h"
#include "platform/result.h"

namespace zek::aircraft {

/// The fuel options of the flight-model frame, in the order of their buttons.
enum class FuelOption { Full, ThreeQuarters, Half, Quarter };

/// The maximum fuel scaled by the option, the whole-number part of the product:
/// 1000 gives 1000, 750, 500, 250.
std::uint16_t scaleFuel(std::uint16_t maxFuel, FuelOption option);

/// The maximum fuel of every slot, slot 0 first.
using MaxFuelTable = std::array<std::uint16_t, gamedata::AircraftSlot::kCount>;

/// Reads the maximum fuel of the 30 records of a planes.dat (record bytes 36 and 37, low
/// byte first) as unsigned numbers, so a high byte of 128 or more gives 32768 and above.
/// Refused when the file is too short for the 30 records.
platform::Result<MaxFuelTable> readMaxFuel(std::string_view planesDatBytes);

/// The 1-based position in planes.dat of the low byte of the slot's maximum fuel, as the
/// older fuel options address it: 216 x slot + 41.
int fuelPosition(gamedata::AircraftSlot slot);

}  // namespace zek::aircraft
