#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zek::platform {

// Paths are ANSI strings. Both '\' and '/' separate components in any path given to these
// routines, because the program builds its paths with '\'; a backslash inside a Linux file
// name is therefore not supported. Names are matched case-blind, as on Windows.

/// The separator of this system: '/'.
char pathSeparator();

/// The folder and the name joined by exactly one separator; a separator ending the folder or
/// starting the name is not doubled, and a root folder ("/", "C:\") stays a root. An empty
/// folder gives the name alone.
std::string joinPath(std::string_view folder, std::string_view name);

/// True when `name` can only mean an entry directly inside its folder: not empty, not "." or
/// "..", no separator, drive colon, wildcard or other character Windows refuses in a name,
/// no blank or dot at its end (Windows drops them and reaches another entry), and at most 255
/// characters (no file system holds a longer name). Names read
/// from the collection's files must pass this before they are joined to a folder.
bool isPlainName(std::string_view name);

/// The text after the last separator ("" when the path ends with one; the whole path when it
/// has none).
std::string fileNamePart(std::string_view path);

/// The text before the last separator, without trailing separators; a root stays itself
/// ("/a" gives "/", "C:\a" gives "C:\"); a path without separator gives "".
std::string parentFolder(std::string_view path);

/// The full path that `path` reaches when names are compared case-blind: every component that
/// exists is spelt as on disk (the exact spelling when it exists, else the first case-blind
/// match in the case-blind order); components from the first missing one on are kept as given,
/// so a new file gets the caller's spelling while an existing one is reached in any spelling.
/// A relative path is taken from the current directory. "" gives "".
std::string resolvePath(std::string_view path);

/// The current directory's full path, or "" when it cannot be read.
std::string currentDirectory();

/// Makes the folder (found case-blind) the current directory of the process, as starting the
/// program in it would.
Status setCurrentDirectory(std::string_view path);

/// The places the drive list offers: "/" first, then, in the case-blind order, the mounted
/// volumes of real file systems under /media, /mnt and /run/media, and the home folder.
std::vector<std::string> listDrives();

/// The drive list built from the text of /proc/self/mounts and the home folder's path: "/",
/// then the mount points of real file systems at or under /media, /mnt or /run/media and the home
/// folder, sorted case-blind, each once.
std::vector<std::string> drivesFromMounts(std::string_view mountsText, std::string_view home);

}  // namespace zek::platform
