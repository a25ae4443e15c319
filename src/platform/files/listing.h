#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zek::platform {

// Folder listings as the program's invisible file and folder lists give them: the names of a
// folder's ordinary files matching a pattern, or of its subfolders, sorted case-blind by
// compareNoCase. Hidden and system files are never listed.

/// True when the name matches the pattern: one or more elements joined by ";", each with the
/// wildcards "*" (any run of characters) and "?" (exactly one character), compared case-blind.
/// An element without a wildcard names one file. Blanks around an element are part of it and
/// an empty element matches nothing. As on Windows, an element ending in ".*" or "." also
/// matches a name without any dot ("*.*" matches "linkscreen").
bool matchesPattern(std::string_view name, std::string_view pattern);

/// The names (no folder) of the regular files in the folder that match the pattern, hidden and
/// system files left out, symbolic links followed, sorted by compareNoCase. The folder is found
/// case-blind; a missing or unreadable folder gives an empty list.
std::vector<std::string> listFiles(std::string_view folder, std::string_view pattern);

/// The names of the folder's subfolders, hidden ones left out, symbolic links followed, sorted
/// by compareNoCase. A missing or unreadable folder gives an empty list.
std::vector<std::string> listFolders(std::string_view folder);

/// The names of the folder's entries that match the pattern and are no regular file (a folder,
/// a pipe, a device, a link that leads nowhere), hidden ones left out, sorted by compareNoCase:
/// where a file is looked for, these are named to the player rather than passed over.
std::vector<std::string> listNonFiles(std::string_view folder, std::string_view pattern);

/// True when the entry is hidden: its name begins with "." (but is not "." or "..").
bool isHidden(std::string_view path);

}  // namespace zek::platform
