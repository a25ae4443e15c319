#pragma once

#include "app/command_row.h"
#include "app/general_settings_page.h"
#include "core/main_window.h"

namespace zek::app {

/// Launch, exit and the window's commands: the command row's buttons, "New ZEK Directory",
/// the interface level and the links browser.
class LaunchAndExit : public core::Behaviour {
  public:
    LaunchAndExit(core::MainWindow& window, CommandRow& row, GeneralSettingsPage& general);

    CommandRow& row;
    GeneralSettingsPage& general;

    /// "FLY": starts the game folder's eaw.exe without waiting, then ends the selector or
    /// minimises it as "Exit ZEK" says. When the game cannot be started the player is told and
    /// the selector stays as it was.
    void LaunchGame();
    /// "Exit": ends at once while "Exit quickly" is ticked, else runs ExitSelector.
    void ExitCommand();
    /// The orderly exit: asks before it cancels an active cheatcheck, clears the key-control
    /// bytes of the files that exist, puts the eaw.ini template back and ends. Returns with the
    /// selector running when the player cancels or a key-control byte or a save cannot be
    /// written; a template that cannot be put back is reported and the exit still ends.
    void ExitSelector();
    void MinimiseSelector();
    /// "New ZEK Directory": runs the edition's reset (the first edition resets nothing), closes
    /// the main window and shows the locator, whose OK starts the window afresh.
    void ChangeZEKFolder();
    /// "Del MSN": deletes every Default*.msn of the game's Savedata folder.
    void DeleteDefaultMissions();
    /// Click of `Option10`: applies the interface level of the clicked button.
    void SetInterfaceLevel(int index);
    /// Makes the tabs available that the selected interface level offers.
    void ApplyInterfaceLevel();
    /// True while the Experts' Interface (`Option10(1)`) is selected.
    bool ExpertsInterface() const;
    void RunVux();
    void RunVuxMissionTool();
    /// Opens the links browser over the whole screen.
    void OpenBrowser();
};

}  // namespace zek::app
