#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zek::core {

/// The program-wide state that every window shares: the two folders, the answers of the
/// existence helpers, the aircraft slot codes and the picture and colour defaults.
struct ModuleState {
    /// The game folder: the current directory at start or the folder picked in the locator.
    std::string EAWDir;
    /// The add-on collection's folder.
    std::string ZEKDir;
    /// The first line of the game folder's `LastZEKDir` as the locator read it ("None" on a
    /// first start).
    std::string PrevZEKDir;
    std::array<std::string, 30> AircraftCodes{};
    std::string BackgroundPicture;
    std::int64_t DefaultCellColour = 0;
    /// The number of the key-control line chosen last, 1 to 30; 0 before any choice.
    int KCNumber = 0;
};

}  // namespace zek::core
