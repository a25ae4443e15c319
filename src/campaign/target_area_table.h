#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "edition/edition.h"
#include "gamedata/byte_patch.h"
#include "platform/result.h"

namespace zek::campaign {

// The target-area table of eaw.exe: six records of 10 bytes from offset 0x126D90, one for each
// of the game's target areas. A record holds the area's town (an unsigned 16-bit index into the
// town list) and two signed 32-bit numbers, all little-endian.

inline constexpr std::size_t kTargetTableOffset = 0x126D90;
inline constexpr std::size_t kTargetAreaCount = 6;
inline constexpr std::size_t kTargetRecordSize = 10;
inline constexpr std::size_t kTargetTableSize = kTargetAreaCount * kTargetRecordSize;

struct TargetRecord {
    std::uint16_t townIndex = 0;
    std::int32_t firstValue = 0;
    std::int32_t secondValue = 0;

    friend bool operator==(const TargetRecord&, const TargetRecord&) = default;
};

using TargetTable = std::array<TargetRecord, kTargetAreaCount>;

/// How the edition's panel edits the table.
struct TargetAreaOptions {
    /// The two numbers of each record are shown and written; without them only the towns are.
    bool numberBoxes = true;
    /// The row names, top to bottom.
    std::array<std::string_view, kTargetAreaCount> areaNames{};
};

/// The options of the edition's panel.
TargetAreaOptions targetAreaOptions(const Edition& edition);

/// The table as eaw.exe holds it. Refused when the file is too short to hold it.
platform::Result<TargetTable> readTargetTable(std::string_view exe);

/// The 60 bytes of the table.
std::string targetTableBytes(const TargetTable& table);

/// What the panel shows of one record: the town box and the two number boxes.
struct TargetRow {
    std::string town;
    std::string firstValue;
    std::string secondValue;

    friend bool operator==(const TargetRow&, const TargetRow&) = default;
};

using TargetRows = std::array<TargetRow, kTargetAreaCount>;

/// The rows for the table: each town box holds the town list's item for its index; an index
/// with no item shows the index and kNotInTownList, so that it is written back as it is.
/// The numbers are decimal text.
TargetRows targetRows(const TargetTable& table, const std::vector<std::string>& townItems);

/// The text after the index of a town box whose index has no item in the town list.
inline constexpr std::string_view kNotInTownList = "(not in the town list)";

/// The table the panel's boxes give, checked whole before anything is written: a town box
/// gives the index at its head (an empty box keeps the stored index); a number box must hold
/// a whole number in the signed 32-bit range. Without number boxes the stored numbers stay.
/// Refused, naming the row and the box, at the first box that is invalid.
platform::Result<TargetTable> tableFromRows(const TargetRows& rows, const TargetTable& stored,
                                            const TargetAreaOptions& options);

/// The write of the panel into eaw.exe: the 60 bytes of the table at its offset. Refused,
/// nothing to write, when eaw.exe is too short to hold the table or any box is invalid.
platform::Result<gamedata::BytePatch> targetTablePatch(std::string_view exe, const TargetRows& rows,
                                                       const TargetAreaOptions& options);

}  // namespace zek::campaign
