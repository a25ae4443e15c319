#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "edition/edition.h"
#include "gamedata/aircraft_slot.h"

namespace zek::gamedata {

/// The four-letter code of every aircraft slot ("p38h" for slot 0 to "v1v1" for slot 29), the
/// key shared by planes.dat, pnames.str, the menus, loadout.dat and the skin folders.
class AircraftCodes {
  public:
    explicit constexpr AircraftCodes(
        const std::array<std::string_view, AircraftSlot::kCount>& codes)
        : codes_(codes) {}

    /// The slot's code as stored, in lower case.
    constexpr std::string_view code(AircraftSlot slot) const { return codes_[slot.index()]; }
    /// The slot's code upper-cased, as the lists and grids show it.
    std::string upperCode(AircraftSlot slot) const;
    /// The slot whose code equals `code` once both are upper-cased; none when no slot has it.
    std::optional<AircraftSlot> slotOfCode(std::string_view code) const;

  private:
    std::array<std::string_view, AircraftSlot::kCount> codes_;
};

/// The slot-code table of the given kind. The early selection screen keeps a list of its own
/// that differs from the standard table in slots 6, 7, 8 and 10.
AircraftCodes FillAircraftCodes(AircraftCodeTable table = AircraftCodeTable::Standard);

}  // namespace zek::gamedata
