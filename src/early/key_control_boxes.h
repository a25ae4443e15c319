#pragma once

#include <array>
#include <string>

#include "core/key_control_boxes.h"
#include "core/main_window.h"

namespace zek::early {

/// The key-control boxes of the first edition's selection screen, in the invisibles' frame
/// `Frame1` on the General tab: each ticked box takes one group of the game's key controls
/// away; together they make the key-control byte while the cheatcheck is on. The boxes are
/// built here, once the window's pages stand, and offered to the rebuild of eaw.ini as the
/// port `core::KeyControlBoxes`.
class KeyControlBoxPanel : public core::Behaviour, public core::KeyControlBoxes {
  public:
    explicit KeyControlBoxPanel(core::MainWindow& window);

    Array<Check> Check5{window_, "Check5"};
    /// The boxes' captions without " enabled" or " disabled".
    std::array<std::string, 8> KeyBoxBaseCaptions{};

    /// Click of a key-control box: its caption says enabled or disabled; box 5 ("Enemy
    /// Icons/Padlock") ticks box 4 with it; eaw.ini is rebuilt once the window is ready.
    void ToggleKeyControlBox(int index);
    /// Unticks every box, from the last to the first.
    void untickAll() override;

    int tickedBoxes() const override;
};

/// Builds the boxes on `window` and provides them as its `core::KeyControlBoxes`.
void attachKeyControlBoxes(core::MainWindow& window);

}  // namespace zek::early
