#pragma once

#include "core/main_window.h"
#include "core/page.h"

namespace zek::core {
class Program;
}

namespace zek::early {

class SelectionScreen;

/// The second edition's own steps of the selection screen's start-up: the game folder cleaned
/// of the loose files of the last collection when the ZEK folder changed; the loaded list
/// replayed (the listed folders copied in again after such a clean-up); the loaded
/// flight-model set picked again, so that its files are fresh and its Planes grid is built,
/// and the alternatives of `PlanesLoaded.txt` installed again; the background picture on
/// every preview, the loaded list rebuilt and written at the end.
class SecondEditionStartup : public core::Behaviour {
  public:
    explicit SecondEditionStartup(core::MainWindow& window);

    /// True when this start-up cleaned the game folder (the ZEK folder is not the one of the
    /// last run): the replay copies the listed folders in again.
    bool CleanedUp = false;

    /// The clean-up after a change of ZEK folder.
    void cleanUpForNewCollection();
    /// The eaw.exe page's current folder picked again, after the settings' restore put the
    /// pristine eaw.exe back; nothing on "Default EAW".
    void reloadExeFolder();
    /// The FM/DMs page's current entry picked again with FormReady true, then the listed
    /// alternatives installed with FormReady false; nothing without F folders.
    void reloadFlightModelSet();
    /// The end of the start-up: the background picture on every preview, the loaded list
    /// rebuilt, the installed aircraft's name hidden.
    void finish();

  private:
    SelectionScreen& screen() const;
};

/// Attaches the second edition's start-up steps to its selection screen.
void registerSecondEditionStartup(core::Program& program);

}  // namespace zek::early
