/*
 * Converts the target-area table between the bytes of eaw.exe, records and the text of the panel's
 * boxes. Reading goes from readTargetTable to targetRows; writing goes through targetTablePatch,
 * which reads the stored table again, lays the boxes over it and packs the result into one patch.
 * Everything works on bytes in memory and no file is opened here. An invalid box ends the
 * conversion before a patch exists, so a table is never partly changed.
 */
#include "campaign/target_area_table.h"

#include <limits>

#include "campaign/town_names.h"
#include "gamedata/little_endian.h"

namespace zek::campaign {

namespace {

constexpr std::array<std::string_view, kTargetAreaCount> kAreaNames = {
    "Channel", "Normandy", "Nth Germany", "Sth Germany", "London", "Berlin"};
// Differs from kAreaNames only in the two Germany rows, and only in what is shown; the record
// order is the same.
constexpr std::array<std::string_view, kTargetAreaCount> kFirstAreaNames = {
    "Channel", "Normandy", "North Germany", "South Germany", "London", "Berlin"};

// One past the last byte: 0x126D90 + 60 = 0x126DCC.
constexpr std::size_t kTableEnd = kTargetTableOffset + kTargetTableSize;

// Puts the lowest byte first and shifts in unsigned arithmetic; the cast at the end gives the
// sign, so FF FF FF FF becomes -1.
std::int32_t i32At(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= std::uint32_t{gamedata::le::byteAt(bytes, offset + i)} << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

// Only the length is tested, not the contents. It must pass before the records are read, since
// their offsets are fixed.
platform::Status checkHoldsTable(std::string_view exe) {
    if (exe.size() < kTableEnd) {
        return platform::fail("eaw.exe holds " + std::to_string(exe.size()) +
                              " bytes, too few for the target-area table, which ends at byte " +
                              std::to_string(kTableEnd) +
                              ". It may be another version of the game; nothing was changed.");
    }
    return {};
}

// A whole number in the signed 32-bit range, blanks around it allowed, as the player types it.
std::optional<std::int32_t> parseValue(std::string_view text) {
    // Only spaces are trimmed; a tab or a blank between digits is refused below as a character
    // that is no digit.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches an empty box, one of blanks only, and a sign with no digits after it.
    if (text.empty()) {
        return std::nullopt;
    }
    // The negative side reaches one further: "-2147483648" is accepted while "2147483648" is
    // refused.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

// Builds the refusal for one box, quoting its text as typed so that the player can find it.
platform::Error badBox(std::string_view area, std::string_view box, std::string_view text,
                       std::string_view want) {
    return platform::fail("The " + std::string(box) + " of the target area " + std::string(area) +
                          " holds \"" + std::string(text) + "\", which is not " +
                          std::string(want) + ". Nothing was written.");
}

}  // namespace

TargetAreaOptions targetAreaOptions(const Edition& edition) {
    TargetAreaOptions options;
    // Only the V11 form goes without number boxes and uses the first set of names.
    const bool first = edition.targetAreaForm() == TargetAreaForm::V11;
    options.numberBoxes = !first;
    options.areaNames = first ? kFirstAreaNames : kAreaNames;
    return options;
}

platform::Result<TargetTable> readTargetTable(std::string_view exe) {
    if (auto holds = checkHoldsTable(exe); !holds) {
        return holds.error();
    }
    TargetTable table;
    for (std::size_t i = 0; i < kTargetAreaCount; ++i) {
        // The last record starts at 0x126D90 + 50 = 0x126DC2, and its final byte, at r + 9, is the
        // last one before kTableEnd.
        const std::size_t r = kTargetTableOffset + kTargetRecordSize * i;
        table[i].townIndex = gamedata::le::u16At(exe, r);
        table[i].firstValue = i32At(exe, r + 2);
        table[i].secondValue = i32At(exe, r + 6);
    }
    return table;
}

std::string targetTableBytes(const TargetTable& table) {
    std::string bytes(kTargetTableSize, '\0');
    for (std::size_t i = 0; i < kTargetAreaCount; ++i) {
        const std::size_t r = kTargetRecordSize * i;
        gamedata::le::putU16(bytes, r, table[i].townIndex);
        // The cast to unsigned keeps the bit pattern, so a negative number reads back unchanged.
        gamedata::le::putU32(bytes, r + 2, static_cast<std::uint32_t>(table[i].firstValue));
        gamedata::le::putU32(bytes, r + 6, static_cast<std::uint32_t>(table[i].secondValue));
    }
    return bytes;
}

TargetRows targetRows(const TargetTable& table, const std::vector<std::string>& townItems) {
    TargetRows rows;
    for (std::size_t i = 0; i < kTargetAreaCount; ++i) {
        const std::size_t index = table[i].townIndex;
        // The stored index may lie beyond the loaded list, for instance when the list is empty, so
        // it is compared with the size before use.
        rows[i].town =
            index < townItems.size() ? townItems[index] : townItemText(index, kNotInTownList);
        rows[i].firstValue = std::to_string(table[i].firstValue);
        rows[i].secondValue = std::to_string(table[i].secondValue);
    }
    return rows;
}

platform::Result<TargetTable> tableFromRows(const TargetRows& rows, const TargetTable& stored,
                                            const TargetAreaOptions& options) {
    // Starting from the stored records means that whatever the panel leaves out or leaves empty is
    // written back as it was.
    TargetTable table = stored;
    for (std::size_t i = 0; i < kTargetAreaCount; ++i) {
        const std::string_view area = options.areaNames[i];
        if (!rows[i].town.empty()) {
            // The index comes from the item's own text, not from its position in the list box.
            const auto index = townIndexOfItem(rows[i].town);
            if (!index) {
                return badBox(area, "town box", rows[i].town, "a town of the town list");
            }
            table[i].townIndex = *index;
        }
        // Skips the number checks too, since the rows then carry no numbers to parse.
        if (!options.numberBoxes) {
            continue;
        }
        const auto first = parseValue(rows[i].firstValue);
        if (!first) {
            return badBox(area, "first number box", rows[i].firstValue,
                          "a whole number from -2147483648 to 2147483647");
        }
        const auto second = parseValue(rows[i].secondValue);
        if (!second) {
            return badBox(area, "second number box", rows[i].secondValue,
                          "a whole number from -2147483648 to 2147483647");
        }
        // Both numbers are stored only after both have parsed.
        table[i].firstValue = *first;
        table[i].secondValue = *second;
    }
    return table;
}

platform::Result<gamedata::BytePatch> targetTablePatch(std::string_view exe, const TargetRows& rows,
                                                       const TargetAreaOptions& options) {
    // The same bytes give the stored table and the length check, so the patch fits the file
    // contents passed in.
    auto stored = readTargetTable(exe);
    if (!stored) {
        return stored.error();
    }
    auto table = tableFromRows(rows, *stored, options);
    if (!table) {
        return table.error();
    }
    // The whole table goes out as one block of 60 bytes, unchanged records included.
    return gamedata::BytePatch{kTargetTableOffset, targetTableBytes(*table)};
}

}  // namespace zek::campaign
