#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_ops.h"
#include "platform/result.h"

namespace zek::platform {

// Text files hold Windows-1252 lines ended by CR LF. Reading also accepts a lone CR or a lone
// LF as a line end, so files written on Linux read too; writing always ends every line with
// CR LF. Every byte other than CR and LF survives a read and a write unchanged.

/// The lines of the text: a line ends at CR LF, a lone CR or a lone LF; a last line without an
/// end is still a line; an empty text has no lines.
std::vector<std::string> splitLines(std::string_view bytes);

/// The lines as splitLines finds them, as views into `bytes` (nothing is copied); at most
/// `most` lines.
std::vector<std::string_view> lineViews(std::string_view bytes, std::size_t most = SIZE_MAX);

/// The lines, each followed by CR LF.
std::string joinLinesCrLf(const std::vector<std::string>& lines);

/// The lines of the file, as splitLines gives them; the file is read as readFile reads it,
/// up to the size limit of text files.
Result<std::vector<std::string>> readLines(std::string_view path,
                                           std::uint64_t limit = kTextFileLimit);

/// Writes the lines, each followed by CR LF, replacing the file atomically.
Status writeLines(std::string_view path, const std::vector<std::string>& lines);

}  // namespace zek::platform
