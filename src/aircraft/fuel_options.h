#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gamedata/byte_patch.h"
#include "platform/result.h"

namespace zek::aircraft {

// The fuel options of the older editions act after an installation: the chosen percentage of
// the slot's maximum fuel (the box beside "Fuel:") is written as two bytes, low byte first,
// at the slot's fuel position in planes.dat (the hidden label beside it, 1-based).

/// A whole number written in digits (at most nine), blanks around it allowed; none otherwise.
/// The fuel labels and grid cells hold their numbers so.
std::optional<long long> wholeNumber(std::string_view text);

/// The fuel an option writes: 100 %, 75 %, 50 %, 25 %, 10 % and 5 % of `maxFuel` for the
/// options 0 to 5, each the whole-number part.
long long fuelOfOption(long long maxFuel, int option);

/// The patch of planes.dat an option makes from the two labels' texts. None when either label
/// is empty (no slot installed or chosen yet). Refused when the maximum fuel is not a whole
/// number from 0 to 65535 or the position not a whole number from 1 on.
platform::Result<std::optional<gamedata::BytePatch>> fuelOptionPatch(std::string_view maxFuelText,
                                                                     std::string_view positionText,
                                                                     int option);

}  // namespace zek::aircraft
