#pragma once

#include "core/main_window.h"

namespace zek::campaign {

/// The campaign subsystem's part in a reset of the game folder: the career panel's labels of
/// the picked save, and the loaded list and package names of the beginner's GUP panel.
void attachResetParticipant(core::MainWindow& window);

}  // namespace zek::campaign
