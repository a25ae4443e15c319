#pragma once

#include <memory>

#include "core/main_window.h"
#include "core/page.h"
#include "core/program.h"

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
    /// The music-set list with the current set, in the editions that list music sets here (the
    /// first grid edition has option buttons on General instead).
    struct MusicList {
        explicit MusicList(platform::Form& form) : form_(form) {}
        platform::Form& form_;
        List List4{form_, "List4"};  // music sets
        Label Label15{form_, "Label15"};
        Label Label11{form_, "Label11"};
    };
    std::unique_ptr<MusicList> music =
        program().edition().musicSetForm() == MusicSetForm::MusicTxtList ||
                program().edition().musicSetForm() == MusicSetForm::MusicIni
            ? std::make_unique<MusicList>(window_)
            : nullptr;
};

}  // namespace zek::folders
