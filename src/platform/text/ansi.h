#pragma once

#include <string>
#include <string_view>

namespace zek::platform {

// Policy: the program holds text as Windows-1252 ("ANSI") bytes, one byte per character,
// exactly as the game's files hold them. These two routines are the only bridge to UTF-8,
// used where text leaves or enters the program (file names on Linux, display, clipboard).

/// Converts Windows-1252 bytes to UTF-8. Every byte has a character: the five bytes that
/// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 etc., as on
/// Windows, so ansiFromUtf8(utf8FromAnsi(s)) == s for every s.
std::string utf8FromAnsi(std::string_view ansi);

/// Converts UTF-8 to Windows-1252 bytes. A character that Windows-1252 cannot hold becomes
/// '?'. A byte that is not part of valid UTF-8 is kept as the byte of the same value (read
/// as Latin-1), so malformed text loses nothing silently.
std::string ansiFromUtf8(std::string_view utf8);

}  // namespace zek::platform
