#pragma once

#include "aircraft/skin_grid.h"
#include "aircraft/skin_selection_page.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::aircraft {

/// The skin grid's hover of the editions up to ZEKSelect40: moving the pointer over a skin
/// shows its description and picture. From ZEKSelect38 the hover also selects: the row becomes
/// current, the flight-model grid shows the aircraft of the skin's model code and, in
/// ZEKSelect40, that code's slot becomes the target of the next installation. A cell entered
/// from the player's side previews as a click does.
class SelectionByPicture : public core::Behaviour {
  public:
    SelectionByPicture(core::MainWindow& window, SkinSelectionPage& page, SkinGrid& skins);

    SkinSelectionPage& page;
    SkinGrid& skins;
    /// The row previewed last by the hover; -2 after the pointer was over no skin row.
    int HoverRow = -2;
    /// The model code of the skin the hover selected last.
    Label skinlab1{window_, "skinlab1"};

    /// The MouseMove of the skin grid.
    void SelectByPicture();
    /// The EnterCell of the skin grid.
    void PreviewEnteredCell();
};

/// Attaches the hover to a window whose edition has it.
void attachSelectionByPicture(core::MainWindow& window);

}  // namespace zek::aircraft
