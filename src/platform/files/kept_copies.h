#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zek::platform {

// Work that rewrites several game files one after the other (an aircraft installation) writes,
// before its first write, a record in the ZEK folder naming each file it will change with the
// hidden name of its copy in the game folder (".zek-", twelve hexadecimal digits, ".kept"), or
// that the file was not there, and then makes the copies. Once every file is written, the
// record's step says so, the copies go and the record is removed. The next start finds a record
// left by a crash: work not yet whole is undone (every file back byte for byte from the copies
// that exist, a file it made removed); a whole one only loses its copies. A crash while the
// copies are made leaves every game file as it was, so putting back the copies made so far
// changes nothing and no copy stays behind.

/// Writes the record of `what` and keeps the files `names` of `eawDir` (those that exist).
/// When a copy cannot be made, the copies made go with the record.
Status beginKeptCopies(std::string_view zekDir, std::string_view eawDir, const std::string& what,
                       const std::vector<std::string>& names);

/// Every file is written: the copies go and the record is removed.
void endKeptCopies(std::string_view zekDir, std::string_view eawDir);

/// Puts right work a crash cut short; what the player is told ("" for nothing).
std::string recoverKeptCopies(std::string_view zekDir, std::string_view eawDir);

}  // namespace zek::platform
