#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/folder_swap.h"
#include "platform/result.h"

namespace zek::campaign {

// A campaign set (an add-on folder whose name begins "Q") brings its own game saves. While it is
// loaded the game folder's `Savedata` holds its saves and `SD Default` the player's own; while
// it is not, its saves wait in its SD folder: "SD" and the set's name from its second character
// (Q-Normandy has SD-Normandy). The folders are exchanged by renames only, never by copies.

/// The folder that holds the player's own saves while a campaign set is loaded.
inline constexpr std::string_view kDefaultSaveFolder = "SD Default";

/// The SD folder of a campaign set: "SD" and the set's name without its first character.
std::string setSaveFolderName(std::string_view setName);

/// True when the set's name asks for an SD folder at start-up: it begins "Q " or "Q-".
bool takesSetSaveFolder(std::string_view setName);

/// The folder `path` (an SD folder's full path) exists, or belongs to a campaign set that the
/// loaded list `loadedLines` names (a line beginning "Q" whose SD name ends the path): true.
/// Otherwise the folder is created and the result is false.
bool EnsureSetSaveFolder(std::string_view path, const std::vector<std::string>& loadedLines);

/// Start-up: makes the SD folder of every campaign set of `setNames` (the folder grid's names)
/// that begins "Q " or "Q-" and is not loaded. Returns the folders that could not be made,
/// each with its reason.
std::vector<std::string> ensureSetSaveFolders(std::string_view eawDir,
                                              const std::vector<std::string>& setNames,
                                              const std::vector<std::string>& loadedLines);

/// The renames that take the saves of campaign set `from` out of `Savedata` and bring those of
/// `to` in; "" stands for the player's own saves (kept in `SD Default` while a set is loaded).
std::vector<platform::FolderRename> setSaveRenames(std::string_view from, std::string_view to);

/// Carries the renames out in the game folder, all or none: each folder to rename must be
/// there and each new name free (in any letter case) before the first rename is made, and the
/// renames made are undone when a later one fails. The error says what stood in the way.
platform::Status swapSetSaveFolders(std::string_view eawDir, std::string_view from,
                                    std::string_view to);

}  // namespace zek::campaign
