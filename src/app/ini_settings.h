#pragma once

#include "app/general_settings_page.h"
#include "app/invisibles_page.h"
#include "core/main_window.h"
#include "platform/result.h"

namespace zek::app {

class KeyControls;

/// The game's settings (eaw.ini) on "General Settings": the rebuild of the game's eaw.ini from
/// the template and the options on screen, the restore of the template, the ini editor and the
/// start-up reading of the options. Sets the hooks `inisave` and `RestoreOriginalIni`.
class IniSettings : public core::Behaviour {
  public:
    IniSettings(core::MainWindow& window, GeneralSettingsPage& general, InvisiblesPage& hidden,
                KeyControls& keys);

    GeneralSettingsPage& general;
    InvisiblesPage& hidden;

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

  private:
    KeyControls& keys_;
    /// True once the player has been told that a key-control byte could not be written.
    bool keyControlByteWarned_ = false;
    /// True once the player has been told that the rebuilt eaw.ini could not be written.
    bool iniWriteWarned_ = false;
};

}  // namespace zek::app
