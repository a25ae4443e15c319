/*
 * Reads the text of an aircraft file in two ways: a summary that leaves out what it cannot use,
 * and a parser that refuses the file at the first fault it meets. Both split the text into lines
 * and turn values into numbers with Val and roundHalfEven. A parsed file has its whole value array
 * filled, so maxFuel and code index it without tests. Neither reader applies isPlainCode; a caller
 * that needs a plain code has to ask for it.
 */
#include "aircraft/aircraft_file.h"

#include <cmath>
#include <limits>

#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::aircraft {

namespace {

constexpr std::size_t kCodeFirstValue = 165;  // values are numbered from 1
// The name takes lines[0], so value k stands in lines[k] but in values[k - 1].
constexpr std::size_t kLines = 1 + kAircraftFileValues;

// True when the text starts with a number as Val reads it (blanks before it allowed).
bool startsWithNumber(std::string_view text) {
    // The first character that is not a blank decides: "  12" passes, "x12" does not, and empty or
    // blank text gives false.
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            continue;
        }
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == '&';
    }
    return false;
}

}  // namespace

AircraftFileSummary summarizeAircraftFile(std::string_view fileBytes) {
    const auto lines = platform::lineViews(fileBytes, kLines);
    AircraftFileSummary summary;
    if (!lines.empty()) {
        summary.name = std::string(lines[0]);
    }
    if (lines.size() > 1) {
        summary.slotText = std::string(lines[1]);
        if (startsWithNumber(lines[1])) {
            const double slot = std::floor(platform::Val(lines[1]));
            // The range is tested while the number is still a double, because converting one that
            // does not fit an int is undefined. A number out of range leaves slotNumber at 0.
            if (slot >= std::numeric_limits<int>::min() &&
                slot <= std::numeric_limits<int>::max()) {
                summary.slotNumber = static_cast<int>(slot);
            }
        }
    }
    for (std::size_t value = kCodeFirstValue; value <= kAircraftFileValues; ++value) {
        // A file of 167 lines ends at lines[166], so only values 165 and 166 can add to the code.
        if (value >= lines.size()) {
            break;
        }
        const long long code = platform::roundHalfEven(platform::Val(lines[value]));
        // A value that is no character code adds no character: the grid shows what it can.
        if (code >= 0 && code <= 255) {
            summary.code.push_back(static_cast<char>(code));
        }
    }
    return summary;
}

std::uint16_t AircraftFile::maxFuel() const {
    // Indexes 36 and 37 hold values 37 and 38: bytes 44 and 1 give 44 + 256 = 300.
    return static_cast<std::uint16_t>(values[36] | (values[37] << 8));
}

std::string AircraftFile::code() const {
    std::string code;
    for (std::size_t byte = kCodeFirstValue - 1; byte < kAircraftFileValues; ++byte) {
        code.push_back(static_cast<char>(values[byte]));
    }
    return code;
}

platform::Result<AircraftFile> parseAircraftFile(std::string_view fileBytes,
                                                 std::string_view fileName) {
    const auto lines = platform::lineViews(fileBytes, kLines);
    const std::string file(fileName);
    // Past this test lines[0] to lines[168] exist, so the reads below need no bounds check.
    if (lines.size() < kLines) {
        return platform::fail("The aircraft file " + file + " has " + std::to_string(lines.size()) +
                              " lines; it needs " + std::to_string(kLines) +
                              ": the aircraft's name and 168 values.");
    }
    AircraftFile result;
    result.name = platform::Trim(lines[0]);
    if (result.name.empty()) {
        return platform::fail("The aircraft file " + file +
                              " has no aircraft name in its first line.");
    }
    for (std::size_t k = 1; k <= kAircraftFileValues; ++k) {
        const long long value = platform::roundHalfEven(platform::Val(lines[k]));
        // The range applies to the rounded value: 255.4 passes as 255 and -0.4 as 0, while 255.5
        // rounds to the even 256 and is refused.
        if (value < 0 || value > 255) {
            return platform::fail("Line " + std::to_string(k + 1) + " of the aircraft file " +
                                  file + " reads \"" + std::string(lines[k]) +
                                  "\"; a value must be a number from 0 to 255.");
        }
        result.values[k - 1] = static_cast<std::uint8_t>(value);
    }
    return result;
}

bool isPlainCode(std::string_view code) {
    if (code.size() != 4) {
        return false;
    }
    for (char c : code) {
        // Written-out ranges keep the answer independent of the locale and work for negative char
        // values too.
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain) {
            return false;
        }
    }
    return true;
}

}  // namespace zek::aircraft
