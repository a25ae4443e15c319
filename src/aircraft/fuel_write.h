#pragma once

#include <optional>

#include "core/program.h"
#include "gamedata/byte_patch.h"
#include "platform/result.h"

namespace zek::aircraft {

/// Writes a fuel choice into the game's planes.dat, in place. A refused choice and a game
/// folder without planes.dat are told and change nothing (planes.dat is never made); no patch
/// (nothing chosen yet) does nothing. True when the bytes were written.
bool writeFuelPatch(core::Program& program,
                    const platform::Result<std::optional<gamedata::BytePatch>>& patch);

}  // namespace zek::aircraft
