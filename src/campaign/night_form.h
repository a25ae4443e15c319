#pragma once

#include "core/main_window.h"
#include "core/page.h"
#include "core/program.h"
#include "platform/controls/controls.h"

namespace zek::campaign {

/// The night switch window "niteform": the player picks the game version, which says where
/// the two night bytes lie in eaw.exe, and turns the game to night or back to day.
class NightForm : public platform::Form {
  public:
    explicit NightForm(core::Program& program);

    platform::Frame NPframe{*this, "NPframe"};
    platform::ControlArray<platform::OptionButton> niteopt{*this, "niteopt"};
    platform::CommandButton nitebut{*this, "nitebut"};
    platform::CommandButton daybut{*this, "daybut"};

    /// "Day ==> Night".
    void SetNightPatch();
    /// "Reset to normal".
    void ResetNightPatch();

  private:
    void writeNight(bool night);

    core::Program& program_;
    /// The offset of the last write.
    long long nightOffset_ = 0;
};

/// The main window's button that opens the night switch.
class NightButtonPage : public core::Page {
  public:
    NightButtonPage(core::MainWindow& window, core::PagePlace place);

    Button Command14{window_, "Command14"};

    /// Opens the night switch without holding up the main window.
    void ShowNightSwitch();
};

}  // namespace zek::campaign
