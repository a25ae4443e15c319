#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The boundary between the program's ANSI paths and the operating system's own names.
// Used by the file helpers only; the rest of the program sees ANSI strings.
namespace zek::platform::detail {

/// True for both separators the program's paths may hold, '\' and '/'.
bool isSeparator(char c);

/// The operating system's form of an ANSI path or name, separators made native; no case-blind
/// resolution.
std::filesystem::path nativeFromAnsi(std::string_view ansi);

/// The ANSI form of a native path or name.
std::string ansiFromNative(const std::filesystem::path& native);

/// The native full path that an ANSI path reaches when names are compared case-blind: each
/// existing component becomes the one existing entry equal to it case-blind (the exact name
/// first, else the first in the case-blind order), components from the first missing one on
/// are kept as given. Relative paths are taken from the current directory. "" gives "".
std::filesystem::path resolveNative(std::string_view ansiPath);

}  // namespace zek::platform::detail
