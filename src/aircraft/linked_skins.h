#pragma once

#include <string>

#include "platform/controls/controls.h"

namespace zek::aircraft {

class SkinGrid;

/// "Linked skins": an alternative aircraft names the skin folders that belong to it in the
/// skins.txt of its folder. In the mode "Active" installing the aircraft narrows the skin grid
/// to them; in the mode "Add" a click on a skin adds it to the list, which "Save for the
/// selected P folder" writes for the aircraft installed last. Below the skin grid: sorting it
/// and "Show all skins". Usable in the editions where the panel is live; the later editions
/// carry it hidden, so its mode stays "Inactive".
class LinkedSkins {
  public:
    explicit LinkedSkins(SkinGrid& skins);

    platform::Frame Frame11;
    platform::ControlArray<platform::OptionButton> Option6;  // Inactive, Active, Add
    platform::ListBox List1;
    platform::Label Label45;  // "Clr"
    platform::Label Label33;  // "Sort by aircraft name" / "Sort by A- folder name"
    platform::Label Label52;  // "Show all skins"

    /// True while a click on a skin adds it to the list instead of previewing it.
    bool addsOnClick() const;
    /// A click on a skin row in the mode "Add": arms selection by picture and lists the skin.
    void addClickedSkin();
    /// The installation of the aircraft in `aircraftFolder` (its full path): in the mode
    /// "Active" the skin grid shows only its linked skins (all skins when it has no
    /// skins.txt); in the mode "Add" the list is loaded for editing.
    void AircraftInstalled(const std::string& aircraftFolder);

    void SaveLinkedSkins();
    void SortSkinGrid();
    void ShowAllSkins();
    void FindSkinLast();

  private:
    void layOut();
    void wire();

    SkinGrid& skins_;
    /// The folder of the aircraft installed last, "" before the first installation.
    std::string installedFolder_;
};

}  // namespace zek::aircraft
