#pragma once

#include <optional>
#include <string>
#include <vector>

#include "aircraft/fm_grid.h"
#include "aircraft/fuel.h"
#include "gamedata/aircraft_codes.h"

namespace zek::aircraft {

/// What a loaded flight-model set offers the flight-model grid.
struct FlightModelSet {
    /// One row per aircraft folder, in the order of the folder list.
    std::vector<FmGridRow> rows;
    /// Listed subfolders without a readable aircraft file (*.zek): no row, since nothing can
    /// be installed from them; the caller may name them to the player.
    std::vector<std::string> withoutAircraftFile;
    /// The maximum fuel of the set's own planes.dat; none when the set has no readable one.
    std::optional<MaxFuelTable> maxFuel;
    /// True when the set has a subfolder the edition lists: without one the grid keeps what
    /// it held.
    bool hasAircraftFolders = false;
};

/// Reads the aircraft folders of the set at `setFolder` (its full path): for each listed
/// subfolder, in name order, the first *.zek; and the set's planes.dat for `MaxFuel`.
FlightModelSet readFlightModelSet(const std::string& setFolder, const FmGridOptions& options,
                                  const gamedata::AircraftCodes& codes);

}  // namespace zek::aircraft
