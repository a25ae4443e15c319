#pragma once

#include <string>
#include <string_view>

#include "core/main_window.h"
#include "folders/script_replay.h"

namespace zek::folders {

/// The main window as a replay sees it: the folder grid `Unigrid` (name in column 1, mark in
/// column 2), the skin grid `SK1` (name in column 0, mark in column 1) and the grid of
/// alternative aircraft `G1` (name in column 0, mark in column 4). Rows are loaded through
/// the window's own routines, as a player's click would load them; a grid the edition lacks
/// has no rows.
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
    platform::Grid* grid(ReplayGrid which) const;

    core::MainWindow& window_;
};

}  // namespace zek::folders
