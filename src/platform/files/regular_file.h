#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string_view>

#include "platform/files/file_io.h"
#include "platform/result.h"

namespace zek::platform::detail {

// Policy: every read of the program goes through openRegularFile. Only an ordinary file (or a
// link to one) is read: a pipe, a device or a socket in place of a game file would block the
// program or never end, so it is refused without waiting. A file larger than the caller's
// limit is refused before a byte is read.

/// Opens the file that `ansiPath` names (found case-blind) for reading and fills `info`; the
/// cause when it cannot be read.
Status openRegularFile(std::string_view ansiPath, std::uint64_t limit, FileHandle& handle,
                       struct stat& info);

}  // namespace zek::platform::detail
