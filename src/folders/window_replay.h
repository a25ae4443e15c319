#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/main_window.h"
#include "folders/script_replay.h"

namespace zek::folders {

/// The main window as a replay sees it: the folder rows, skin rows and aircraft rows the
/// subsystems offer as ports (`core::FolderRows`, `core::SkinRows`, `core::AircraftRows`).
/// Rows are loaded through the window's own routines, as a player's click would load them; a
/// list the edition lacks has no rows.
class WindowReplayTarget : public ReplayTarget {
  public:
    explicit WindowReplayTarget(core::MainWindow& window);

    int rows(ReplayGrid grid) const override;
    std::string name(ReplayGrid grid, int row) const override;
    bool marked(ReplayGrid grid, int row) const override;
    void makeCurrent(ReplayGrid grid, int row) override;
    void toggleCurrent(ReplayGrid grid) override;
    void installCurrentAircraft(AircraftInstall how) override;
    bool aircraftShown() const override;
    void showAircraft() override;
    void writeLoadedState() override;
    void resetAll() override;
    void applyAiCode(std::string_view code) override;
    void selectKeyControl(std::string_view selection) override;

  private:
    int& current(ReplayGrid grid);

    core::MainWindow& window_;
    std::array<int, 3> current_{};  // the row made current last, per grid
};

}  // namespace zek::folders
