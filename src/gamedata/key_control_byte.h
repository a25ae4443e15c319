#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/result.h"

namespace zek::gamedata {

// The one writer and reader of the key-control byte, for every subsystem that sets it.

/// Which of the two game files that carry the key-control byte a step writes: a rebuild of
/// eaw.ini and the orderly exit write both, the start-up and "Reset All" only flt.cdf.
enum class KeyControlFiles { Both, FltCdfOnly };

/// One game file whose key-control byte could not be written.
struct KeyControlByteFailure {
    std::string file;  // the name as the game folder lists it
    platform::Error error;
};

/// Writes the key-control byte `value` at offset 1 of the game folder's `V1V1.FLT` and at
/// offset 0x9571 of its `flt.cdf`. Policy: a file counts only when the folder lists it (in any
/// letter case; hidden files are not listed) and is written under the name as listed; neither
/// file is ever created or lengthened. The first file that cannot be written (too short for its
/// offset, read-only, in use) ends the step and is returned, so that a file after it keeps its
/// byte too; an empty result: every listed file was written.
std::vector<KeyControlByteFailure> writeKeyControlByte(const std::string& eawDir,
                                                       std::uint8_t value, KeyControlFiles files);

/// The key-control byte of the game folder's `flt.cdf` (offset 0x9571), the file found in any
/// letter case. An error when the folder lists no `flt.cdf` or it is too short.
platform::Result<std::uint8_t> readKeyControlByte(const std::string& eawDir);

/// The failures in the player's words, one line each.
std::string describeFailures(const std::vector<KeyControlByteFailure>& failures);

}  // namespace zek::gamedata
