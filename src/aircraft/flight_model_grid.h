#pragma once

#include <array>
#include <memory>
#include <string>

#include "aircraft/fuel.h"
#include "aircraft/install_files.h"
#include "aircraft/installation.h"
#include "aircraft/skin_selection_page.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::aircraft {

/// The alternative flight models of a loaded flight-model set: the grid `G1` on the frame
/// "Alternative FM/DMs:" (built by `GridSet`, shown by `SeeFrames`), its hover, sort and
/// double-click, and the installation of one row's aircraft into its slot (`G1DC`). It sets
/// the window's hooks `GridSet`, `SeeFrames`, `G1DC` and `SelectFlightModel`.
class FlightModelGrid : public core::Behaviour {
  public:
    FlightModelGrid(core::MainWindow& window, SkinSelectionPage& page);

    SkinSelectionPage& page;
    /// The folder of the aircraft installed last.
    Label Pflabel{window_, "Pflabel"};
    /// The hovered aircraft's slot and code beside "Planes.dat slot/skin", in the editions
    /// whose hover shows them. The window's `Label24` and `Label29` name other labels, so these
    /// have their own names.
    struct SlotAndCode {
        explicit SlotAndCode(platform::Form& form) : form_(form) {}
        platform::Form& form_;
        Label FmSlotCaption{form_, "FmSlotCaption"};  // "Planes.dat slot/skin"
        Label FmSlot{form_, "FmSlot"};
        Label FmCode{form_, "FmCode"};
    };
    std::unique_ptr<SlotAndCode> slotAndCode;

    // --- Shared state ---------------------------------------------------------------------
    /// The maximum fuel of every slot: from the set's planes.dat, the installed slot's entry
    /// from its aircraft file.
    MaxFuelTable MaxFuel{};
    /// For every slot the 1-based position of its maximum fuel's low byte in planes.dat.
    std::array<int, gamedata::AircraftSlot::kCount> FuelPosition{};
    /// The slot installed into last.
    int CurrentSlot = 0;

    // --- Public routines ------------------------------------------------------------------
    /// Fills `G1` with one row per aircraft folder of the flight-model set at `FMfolder` and
    /// reads the set's maximum fuel. A set without aircraft folders changes nothing.
    void GridSet(const std::string& FMfolder);
    /// Shows (true) or hides the flight-model frame with the labels that go with it.
    void SeeFrames(bool oui);
    /// Installs the aircraft of `G1`'s current row into its slot (or the target slot of
    /// `Label27`) with the fuel option chosen. Does nothing while FormReady is false. Every
    /// input is checked first; a refused one is told and changes neither files nor marks.
    void G1DC();
    /// The grid's double-click (and Enter): installs the current row.
    void SelectFlightModel();
    /// Hovering over `G1` shows the aircraft folder's description.
    void PreviewFlightModel();
    /// "Sort by aircraft name" / "Sort by EAW slot".
    void SortAircraftGrid();

    /// The request an installation of `G1`'s row `row` makes (the aircraft folder, its own
    /// slot, the target slot and code, the fuel option chosen).
    InstallRequest requestFor(int row) const;

  private:
    void placeSlotAndCode();
    bool sevenColumns() const;
    int ownSlotOf(int row) const;
    FuelOption chosenFuel() const;
    void paintRow(int row, std::int64_t colour);
    void markRow(int row, int slot);

    int lastHoverRow_ = 0;
};

/// Attaches the flight-model grid to a window that has the skin-selection page.
void attachFlightModelGrid(core::MainWindow& window);

}  // namespace zek::aircraft
