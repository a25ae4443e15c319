#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/target_area_table.h"
#include "campaign/town_names.h"
#include "platform/result.h"

namespace zek::campaign {

// The target-area panel and the night switch on disk. Both write eaw.exe in place and only
// where it already holds every byte written: a missing or short eaw.exe is refused, never
// created or lengthened.

/// The town list of the EAW folder: from its `tarnames.str`, else the built-in names; a file
/// that cannot be read or used gives the built-in names and a message.
TownList loadTownList(std::string_view eawDir);

/// The rows the panel shows for eaw.exe's table. Refused for a missing or short eaw.exe.
platform::Result<TargetRows> readTargetRows(std::string_view exePath,
                                            const std::vector<std::string>& townItems);

/// Writes the panel's rows into eaw.exe: every box is checked first and nothing is written
/// when one is invalid, eaw.exe is missing or too short.
platform::Status writeTargetRows(std::string_view exePath, const TargetRows& rows,
                                 const TargetAreaOptions& options);

/// Writes the night (or day) bytes of the version (an index of kNightVersions) into eaw.exe.
platform::Status writeNightBytes(std::string_view exePath, std::size_t version, bool night);

}  // namespace zek::campaign
