#pragma once

#include "core/main_window.h"
#include "core/page.h"

namespace zek::folders {

/// The folder grid's frame: categories, the folder grid, the hovered folder's preview and the
/// music sets.
class WorldSettingsPage : public core::Page {
  public:
    WorldSettingsPage(core::MainWindow& window, core::PagePlace place);

    Frame LoadFrame{window_, "LoadFrame"};
    Label Label22{window_, "Label22"};
    List List3{window_, "List3"};  // categories
    Label Label9{window_, "Label9"};
    Label Label6{window_, "Label6"};
    Grid Unigrid{window_, "Unigrid"};
    Image MyImage{window_, "MyImage"};
    Label MyLabel{window_, "MyLabel"};
    Text Text9{window_, "Text9"};
    List List4{window_, "List4"};  // music sets
    Label Label15{window_, "Label15"};
    Label Label11{window_, "Label11"};
};

}  // namespace zek::folders
