#pragma once

#include "app/general_settings_page.h"
#include "app/invisibles_page.h"
#include "core/main_window.h"

namespace zek::app {

/// The game folder's music sets: the list of sets and the current one (the folder page's music
/// list, reached through its port `core::MusicSetList`) or the option buttons of "General
/// Settings", and the switch to the chosen set.
class MusicSets : public core::Behaviour {
  public:
    MusicSets(core::MainWindow& window, GeneralSettingsPage& general, InvisiblesPage& hidden);

    GeneralSettingsPage& general;
    InvisiblesPage& hidden;

    /// Fills the music-set list and the current set from the game folder.
    void ListMusicSets();
    /// Switches to the Music.ini set chosen in the list by renaming folders.
    void SwitchMusicFolder();
    /// Switches to the MUSIC# set chosen in the list through the folder Musictemp.
    void SwitchMusicSet();

  private:
    /// Music.ini problems have been reported once in this window's life.
    bool musicIniReported_ = false;
};

}  // namespace zek::app
