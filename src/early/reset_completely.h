#pragma once

#include "core/main_window.h"
#include "core/page.h"

namespace zek::core {
class Program;
}

namespace zek::early {

class SelectionScreen;

/// "Reset Completely" of the selection screen (the window's ResetAll in the first two
/// editions): the game folder and the screen go back to the state without add-ons. The loose
/// files that add-ons bring are deleted by pattern, and every page is put back on its default
/// entry with its handler running, which unloads the page's own folder; the Graphics boxes
/// are unticked, the slot skins forgotten, the pristine eaw.ini (and, in the second edition,
/// eaw.exe) restored, the cheatcheck switched off and both state files emptied.
class CompleteReset : public core::Behaviour {
  public:
    explicit CompleteReset(core::MainWindow& window);

    void ResetCompletely();

  private:
    SelectionScreen& screen() const;
    bool secondEdition() const;
    /// The Missions page back on "M-Default EAW" with its handler run: the default saves
    /// come back.
    void missionsToDefault();
    void deleteLooseFiles();
    /// Every page with folders on its default entry; a page already there runs nothing.
    void pagesToDefault();
    void copyPristineExe();
    void emptyStateFiles();
};

/// Sets the window's ResetAll to "Reset Completely" in the editions of the selection screen.
void registerCompleteReset(core::Program& program);

}  // namespace zek::early
