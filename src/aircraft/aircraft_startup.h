#pragma once

#include "core/main_window.h"

namespace zek::aircraft {

/// The aircraft subsystem's steps of the main window's start-up: the list of flight-model
/// folders, the skin grid and its tools, the replayed flight-model set, the slot filter, the
/// skin sets and the plane-set table, each on the aircraft pages the edition has.
class AircraftStartup : public core::Behaviour {
  public:
    explicit AircraftStartup(core::MainWindow& window);

  private:
    void showSkins();
    void showReplayedFlightModels();
    void readSkinSetsAndPlaneSets();
};

/// Attaches the aircraft start-up to the main window of every grid edition.
void attachAircraftStartup(core::MainWindow& window);

}  // namespace zek::aircraft
