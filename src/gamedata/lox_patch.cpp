/*
 * Turns the text of a loadout patch into a list of single-byte patches without touching
 * loadout.dat. loxPatches walks the lines two at a time, giving the first to wholePositionOf and
 * the second to byteValueOf. The first bad line ends the walk with an error, so a caller gets the
 * whole list or none of it.
 */
#include "gamedata/lox_patch.h"

#include <string>

#include "platform/files/text_file.h"
#include "platform/text/basic.h"

namespace zek::gamedata {

std::optional<long long> wholePositionOf(std::string_view line, long long limit) {
    const std::string text = platform::Trim(line);
    // Nine digits at most keep the sum below far from overflowing. Leading zeros count too, so
    // 0000000001 is refused.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > limit) {
        return std::nullopt;
    }
    return value;
}

platform::Result<char> byteValueOf(std::string_view line, std::size_t lineNumber,
                                   std::string_view fileName) {
    const long long value = platform::roundHalfEven(platform::Val(line));
    // The range is tested after rounding: 255.4 becomes 255 and passes, 255.5 becomes 256 and is
    // refused.
    if (value < 0 || value > 255) {
        return platform::fail("Line " + std::to_string(lineNumber) + " of " +
                              std::string(fileName) + " reads \"" + std::string(line) +
                              "\"; a value must be a number from 0 to 255.");
    }
    return static_cast<char>(value);
}

platform::Result<std::vector<BytePatch>> loxPatches(std::string_view fileBytes,
                                                    std::string_view fileName) {
    const auto lines = platform::lineViews(fileBytes);
    const std::string file(fileName);
    // Checked before the loop, which reads lines[i + 1] without a test of its own.
    if (lines.size() % 2 != 0) {
        return platform::fail(file + " has " + std::to_string(lines.size()) +
                              " lines; it needs pairs of a position and a value.");
    }
    std::vector<BytePatch> patches;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        const auto position = wholePositionOf(lines[i], kLoxPositionLimit);
        if (!position) {
            return platform::fail("Line " + std::to_string(i + 1) + " of " + file + " reads \"" +
                                  std::string(lines[i]) +
                                  "\"; a position must be a whole number of 1 or more.");
        }
        auto value = byteValueOf(lines[i + 1], i + 2, fileName);
        if (!value) {
            return value.error();
        }
        // Positions count from 1 and patch offsets from 0, so position 1 becomes offset 0.
        patches.push_back({static_cast<std::size_t>(*position - 1), std::string(1, *value)});
    }
    return patches;
}

}  // namespace zek::gamedata
