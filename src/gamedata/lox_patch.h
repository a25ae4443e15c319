#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "gamedata/byte_patch.h"
#include "platform/result.h"

namespace zek::gamedata {

// A loadout patch (*.lox) is a text file of pairs of lines: a 1-based byte position in
// loadout.dat, then the byte's value. A value line is the number at its start, rounded to a
// whole number (halves to the even neighbour).

/// The largest position a *.lox line may name; the size of loadout.dat bounds it when the
/// patch is applied.
inline constexpr long long kLoxPositionLimit = 999999999;

/// A whole number from 1 to `limit` filling its line (blanks around it allowed); nothing for
/// any other line.
std::optional<long long> wholePositionOf(std::string_view line, long long limit);

/// A value line as a byte: the number at its start, rounded; refused outside 0 to 255, naming
/// the line and the file.
platform::Result<char> byteValueOf(std::string_view line, std::size_t lineNumber,
                                   std::string_view fileName);

/// The byte patches of a *.lox file, in file order. Refused when it has an odd number of
/// lines, a position line that is not a whole number of 1 or more, or a value that does not
/// fit a byte.
platform::Result<std::vector<BytePatch>> loxPatches(std::string_view fileBytes,
                                                    std::string_view fileName);

}  // namespace zek::gamedata
