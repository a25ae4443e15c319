/*
 * Carries out a fuel patch on the game's planes.dat and tells the player why when it cannot.
 */
#include "aircraft/fuel_write.h"

#include <string>

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::aircraft {

bool writeFuelPatch(core::Program& program,
                    const platform::Result<std::optional<gamedata::BytePatch>>& patch) {
    // The outer result says whether the choice was refused, the inner optional whether there is
    // something to write; only a refusal is told.
    if (!patch) {
        program.warn(patch.error().message + "\r\nThe fuel was not changed.");
        return false;
    }
    if (!*patch) {
        return false;
    }
    const std::string planes = platform::joinPath(program.state().EAWDir, "planes.dat");
    if (!platform::fileExists(planes)) {
        program.warn("The game folder has no planes.dat; the fuel was not changed.");
        return false;
    }
    if (auto status = platform::patchFile(planes, (*patch)->offset, (*patch)->bytes); !status) {
        program.report(status.error());
        return false;
    }
    return true;
}

}  // namespace zek::aircraft
