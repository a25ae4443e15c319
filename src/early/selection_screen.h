#pragma once

#include <array>
#include <string>

#include "core/main_window.h"

namespace zek::early {

/// The tabbed selection screen of the first two editions, the window "ZEKForm" there: the
/// fourteen tabs of the edition's captions, the General tab with the settings, the key
/// controls and the window's buttons, and the category tabs 1 to 13, which hold no pages yet.
/// It starts up in its own steps, not in the grid editions' ones (`app::MainPages`).
class SelectionScreen : public core::MainWindow {
  public:
    static constexpr int kTabCount = 14;
    static constexpr int kGeneralTab = 0;
    static constexpr int kLoadedListTab = 10;
    static constexpr int kPlanesTab = 11;

    explicit SelectionScreen(core::Program& program);
    ~SelectionScreen() override;

    /// The key-control boxes of the first edition, in the frame `Frame1`; none elsewhere.
    platform::ControlArray<platform::CheckBox> Check5{*this, "Check5"};
    /// The key-control boxes' captions without " enabled" or " disabled".
    std::array<std::string, 8> KeyBoxBaseCaptions{};

    /// Click of a key-control box: its caption says enabled or disabled; box 5 ("Enemy
    /// Icons/Padlock") ticks box 4 with it; eaw.ini is rebuilt once the window is ready.
    void ToggleKeyControlBox(int index);

  private:
    void buildKeyControlBoxes();
};

}  // namespace zek::early
