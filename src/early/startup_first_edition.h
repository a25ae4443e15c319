#pragma once

#include "core/main_window.h"
#include "core/page.h"
#include "core/program.h"

namespace zek::early {

/// The first edition's own steps of the screen's start-up: the installed aircraft's name on
/// the Single Skins tab is hidden first; at the end, once the window is ready, the loaded
/// flight-model set is picked again (its files are copied in again, the Planes grid rebuilt
/// and the aircraft of `PlanesLoaded.txt` installed again), and the General tab comes to the
/// front.
class FirstEditionStartup : public core::Behaviour {
  public:
    explicit FirstEditionStartup(core::MainWindow& window);

    /// Picks the FM/DMs page's current entry again with the window ready.
    void ReselectFlightModel();
};

/// Registers the start-up, the restore and the Planes grid of the first edition and the exit
/// of both early editions.
void registerScreenStartAndExit(core::Program& program);

}  // namespace zek::early
