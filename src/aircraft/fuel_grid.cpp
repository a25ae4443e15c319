/*
 * Lays out the fuel table of a flight-model set in a grid and turns a picked cell back into a
 * two-byte patch. The grid itself carries the state between the two: filling stores each slot's
 * file position in a hidden column, and a pick reads position and value from the cells' texts. The
 * grid must therefore be filled before a pick can give a patch, and marking a pick is a separate
 * step for the caller once the write has succeeded.
 */
#include "aircraft/fuel_grid.h"

#include <algorithm>
#include <array>

#include "aircraft/fuel_options.h"
#include "platform/controls/value.h"
#include "platform/text/basic.h"

namespace zek::aircraft {

namespace {

// Indexed by slot, so the order must stay that of the slots; a name left out would shift the later
// ones and leave the last slot blank.
constexpr std::array<std::string_view, gamedata::AircraftSlot::kCount> kStockNames = {
    "P-38H",         "P-38J",      "P-47C",     "P-47D",       "P-51B",       "P-51D",
    "B-17F",         "B-24D",      "B-26B",     "Hurricane",   "Spitfire IA", "Spitfire IXC",
    "Spitfire XIVE", "Typhoon IB", "Tempest V", "Mosquito IV", "Bf 109",      "Bf 109G-6",
    "Bf 109K-4",     "Bf 110C-4",  "Bf 110G-2", "Me 410A-1",   "Fw 190A-8",   "Fw 190D",
    "Me 262A-1",     "Ju 88A-4",   "Ju 88C-6",  "Ju 87B-2",    "He 111H-2",   "V -1"};

constexpr std::int64_t kChosenColour = platform::rgb(192, 255, 192);
constexpr int kNameWidth = 960;
// Wide enough for four digits, which the heavy bombers reach at the larger loads. The
// columns then pass the grid's width and its scroll bar shows the rest.
constexpr int kValueWidth = 540;
constexpr int kLeftBottom = 2;

}  // namespace

std::string_view stockPlaneName(gamedata::AircraftSlot slot) {
    return kStockNames[slot.index()];
}

void FillStockPlaneNames(platform::Grid& grid, int startRow) {
    for (const auto slot : gamedata::AircraftSlot::all()) {
        const int row = startRow + slot.number();
        if (row >= 0 && row < grid.rows()) {
            grid.setTextMatrix(row, 0, std::string(stockPlaneName(slot)));
        }
    }
}

std::string fuelColumnHeader(int col) {
    if (col < kFirstFuelCol || col > kLastFuelCol) {
        return {};
    }
    // Column 5, for example, gives 100 - 5 x 3 = 85.
    return std::to_string(100 - 5 * (col - kFirstFuelCol)) + "%";
}

std::uint32_t fuelShare(std::uint16_t maxFuel, int col) {
    const int twentieths = 22 - col;  // 20 for 100 %, 2 for 10 %
    // Multiplying before dividing keeps the fraction until the end: 1001 in column 3 gives 19 x
    // 1001 / 20 = 950.
    return static_cast<std::uint32_t>(twentieths) * maxFuel / 20;
}

void FillFuelGrid(platform::Grid& grid, const std::optional<MaxFuelTable>& maxFuel) {
    // The grid is only ever enlarged here, so a larger one keeps its extra rows and columns.
    if (grid.rows() < kFuelGridRows) {
        grid.setRows(kFuelGridRows);
    }
    if (grid.cols() < kFuelGridCols) {
        grid.setCols(kFuelGridCols);
    }
    grid.setColWidth(0, kNameWidth);
    grid.setColWidth(kFuelPositionCol, 0);
    for (int c = kFirstFuelCol; c <= kLastFuelCol; ++c) {
        grid.setColWidth(c, kValueWidth);
        grid.setTextMatrix(0, c, fuelColumnHeader(c));
        grid.setColAlignment(c, kLeftBottom);
    }
    for (const auto slot : gamedata::AircraftSlot::all()) {
        const int row = 1 + slot.number();
        for (int c = kFuelPositionCol; c <= kLastFuelCol; ++c) {
            std::string text;
            // Without a table the empty text is still written, which wipes the positions and
            // values of an earlier set.
            if (maxFuel) {
                text = c == kFuelPositionCol
                           ? std::to_string(fuelPosition(slot))
                           : std::to_string(fuelShare((*maxFuel)[slot.index()], c));
            }
            grid.setTextMatrix(row, c, std::move(text));
        }
    }
    FillStockPlaneNames(grid, 1);
}

platform::Result<std::optional<gamedata::BytePatch>> fuelPickPatch(const platform::Grid& grid,
                                                                   int row, int col) {
    if (row < 1 || row >= grid.rows() || col < kFirstFuelCol || col >= grid.cols()) {
        return std::optional<gamedata::BytePatch>();
    }
    const std::string& valueText = grid.textMatrix(row, col);
    if (valueText.empty()) {
        return std::optional<gamedata::BytePatch>();
    }
    // wholeNumber accepts digits only, so a negative number is refused there and just the upper
    // limit is left to test.
    const auto value = wholeNumber(valueText);
    if (!value || *value > 65535) {
        return platform::fail("The fuel \"" + valueText + "\" is not a number from 0 to 65535.");
    }
    const std::string& positionText = grid.textMatrix(row, kFuelPositionCol);
    const auto position = wholeNumber(positionText);
    if (!position || *position < 1) {
        return platform::fail("The fuel position \"" + positionText +
                              "\" is not a position in planes.dat.");
    }
    gamedata::BytePatch patch;
    // The stored position counts from 1, the patch offset from 0.
    patch.offset = static_cast<std::size_t>(*position - 1);
    // Low byte first: 1000 becomes 232 and 3, since 3 x 256 + 232 = 1000.
    patch.bytes = {static_cast<char>(*value % 256), static_cast<char>(*value / 256)};
    return std::optional<gamedata::BytePatch>(patch);
}

void markFuelPick(platform::Grid& grid, int row, int col, std::int64_t plainColour) {
    const int last = std::min(kLastFuelCol, grid.cols() - 1);
    // The whole row is reset first, because the chosen cell lies in it and would lose its colour
    // if marked earlier.
    for (int c = kFirstFuelCol; c <= last; ++c) {
        grid.setCellBackColor(row, c, plainColour);
    }
    // The one-argument setCellBackColor below colours the current cell, so row and column must be
    // set before it.
    grid.setRow(row);
    grid.setCol(col);
    grid.setCellBackColor(kChosenColour);
}

}  // namespace zek::aircraft
