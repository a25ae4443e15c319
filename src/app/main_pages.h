#pragma once

#include <string>

#include "app/command_row.h"
#include "app/general_settings_page.h"
#include "app/ini_settings.h"
#include "app/invisibles_page.h"
#include "app/key_controls.h"
#include "app/launch_exit.h"
#include "app/music_sets.h"
#include "core/main_window.h"

namespace zek::app {

using core::Program;

/// The selector's own part of the main window: its pages (the command row, "General
/// Settings", the invisibles), its behaviours over them, each in its own file (the game's
/// settings, the key controls, launch and exit, the music sets), and the app's steps of the
/// window's start-up, which it registers in the start-up phases. Other subsystems' controls
/// are reached only through their ports, hooks and start-up steps.
class MainPages : public core::Behaviour {
  public:
    MainPages(core::MainWindow& window, CommandRow& row, GeneralSettingsPage& general,
              InvisiblesPage& hidden, IniSettings& settings, KeyControls& keys,
              LaunchAndExit& launch, MusicSets& music);
    ~MainPages() override;

    core::MainWindow& window;
    CommandRow& row;
    GeneralSettingsPage& general;
    InvisiblesPage& hidden;
    IniSettings& settings;
    KeyControls& keys;
    LaunchAndExit& launch;
    MusicSets& music;

    /// Deletes the loose game files of the EAW folder (34 patterns, four names kept); a file
    /// that cannot be deleted stays and the player is told. Sets no caption.
    void CleanUp();

  private:
    // The app's start-up steps (main_startup.cpp).
    void registerStartup();
    void placeWindow();
    void recoverCrashedWork();
    void makeCollectionReady();
    void cleanUpForNewCollection();
    void readGameSettings();
    void readGameIni();
    void showBlankPicture();
    void offerKeyControls();
    void setUpScreen();
    void readyScreen();

    /// The window's caption of its design, shown again after the start-up's clean-up.
    std::string designCaption_;
};

/// The selector's part of the main window, loaded (and so started up) first when needed.
MainPages& mainPages(core::Program& program);

}  // namespace zek::app
