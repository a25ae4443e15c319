#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "aircraft/fuel.h"
#include "gamedata/aircraft_slot.h"
#include "gamedata/byte_patch.h"
#include "platform/controls/grid.h"
#include "platform/result.h"

namespace zek::aircraft {

// The fuel grid `Fuel`: one row per aircraft slot (row 1 is slot 0) with the slot's stock
// name, the hidden 1-based position of its maximum fuel in planes.dat, and that maximum fuel
// from 100 % down to 10 % in steps of 5 %. A click on a value writes it into the game's
// planes.dat and marks it as the row's choice.

inline constexpr int kFuelGridRows = 1 + gamedata::AircraftSlot::kCount;
inline constexpr int kFuelGridCols = 21;
/// The hidden column that holds the slot's fuel position.
inline constexpr int kFuelPositionCol = 1;
/// The columns of values: 100 % in the first, 10 % in the last.
inline constexpr int kFirstFuelCol = 2;
inline constexpr int kLastFuelCol = 20;

/// The game's own name of the aircraft in a slot ("P-38H" for slot 0, "V -1" for slot 29).
std::string_view stockPlaneName(gamedata::AircraftSlot slot);

/// Writes the 30 stock names into column 0 of the grid, slot 0 into row `startRow`.
void FillStockPlaneNames(platform::Grid& grid, int startRow);

/// The header of a value column: "100%" for column 2 down to "10%" for column 20.
std::string fuelColumnHeader(int col);

/// The value of a value column: the whole-number part of its share of `maxFuel`.
std::uint32_t fuelShare(std::uint16_t maxFuel, int col);

/// Builds the fuel grid: shape, widths, headers and names; with `maxFuel` every slot's
/// position and values, without it (the set has no readable planes.dat) empty value cells,
/// so that no value of an earlier set can be written. Every cell keeps its colour.
void FillFuelGrid(platform::Grid& grid, const std::optional<MaxFuelTable>& maxFuel);

/// What a click on cell (`row`, `col`) writes into planes.dat: the cell's value, low byte
/// first, at the position in the row's column 1. None for the names, the hidden column, the
/// header and an empty cell. Refused when the value is not a whole number from 0 to 65535 or
/// the position not a whole number from 1 on.
platform::Result<std::optional<gamedata::BytePatch>> fuelPickPatch(const platform::Grid& grid,
                                                                   int row, int col);

/// Marks (`row`, `col`) as the row's choice: the row's value cells get `plainColour`, that
/// cell the chosen green. The grid's current cell ends on it.
void markFuelPick(platform::Grid& grid, int row, int col, std::int64_t plainColour);

}  // namespace zek::aircraft
