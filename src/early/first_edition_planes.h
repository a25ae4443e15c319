#pragma once

#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/page.h"
#include "early/planes_grid.h"

namespace zek::early {

class PlanesPage;
class SelectionScreen;

// The FM/DMs page and the Planes tab of the first edition. Picking a flight-model set unloads
// the old set (its installed alternatives' copied files first, on a change of set), loads the
// new one and, when the new set has P-folders and the game folder a planes.dat, builds the
// Planes grid: one row per aircraft slot and one cell per aircraft file (*.zek) of every
// P-folder, whose second line names the slot; the hidden twin holds the file's path. The
// installed cells (painted) are kept in `PlanesLoaded.txt` as grid positions and installed
// again when the grid is rebuilt. A click on a cell installs its P-folder's aircraft into the
// row's slot; a click on an empty cell removes the row's installed alternative.

/// The first edition's offer of a set: one alternative per aircraft file of each P-folder, in
/// folder order and within a folder in file order: the file's first line as read, its second
/// line rounded as the slot, the file's path; bold when the file is a full one (more than 100
/// lines). A file that cannot be read, has fewer than two lines or names no slot from 0 to 29
/// lands in `skipped`, to be named to the player.
SetAlternatives readFirstEditionAlternatives(const std::vector<std::string>& folders);

/// A line of `PlanesLoaded.txt` in the first edition's form: two numbers separated by blanks
/// or a comma, the row and the column (their whole parts). False when the line holds no two
/// numbers.
bool readGridPosition(const std::string& line, int& row, int& col);

class FirstEditionPlanes : public core::Behaviour {
  public:
    FirstEditionPlanes(core::MainWindow& window, PlanesPage& planes);

    /// The FM/DMs page's pick: option `index`.
    void SelectFmFolder(int index);
    /// Removes the copied files of every installed alternative, empties `PlanesLoaded.txt`
    /// and the grids.
    void UnloadAllPlanes();
    /// The click on a cell of the Planes grid.
    void InstallFlightModel();
    /// The pointer moves over the Planes grid at height `y` (twips): the hovered alternative's
    /// P-folder name, description and picture.
    void PreviewPlaneCell(int y);

    // The preview of the hovered alternative, above the inner tabs of the Planes tab.
    Label PLabel4{window_, "PLabel4"};
    /// The hovered P-folder's name.
    Label PLabel3{window_, "PLabel3"};
    Label PLabel6{window_, "PLabel6"};
    Label PLabel7{window_, "PLabel7"};
    /// The hovered P-folder's `contents.txt`.
    Label PLabel1{window_, "PLabel1"};
    /// The hovered P-folder's `planepic`.
    Image PImage1{window_, "PImage1"};
    /// Hidden: the hovered P-folder's path.
    Label Plabel2{window_, "Plabel2"};

  private:
    void layOutPreview();
    SelectionScreen& screen() const;
    std::string fmCaption(int index) const;
    void buildPlanesTab(const std::string& setFolder);
    void replayPlanesLoaded();
    /// Installs the alternative of cell (row, col) into slot `row`; the copied files' names
    /// land in `copied`. False, with the player told, when nothing was installed.
    bool installCell(int row, int col, std::vector<std::string>& copied);
    /// Removes the row's installed alternatives other than `keepCol`: their copied files go
    /// from the game folder, except those named in `keep` (an installation just copied them),
    /// and their cells lose their colour.
    void removeInstalledInRow(int row, int keepCol, const std::vector<std::string>& keep);
    void deleteCopiedFiles(const std::string& aircraftFile, const std::vector<std::string>& keep);
    void savePlanesLoaded();

    PlanesPage& planes_;
};

/// Sets the FM/DMs page's pick and the Planes grid's handlers of the first edition.
void attachFirstEditionPlanes(core::MainWindow& window);

}  // namespace zek::early
