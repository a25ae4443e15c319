#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zek::gamedata {

// A string file (pnames.str, tarnames.str) holds numbered zero-terminated strings:
//   offset 0        size field (see SizeField)
//   offset 4        count n
//   offset 8 + 4k   entry k: where string k begins, counted from offset 8
//   offset 8 + 4n   the strings in index order, each followed by one zero byte
// Every field is four bytes, little-endian, but only its two low bytes are read; a field
// above 32767 is out of the program's range.

/// What the first field of a string file holds.
enum class SizeField {
    DataSize,     ///< the number of bytes after the 8-byte header (file length - 8)
    WholeLength,  ///< the whole file's length, as the early editions write it
};

/// The largest value a field may hold.
inline constexpr std::size_t kStringFileFieldLimit = 32767;

/// The strings of a string file, in index order. The reader goes by the entries: string k
/// runs from entry k to entry k+1 (the last one to the size field, and never past the end of
/// the file), and its text ends at its first zero byte. So padded tables and files whose size
/// field holds the whole length read the same names; a stored length of 1 or less, or
/// entries that do not ascend, give an empty text, which keeps its place. Refused: a file
/// too short for its header or its entry table, a field above 32767, a string that begins
/// past the end of the file. `fileName` names the file in the messages.
platform::Result<std::vector<std::string>> readStringFile(std::string_view fileBytes,
                                                          std::string_view fileName);

/// A packed string file of these strings: the first string right after the entry table, each
/// string's zero byte followed at once by the next string, nothing after the last zero byte.
/// Refused, before any byte is produced, when a string holds a zero byte (it would end there)
/// or when the size field would exceed 32767.
platform::Result<std::string> writeStringFile(const std::vector<std::string>& strings,
                                              SizeField sizeField, std::string_view fileName);

}  // namespace zek::gamedata
