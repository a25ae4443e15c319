#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zek::platform {

// Work that rewrites several game files one after the other (an aircraft installation) keeps,
// before its first write, a copy of each file it will change under a hidden name in the game folder
// (".zek-", twelve hexadecimal digits, ".kept") and writes a record in the ZEK folder naming each
// file with its copy, or that the file was not there. Once every file is written, the record's step
// says so, the copies go and the record is removed. The next start finds a record left by a
// crash: work not yet whole is undone (every file back byte for byte, a file it
// made removed); a whole one only loses its copies.

/// Keeps the files `names` of `eawDir` (those that exist) and writes the record of `what`.
Status beginKeptCopies(std::string_view zekDir, std::string_view eawDir, const std::string& what,
                       const std::vector<std::string>& names);

/// Every file is written: the copies go and the record is removed.
void endKeptCopies(std::string_view zekDir, std::string_view eawDir);

/// Puts right work a crash cut short; what the player is told ("" for nothing).
std::string recoverKeptCopies(std::string_view zekDir, std::string_view eawDir);

}  // namespace zek::platform
