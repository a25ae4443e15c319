/*
 * Builds the two-byte patch at the version's offset; an unknown index throws std::out_of_range.
 */
#include "campaign/night_switch.h"

namespace zek::campaign {

gamedata::BytePatch nightPatch(std::size_t version, bool night) {
    return {kNightVersions.at(version).offset,
            night ? std::string("\xEB\x5F", 2) : std::string("\x94\x07", 2)};
}

}  // namespace zek::campaign
