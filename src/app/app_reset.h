#pragma once

#include "core/main_window.h"

namespace zek::app {

/// The app's part in a reset of the game folder: the key-control code back to "00", the
/// cheatcheck off once the original eaw.ini is back, and the online code entry's Auto Set-up
/// and clipboard number cleared with the online codes.
void attachResetParticipant(core::MainWindow& window);

}  // namespace zek::app
