#pragma once

#include "edition/edition.h"

namespace zek::core {

/// The stages of a reset of the game folder ("Reset All", "Reset Completely"), in the order
/// the folder subsystem, which keeps the reset's sequence, announces them on the window
/// (`MainWindow::Resetting`). At each stage every other subsystem resets its own controls and
/// files as the reset's form (`ResetForm`) and its edition ask; the folder subsystem unloads
/// the folders and writes the loaded-state file in between. Each form announces the stages it
/// passes through: the early screen's none, the first grid edition's up to `StateCleared`,
/// the editions of 2004 and early 2005 up to `Ready`, the newer ones all of them.
enum class ResetStage {
    /// `FormReady` is raised and the window's caption is still its own.
    Begun,
    /// "Please wait... cleaning up" shows; nothing is unloaded yet.
    CleaningUp,
    /// Every row of the folder grid is unmarked, its folder unloaded or its saves home.
    FoldersUnloaded,
    /// The turn of the skins and the installed aircraft, before the loose files go.
    UnloadingSkins,
    /// The reset's loaded-state file is written, the original eaw.ini is back and the caption
    /// is the window's own again.
    IniRestored,
    /// The key-control byte of flt.cdf and the loaded list of the scripts page are cleared.
    StateCleared,
    /// `FormReady` is raised again at the end: lists may filter again, frames hide.
    Ready,
    /// The online codes of the scripts page are zero again.
    OnlineCodesCleared,
};

}  // namespace zek::core
