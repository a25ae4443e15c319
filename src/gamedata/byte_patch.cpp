/*
 * Overwrites a run of bytes inside a file image held in memory, without changing its length.
 */
#include "gamedata/byte_patch.h"

namespace zek::gamedata {

// The offset is tested first so that the subtraction cannot wrap below zero. With 10 bytes and
// offset 8, two bytes fit and three are refused.
platform::Status applyPatch(std::string& fileBytes, const BytePatch& patch) {
    if (patch.offset > fileBytes.size() || patch.bytes.size() > fileBytes.size() - patch.offset) {
        return platform::fail("The file holds " + std::to_string(fileBytes.size()) +
                              " bytes, too few to write " + std::to_string(patch.bytes.size()) +
                              " bytes at position " + std::to_string(patch.offset) + ".");
    }
    fileBytes.replace(patch.offset, patch.bytes.size(), patch.bytes);
    return {};
}

}  // namespace zek::gamedata
