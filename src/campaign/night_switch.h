#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "gamedata/byte_patch.h"

namespace zek::campaign {

// The night switch turns eaw.exe to night play and back by two bytes whose place depends on
// the game version: EB 5F for night, 94 07 for the game's normal day.

/// One game version the switch knows.
struct NightVersion {
    std::string_view caption;
    std::size_t offset;
};

/// The versions in the order of the window's options; the first is chosen when it opens.
inline constexpr std::array<NightVersion, 4> kNightVersions = {{
    {"EAW Version 1.2 and variants", 0x912B7},
    {"EAW Version 1.1 and variants", 0x8E241},
    {"EAW Version 1.0 and variants", 0xAAC03},
    {"EAW Version 1.2a", 0x9B6DB},
}};

/// The two bytes for the version (an index of kNightVersions): night or the normal day.
gamedata::BytePatch nightPatch(std::size_t version, bool night);

}  // namespace zek::campaign
