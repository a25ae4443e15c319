#pragma once

#include <array>

#include "core/main_window.h"
#include "core/startup_phases.h"

namespace zek::early {

/// The start-up of the selection screen, in order: the app fills its settings and key controls
/// on the General tab in the screen's phases; the screen's own steps disable the tabs that
/// wait for their pages, make the state files the first edition's locator does not, build the
/// category pages and the Graphics page, and untick the key-control boxes after the template is
/// restored. Each edition's own start-up marks what was loaded (ScreenRestore) and loads its
/// flight-model set again (ScreenFlightModel).
inline constexpr std::array kSelectionScreenStartup{
    core::StartupPhase::ScreenCredits,         core::StartupPhase::ScreenTabs,
    core::StartupPhase::ScreenSetUp,           core::StartupPhase::ScreenStateFiles,
    core::StartupPhase::ScreenPages,           core::StartupPhase::ScreenMissions,
    core::StartupPhase::ScreenGraphics,        core::StartupPhase::ScreenSlots,
    core::StartupPhase::ScreenRestore,         core::StartupPhase::ScreenSettings,
    core::StartupPhase::ScreenKeyControlBoxes, core::StartupPhase::ScreenFlightModel,
    core::StartupPhase::ScreenReady,
};

/// The selection screen's own steps of its start-up; gives the window the screen's order.
class ScreenStartup : public core::Behaviour {
  public:
    explicit ScreenStartup(core::MainWindow& window);

  private:
    void disableWaitingTabs();
    void makeStateFiles();
    /// Every page's state reset, the first entries without captions, the frames and previews
    /// placed, and the option pages built from the ZEK folder's subfolders.
    void buildPages();
};

}  // namespace zek::early
