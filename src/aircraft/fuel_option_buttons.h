#pragma once

#include "aircraft/skin_selection_page.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::aircraft {

/// The fuel options of the editions that set the fuel after an installation: choosing one
/// writes that share of the slot's maximum fuel (`Label26`) at the slot's fuel position
/// (`Label27`) in planes.dat. Editions with six options add "10%" and "5%".
class FuelOptionButtons : public core::Behaviour {
  public:
    FuelOptionButtons(core::MainWindow& window, SkinSelectionPage& page);

    SkinSelectionPage& page;

    /// The click of option `index`.
    void SetFuelPercent(int index);
};

/// Attaches the fuel options to a window whose edition sets the fuel after installing.
void attachFuelOptionButtons(core::MainWindow& window);

}  // namespace zek::aircraft
