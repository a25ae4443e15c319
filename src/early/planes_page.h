#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/page.h"
#include "early/installed_planes.h"

namespace zek::early {

class SelectionScreen;

/// Tab 11 "Planes" of the selection screen: in the frame `Frame5` the inner tabs `Planetab`,
/// "Flight and Damage Model Scripts" with the Planes grid `G1` (and its hidden twin `G2`, the
/// path behind each cell) and "Fuel Load" with the fuel grid `Fuel`; in the second edition
/// also the description `Text3` of the hovered alternative. The FM/DMs page's pick builds the
/// grids from the loaded flight-model set; a click on an alternative installs it (second
/// edition), a click on a fuel value writes it into the game's planes.dat. The tab is
/// available only while a set with alternative aircraft is loaded.
class PlanesPage : public core::Page, public InstalledPlanes {
  public:
    PlanesPage(core::MainWindow& window, core::PagePlace place);
    ~PlanesPage() override;

    Frame Frame5{window_, "Frame5"};
    platform::TabControl Planetab{window_, "Planetab"};
    Grid G1{window_, "G1"};
    Grid G2{window_, "G2"};
    Grid Fuel{window_, "Fuel"};
    /// Hidden: `UnloadAllPlanes`.
    Button Command10{window_, "Command10"};
    /// The hovered alternative's `contents.txt` (second edition).
    std::unique_ptr<Text> Text3;

    /// Sets the screen's `SelectFmFolder` of the second edition and offers the installed
    /// cells; run once the screen stands.
    void attach(SelectionScreen& screen);

    /// The FM/DMs page's pick, second edition: the old set's skins and installed aircraft go
    /// (on a change of set), the old set's files out, the new set's in, and the Planes tab is
    /// built when the new set has P-folders.
    void SelectFmFolder(int index);
    /// Builds the Planes and fuel grids from the set folder; does nothing when it has no
    /// P-folder. True when the grids were built.
    bool GridSet(const std::string& FMfolder);
    /// Removes the flight files of the installed alternatives and empties the grids.
    void UnloadAllPlanes();
    /// The click on `G1`: installs the current cell's alternative into its slot.
    void InstallFlightModel();
    /// Installs again every alternative whose path is `path` (a line of `PlanesLoaded.txt`
    /// or of an AutoScript): its cell is made current, painted and installed. False when no
    /// cell holds it.
    bool InstallListedPlane(const std::string& path);
    /// The pointer moves over `G1` at (x, y), in twips: the hovered alternative's description.
    void PreviewPlaneCell(int x, int y);
    /// The click on `Fuel`: writes the current value into the game's planes.dat.
    void PickFuelLoad();

    std::vector<std::string> installedEntries() const override;

  private:
    SelectionScreen& screen() const;
    std::string fmOptionCaption(int index) const;
    void rebuildLoadedList();
    void showInstalledSlot(int slot, const std::string& name);
    void removeInstalledInRow(int row);
};

/// Registers the Planes page of the selection screen.
void registerPlanesPage(core::Program& program);

}  // namespace zek::early
