#pragma once

#include <memory>
#include <vector>

#include "core/main_window.h"
#include "core/page.h"

namespace zek::campaign {

/// The music sets of the first grid editions: up to seven option buttons on the "General" tab,
/// each captioned with a MUSIC# folder of the game folder. A click swaps that folder with
/// `Music`; pointing at a button shows the set's name from its `music.txt` as the frame's
/// caption. Where the settings page already holds the buttons (`Option12`), this part works
/// them; otherwise it makes its own.
class MusicOptionsPart : public core::Behaviour {
  public:
    explicit MusicOptionsPart(core::MainWindow& window);
    ~MusicOptionsPart() override;

    /// Button `index` (0 to 6) and the frame around the buttons.
    platform::OptionButton& button(int index) const { return *buttons_.at(index); }
    platform::Control& frame() const { return *frame_; }

    /// Start-up: gives each MUSIC# folder of the game folder the next button, in listing
    /// order, and hides the others.
    void FillMusicOptions();
    /// A click on button `index`: swaps its folder with `Music`; the button is unselected
    /// again and keeps its caption.
    void SwitchMusicOption(int index);
    /// The mouse over button `index`: the set's name from its music.txt becomes the caption.
    void ShowMusicName(int index);

  private:
    struct OwnButtons;
    std::unique_ptr<OwnButtons> own_;
    std::vector<platform::OptionButton*> buttons_;
    platform::Control* frame_ = nullptr;
};

}  // namespace zek::campaign
