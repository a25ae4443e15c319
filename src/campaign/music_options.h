#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zek::campaign {

// The early editions offer the inactive music sets as option buttons captioned with their
// folder names; a click swaps that folder with `Music` through `Musictemp` as the list of the
// later editions does (app::planMusicTempSwap).

/// The number of music-set option buttons.
inline constexpr std::size_t kMusicOptionCount = 7;

/// The captions of the option buttons: the names of the EAW folder's MUSIC# folders (any
/// letter case), in the listing's order, at most kMusicOptionCount of them. `Music` itself is
/// never offered.
std::vector<std::string> musicOptionCaptions(const std::vector<std::string>& folderNames);

}  // namespace zek::campaign
