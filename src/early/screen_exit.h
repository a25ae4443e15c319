#pragma once

#include "core/main_window.h"
#include "core/page.h"

namespace zek::early {

/// What the selection screen saves when the orderly exit leaves: the second edition keeps its
/// installed aircraft, the text of `Label15` and one more CR LF, in `PlanesLoaded.txt` of the
/// ZEK folder (the first edition saves that list with every click on the Planes grid). The
/// question about the cheatcheck, the key-control bytes and the restore of eaw.ini (and of
/// eaw.exe in the second edition) are the exit's own.
class ScreenExit : public core::Behaviour {
  public:
    explicit ScreenExit(core::MainWindow& window);

    /// Saves the installed aircraft; false, with the player told, when they could not be.
    bool SavePlanesLoaded();
};

}  // namespace zek::early
