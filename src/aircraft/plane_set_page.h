#pragma once

#include <string>

#include "aircraft/plane_set_table.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::aircraft {

/// The plane-set frame "Link your skins to FMs and set the slots": the table `SG` of skins,
/// flight models, fuel and target slots per aircraft slot, the list of the loaded set's
/// flight-model folders `List12`, and the buttons that apply, save and open a set; with the
/// slot lists `List11` and `List7` of the alternative flight-model frame.
class PlaneSetPage : public core::Page {
  public:
    PlaneSetPage(core::MainWindow& window, core::PagePlace place);

    // The plane-set frame. (The window's invisibles already go by the name Frame19.)
    Frame PlaneFrame{window_, "PlaneFrame"};
    Label Label47{window_, "Label47"};  // "OK"
    Label Label59{window_, "Label59"};  // "Open a saved set-up"
    Label SavSet{window_, "SavSet"};    // "Save this set-up>>"
    Text Text16{window_, "Text16"};
    FileList SetFile{window_, "SetFile"};
    Grid SG{window_, "SG"};
    Grid List12{window_, "List12"};
    Label Label43{window_, "Label43"};  // "Clear and refresh"
    Label Label46{window_, "Label46"};  // "Show "F" folders for selection"
    Label Label62{window_, "Label62"};  // "Help?"
    Frame HelpFrame{window_, "HelpFrame"};
    Label HelpLab{window_, "HelpLab"};
    Frame Frame22{window_, "Frame22"};
    Label Label63{window_, "Label63"};
    Check Check15{window_, "Check15"};  // "Show details"
    Label Label60{window_, "Label60"};
    Label Label61{window_, "Label61"};
    // The slot lists of the alternative flight-model frame.
    Label FM{window_, "FM"};
    List List11{window_, "List11"};
    Label Label29{window_, "Label29"};  // "To"
    List List7{window_, "List7"};

    /// The row of `SG` whose skin picture the picture window showed last; 0 for none.
    int PictureRow = 0;
    /// The row whose flight model the details window showed last (the older editions).
    int DetailsRow = 0;

    void RefreshPlaneSetGrid();
    void AssignFlightModel();
    void PreviewListedModel();
    void ClearPlaneSetCell();
    void TypePlaneSetCell(int& keyAscii);
    void FilterFlightModelsBySlot();
    void PickTargetSlot();
    void ShowFolderList();
    void ShowPlaneSetHelp();
    void ApplyPlaneSet();
    void SavePlaneSet();
    void ShowSavedPlaneSets();
    void OpenPlaneSet();
    void ReadPlaneSetFile();
    void PreviewPlaneSetSkin();
    void OpenSkinSelector(int button);
    /// The click of the table in the editions with the details window: that window takes the
    /// name of the current row's skin as its caption.
    void NameDetailsWindow();
    /// The pointer over a flight-model cell in the editions with the details window: that
    /// window shows the flight model's description.
    void PreviewPlaneSetModel(int row);

    /// The table as `SG` holds it.
    PlaneSetTable table() const;
    /// Puts the table into `SG`: 31 rows, row 0 and columns 0 and 1 fixed.
    void showTable(const PlaneSetTable& table);

  private:
    void layout(core::PagePlace place);
    /// The lines of "contents.txt" of a folder of the loaded flight-model set.
    std::string flightModelDescription(const std::string& name) const;
    void wire();
    /// Copies the skin of the skin grid's row `skinRow` into the game folder and marks it
    /// loaded. False, after telling the player, when a file could not be copied.
    bool copyPlaneSetSkin(int skinRow, const std::string& folder);
    /// Replaces Planeset.txt with the table; tells the player when it cannot.
    void writePlaneSetFile(const PlaneSetTable& table);
    void tellNotices(const std::vector<std::string>& notices);
};

}  // namespace zek::aircraft
