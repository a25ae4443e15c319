#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "gamedata/aircraft_record.h"
#include "gamedata/aircraft_slot.h"
#include "gamedata/byte_patch.h"
#include "platform/result.h"

namespace zek::gamedata {

/// The game's aircraft table planes.dat: a 4-byte header that nobody interprets, then one
/// 216-byte record per aircraft slot. Bytes after the 30th record are kept as they are.
class PlanesTable {
  public:
    static constexpr std::size_t kHeaderSize = 4;
    static constexpr std::size_t kMinimumSize =
        kHeaderSize + AircraftSlot::kCount * AircraftRecord::kSize;

    /// Reads the table from a file's bytes; refuses a file too short for the 30 records.
    static platform::Result<PlanesTable> parse(std::string_view fileBytes);

    /// The file's bytes: exactly those parsed, with the changes made since.
    std::string bytes() const;

    const AircraftRecord& record(AircraftSlot slot) const { return records_[slot.index()]; }
    AircraftRecord& record(AircraftSlot slot) { return records_[slot.index()]; }

    /// Where the slot's record begins in the file.
    static std::size_t recordOffset(AircraftSlot slot);

    /// The field of the slot's record as it now stands, placed at its position in the file:
    /// what a window writes to disk after changing that field and nothing else.
    BytePatch fieldPatch(AircraftSlot slot, AircraftField field) const;

  private:
    std::string header_;
    std::array<AircraftRecord, AircraftSlot::kCount> records_;
    std::string tail_;
};

}  // namespace zek::gamedata
