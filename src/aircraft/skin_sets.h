#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/folder_swap.h"

namespace zek::aircraft {

// The active skin set lies in `Skinfolder`; every other set of Skins.ini lies in the ZEK
// folder under its own name. A switch gives the active set its own name back and makes the
// chosen set `Skinfolder`: two renames, made as one swap (both checked first, the first undone
// when the second fails).

/// What the player is told of the swap when it fails.
inline constexpr std::string_view kSkinSetSwitch = "the switch of skin sets";

/// The renames of one switch, or the reason it cannot be made.
struct SkinSetSwitch {
    std::string refusal;
    std::vector<platform::FolderRename> renames;
};

/// The switch from the set `current` (the caption naming the active set) to the set `chosen`.
/// Nothing is to do when they are the same set; a switch is refused when the active set has
/// no name to go back under, or when either name is `Skinfolder` itself.
SkinSetSwitch planSkinSetSwitch(std::string_view current, std::string_view chosen);

}  // namespace zek::aircraft
