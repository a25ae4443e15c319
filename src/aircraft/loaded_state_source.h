#pragma once

#include "core/loaded_state_sources.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::aircraft {

class SkinSelectionPage;

/// The skin selection page's part of the loaded state: the loaded skins and the installed
/// alternative aircraft, and the flight-model folder chosen in the list of flight and skin
/// folders.
class LoadedSkinsAndAircraft final : public core::Behaviour, public core::LoadedStateSource {
  public:
    LoadedSkinsAndAircraft(core::MainWindow& window, SkinSelectionPage& page);

    /// Adds the skins marked in the skin grid and, while their frame shows, the aircraft
    /// marked in the flight-model grid; selects the loaded F folder in the list of folders
    /// where the edition does.
    void contribute(core::LoadedState& state) override;
    /// Marks every skin a line ends with and installs every aircraft a line names.
    void replay(const core::LoadedReplay& replay) override;

  private:
    void replaySkins(const core::LoadedReplay& replay);
    void replayAircraft(const core::LoadedReplay& replay);

    SkinSelectionPage& page_;
};

/// Registers the part where the window holds the skin selection page.
void attachLoadedStateSource(core::MainWindow& window);

}  // namespace zek::aircraft
