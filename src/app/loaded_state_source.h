#pragma once

#include "core/loaded_state_sources.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::app {

class GeneralSettingsPage;

/// General Settings' part of the loaded state: the interface level and the season of the
/// online code; the replay also puts the Magic Number and its key-control code back on the
/// page.
class LoadedSettings final : public core::Behaviour, public core::LoadedStateSource {
  public:
    LoadedSettings(core::MainWindow& window, GeneralSettingsPage& page);

    void contribute(core::LoadedState& state) override;
    void replay(const core::LoadedReplay& replay) override;

  private:
    GeneralSettingsPage& page_;
};

/// Registers the part where the window holds General Settings.
void attachLoadedStateSource(core::MainWindow& window);

}  // namespace zek::app
