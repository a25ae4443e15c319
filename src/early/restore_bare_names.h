#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/main_window.h"

namespace zek::early {

class SelectionScreen;

// The first edition's start-up marks what its loaded list, `FoldersLoaded.txt` in the ZEK
// folder, names: one bare folder or skin name a line, the writer's closing empty line
// included. Each line is added to the list on the General tab (`Label8`) and compared exactly
// with every entry of the pages, in the order Sounds, Sky, eaw.exe, FM/DMs, Missions,
// Graphics, Terrains, Skin Sets, Gunsight (each from its first entry to its last), then with
// every option of the thirty skin slots. Every match is selected (a Graphics box ticked) with
// the window not ready, so that only the marks change and no file is copied; the pages that
// keep their current entry record it. A line that names nothing selects nothing; nor does an
// empty line, which names no folder (the empty first entry of a page without folders is never
// marked as loaded).
//
// Policy: the restore ends at the first line it cannot apply (the lines before it stay
// marked), and the player is told which line it was and why; a file that cannot be read is
// told too, and nothing of it is marked.

/// Where a restore stopped: the line's number (from 1), its text and why.
struct RestoreStop {
    int line = 0;
    std::string text;
    std::string reason;
};

/// Applies the lines of `text` in order; the first line that `apply` cannot apply (it throws)
/// ends the run there. Empty when every line was applied.
std::optional<RestoreStop> applyLoadedLines(std::string_view text,
                                            const std::function<void(const std::string&)>& apply);

/// The message that tells the player where the restore stopped.
std::string describeRestoreStop(const RestoreStop& stop);

/// Marks one line of the loaded list on the screen's pages and slots (the window not ready).
void markLoadedLine(SelectionScreen& screen, const std::string& line);

/// Restores the marks of `FoldersLoaded.txt` (the window not ready).
void restoreBareNames(SelectionScreen& screen);

/// Registers the restore in the first edition's start-up.
void attachBareNamesRestore(core::MainWindow& window);

}  // namespace zek::early
