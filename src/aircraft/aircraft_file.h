#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/aircraft_record.h"
#include "platform/result.h"

namespace zek::aircraft {

// An aircraft file (*.zek) is a text file: line 1 the aircraft's name as the game shall show
// it, lines 2 to 169 the values 1 to 168, one decimal number a line, value k being byte k - 1
// of the aircraft's record in planes.dat. Value 1 is the aircraft's own slot, values 37 and
// 38 its maximum fuel (low byte first), values 165 to 168 the character codes of its
// four-letter code. Lines after line 169 are ignored. A value is the number at the start of
// its line (none counts as 0), rounded to a whole number.

/// The number of values an aircraft file carries: bytes 0 to 167 of a record.
inline constexpr std::size_t kAircraftFileValues = gamedata::AircraftRecord::kAircraftFileSize;

/// What the flight-model grid shows of an aircraft file. Read leniently: a file that ends
/// early still gives its row, its code holding the characters that were read.
struct AircraftFileSummary {
    std::string name;      ///< line 1 as read
    std::string slotText;  ///< line 2 as read
    std::string code;      ///< the characters of values 165 to 168, case as in the file
    /// The slot as a whole number: the number at the start of line 2, rounded down; 0 when
    /// line 2 does not start with a number.
    int slotNumber = 0;
};

AircraftFileSummary summarizeAircraftFile(std::string_view fileBytes);

/// An aircraft file that an installation may write: 169 lines, a name that is not blank and
/// 168 values that each fit a byte.
struct AircraftFile {
    /// Line 1 without its leading and trailing blanks; blanks inside it stay.
    std::string name;
    /// Values 1 to 168 as record bytes 0 to 167.
    std::array<std::uint8_t, kAircraftFileValues> values{};

    /// The maximum fuel the file carries: value 38 x 256 + value 37, unsigned.
    std::uint16_t maxFuel() const;
    /// The four characters of values 165 to 168, case as in the file.
    std::string code() const;
};

/// Reads an aircraft file for an installation. Refused, naming the line, when the file has
/// fewer than 169 lines, the name line has no character besides blanks, or a value does not
/// fit a byte (below 0 or above 255 once rounded). `fileName` names the file in the messages.
platform::Result<AircraftFile> parseAircraftFile(std::string_view fileBytes,
                                                 std::string_view fileName);

/// True when the code can name a flight file: exactly four ASCII letters or digits.
bool isPlainCode(std::string_view code);

}  // namespace zek::aircraft
