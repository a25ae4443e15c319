#pragma once

#include "core/main_window.h"
#include "core/page.h"

namespace zek::editions::campaign {

/// The music sets of the first grid editions: up to seven option buttons on the "General" tab,
/// each captioned with a MUSIC# folder of the game folder. A click swaps that folder with
/// `Music`; pointing at a button shows the set's name from its `music.txt` as the frame's
/// caption.
class MusicOptionsPart : public core::Page {
  public:
    explicit MusicOptionsPart(core::MainWindow& window);

    Frame MusicFrame{window_, "MusicFrame"};
    Array<Option> Option12{window_, "Option12"};

    /// Start-up: gives each MUSIC# folder of the game folder the next button, in listing
    /// order, and hides the others.
    void FillMusicOptions();
    /// A click on button `index`: swaps its folder with `Music`; the button is unselected
    /// again and keeps its caption.
    void SwitchMusicOption(int index);
    /// The mouse over button `index`: the set's name from its music.txt becomes the caption.
    void ShowMusicName(int index);
};

}  // namespace zek::editions::campaign
