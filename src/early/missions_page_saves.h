#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace zek::early {

// Each entry of the Missions page keeps the game's saves of its mission set in a companion
// folder of the ZEK folder while another set is loaded: "C-" and the entry's name from its
// third character (M-Battle and M Battle both have C-Battle, "M-Default EAW" has
// "C-Default EAW"). A pick copies the game's `savedata` out into the companion of the entry
// it leaves and fills `savedata` from the companion of the entry it picks.
//
// Policy: no save leaves `savedata` before its copy in the companion reads back equal; a copy
// that fails stops the swap with every save where it was.

/// The companion folder's name of a Missions page entry, or nothing when the entry's name
/// would make one that is no plain folder name inside the ZEK folder.
std::optional<std::string> missionCompanionName(std::string_view caption);

/// The game's save folder: EAW folder + "\savedata".
std::string saveFolderOf(std::string_view eawDir);

/// Copies every file and subfolder of `savedata` into `companion` (made when missing),
/// replacing files of the same names there and keeping its others, then reads back each file
/// directly in `savedata` from the companion. An error, naming the file, when a copy fails or
/// does not read back equal.
platform::Status copySavesOut(std::string_view savedata, std::string_view companion);

/// Deletes every file directly in `savedata`; its subfolders stay. Stops at the first file
/// that cannot be deleted.
platform::Status emptySaveFolder(std::string_view savedata);

/// Copies every file and subfolder of `companion` into `savedata` (made when missing),
/// merging subfolders of the same names.
platform::Status copySavesIn(std::string_view companion, std::string_view savedata);

}  // namespace zek::early
