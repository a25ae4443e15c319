#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace zek::folders {

// MN.log in the ZEK folder is the host's log of the Magic Numbers made: lines ended by CR LF,
// two per entry, the number and then the four AI aircraft. The player edits it freely in the
// log box; nothing but the box ever reads it.

/// The full path of MN.log in the ZEK folder.
std::string magicLogPath(std::string_view zekDir);

/// The two lines an entry adds: the Magic Number (possibly empty), then the four role labels
/// (Allied fighter, Allied bomber, Axis fighter, Axis bomber), each from its fourth character
/// on, joined by ", ". A label holds "NN: name", so each name keeps the blank before it.
std::string magicLogEntry(std::string_view number, const std::array<std::string, 4>& roleLabels);

/// The log box's text for the file's bytes: every line followed by CR LF.
std::string magicLogBoxText(std::string_view fileBytes);

/// The file's bytes for the box's text: the text and one CR LF. A box saved as loaded
/// therefore gains one empty line at the end.
std::string magicLogFileBytes(std::string_view boxText);

/// Creates an empty MN.log when the ZEK folder has none (in any spelling).
platform::Status ensureMagicLog(std::string_view zekDir);

/// The log box's text for MN.log; an empty text when the file is missing.
platform::Result<std::string> readMagicLog(std::string_view zekDir);

/// Appends an entry to MN.log, creating it when missing. The file is replaced whole, so a
/// failure leaves it as it was.
platform::Status appendMagicLogEntry(std::string_view zekDir, std::string_view entry);

/// Replaces MN.log with the box's text, atomically.
platform::Status saveMagicLog(std::string_view zekDir, std::string_view boxText);

}  // namespace zek::folders
