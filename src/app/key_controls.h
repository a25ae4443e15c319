#pragma once

#include <string>
#include <vector>

#include "app/general_settings_page.h"
#include "app/invisibles_page.h"
#include "core/main_window.h"
#include "platform/result.h"

namespace zek::app {

/// The key controls of "General Settings": the lines of the game folder's `KC` in the hidden
/// grid `G7`, one option of `Option13` per line, the cheatcheck and the KC code.
class KeyControls : public core::Behaviour {
  public:
    KeyControls(core::MainWindow& window, GeneralSettingsPage& general, InvisiblesPage& hidden);

    GeneralSettingsPage& general;
    InvisiblesPage& hidden;

    // --- What the rebuild of eaw.ini takes over from the choice ------------------------------
    /// The chosen line is to be applied at the next rebuild.
    bool ApplyKCRow = false;
    std::string OrigDisplayInfo;

    void SelectKeyControl(int index);
    void ShowKeyControl();
    void SetKeyControl();
    void ToggleCheatcheck();
    void ShowKeyControlHint(int index);
    void ClearKeyControlHint();
    /// A double-click on the current selection clears the key-control choice: the box is
    /// emptied, the cheatcheck unticked, the options cleared and eaw.ini rebuilt.
    void ClearKeyControlChoice();
    /// Fills the key-control grid `G7` from the game folder's `KC` (at most 30 lines of at most
    /// 40 fields; more is ignored) and offers one option of `Option13` per line. A missing
    /// `KC` offers none; an unreadable one offers none and is returned as the error.
    platform::Status fillKeyControls();
    /// The fields of the chosen key-control line (`G7`'s current row); empty when none.
    std::vector<std::string> chosenKeyControlLine() const;
};

}  // namespace zek::app
