#pragma once

#include "core/main_window.h"

namespace zek::aircraft {

/// The aircraft subsystem's part in a reset of the game folder: the plane-set file and table,
/// the skin grid (its marks cleared, or in the earlier forms each loaded skin unloaded through
/// its own toggle), the aircraft grid, the slot filter and the flight-model frame.
void attachResetParticipant(core::MainWindow& window);

}  // namespace zek::aircraft
