#pragma once

#include "aircraft/skin_selection_page.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::aircraft {

/// The list of flight-model folders `List10` beside the alternative aircraft: a click loads or
/// unloads the chosen F folder, found among the window's folder rows by name, as a click on its
/// row of the folder grid does.
class FlightFolderList : public core::Behaviour {
  public:
    FlightFolderList(core::MainWindow& window, SkinSelectionPage& page);

    /// A click on the list: toggles the chosen folder while the window is ready.
    void ToggleFlightFolder();

  private:
    SkinSelectionPage& page_;
};

/// Attaches the list's click to a window that has the skin-selection page.
void attachFlightFolderList(core::MainWindow& window);

}  // namespace zek::aircraft
