#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/command_row.h"
#include "app/general_settings_page.h"
#include "app/invisibles_page.h"
#include "core/main_window.h"
#include "platform/controls/controls.h"
#include "platform/result.h"

namespace zek::app {

using core::Program;

/// The selector's own part of the main window: its pages (the command row, "General
/// Settings", the invisibles) and the behaviour that spans the window: the start-up, the
/// game's settings, the key controls, launch and exit. Each behaviour lives in its own file.
/// Controls of other subsystems' pages are reached by name and are null when the edition
/// lacks their page.
class MainPages : public core::Behaviour {
  public:
    MainPages(core::MainWindow& window, CommandRow& row, GeneralSettingsPage& general,
              InvisiblesPage& hidden);
    ~MainPages() override;

    core::MainWindow& window;
    CommandRow& row;
    GeneralSettingsPage& general;
    InvisiblesPage& hidden;

    // --- Controls of other pages this part reads and fills --------------------------------
    platform::ListBox* List3;  // categories
    platform::Grid* Unigrid;   // the folder grid
    platform::Image* MyImage;
    platform::ListBox* List4;     // music sets
    platform::Label* Label11;     // the current music set
    platform::FileListBox* GUPC;  // complete sets
    platform::Image* Image4;
    platform::FileListBox* File10;  // scripts
    platform::ListBox* List6;
    platform::TextBox* Text4;
    platform::Grid* SK1;  // skins
    platform::Image* Image2;
    platform::Label* Label7;
    platform::CheckBox* Check5;
    platform::CommandButton* Command12;
    platform::TextBox* Text3;
    platform::Frame* Frame6;
    platform::Grid* G1;
    platform::ListBox* List10;
    platform::ListBox* List8;
    platform::Label* Label48;

    // --- This part's fields -----------------------------------------------------------------
    bool ApplyKCRow = false;
    std::string OrigDisplayInfo;
    std::string KCCode = "00";

    // --- Start-up ---------------------------------------------------------------------------
    /// Load: makes both folders ready, reads the settings back, fills the lists and grids,
    /// replays the loaded state and only then sets FormReady.
    void InitMainForm();
    /// Load of the tabbed selection screen of the first two editions: its own steps, as far
    /// as the General tab goes (no folder grid).
    void InitSelectionScreen();
    /// Deletes the loose game files of the EAW folder (34 patterns, four names kept); a file
    /// that cannot be deleted stays and the player is told. Sets no caption.
    void CleanUp();
    /// Reads Skins.ini into `SkinSetNames`, the skin-set list `List8` (the sets whose folder
    /// exists) and `Label48` (the current set, the one without a folder of its name).
    void ReadSkinSets();

    // --- Game settings ----------------------------------------------------------------------
    /// Rebuilds the game folder's eaw.ini from the template and the options on screen and
    /// writes the key-control byte. Does nothing while FormReady is false.
    void inisave();
    /// "Restore my original eaw.ini": copies the template over the game's eaw.ini (and, in
    /// the editions that do, the pristine eaw.exe over the game's), sets the options back from
    /// it and clears the key-control choice. Leaves FormReady true.
    void RestoreOriginalIni();
    /// Shows the ini editor with the game folder's eaw.ini.
    void ShowIniEditor();
    /// Saves the editor's text as the game's eaw.ini (and as the template when "Also in ZEK
    /// Directory" is ticked).
    void SaveIniText();
    void HideIniEditor();
    /// The start-up reading: clears the options, selects "0" extra squads and the first sync
    /// rate, then sets the options from the game folder's eaw.ini without rebuilding it. An
    /// unreadable or missing file leaves those defaults and is returned as the error.
    platform::Status readBackStartupIni();
    /// True once the player has been told that a key-control byte could not be written.
    bool KeyControlByteWarned = false;
    /// True once the player has been told that the rebuilt eaw.ini could not be written.
    bool IniWriteWarned = false;

    // --- Key controls -----------------------------------------------------------------------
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

    // --- Launch, exit and window commands ---------------------------------------------------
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
    /// Fills the music-set list `List4` and the current set `Label11` from the game folder.
    void ListMusicSets();
    /// Switches to the Music.ini set chosen in `List4` by renaming folders.
    void SwitchMusicFolder();
    /// Switches to the MUSIC# set chosen in `List4` through the folder Musictemp.
    void SwitchMusicSet();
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
    /// Music.ini problems have been reported once in this window's life.
    bool MusicIniReported = false;

  private:
    // Each behaviour's file wires its own controls.
    void wireStartup();
    void wireSettings();
    void wireKeyControls();
    void wireCommands();
    void wireGameData();

    Program& program_;
};

/// The selector's part of the main window, loaded (and so started up) first when needed.
MainPages& mainPages(core::Program& program);

}  // namespace zek::app
