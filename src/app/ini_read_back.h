#pragma once

#include <string>
#include <vector>

#include "edition/edition.h"

namespace zek::app {

// The options on screen are set back from an eaw.ini by one rule, read in two forms: at
// start-up from the game folder's eaw.ini, and by "Restore my original eaw.ini" from the
// template. Policy:
// - A "Width" line selects a resolution by what it contains, tested in the order 640, 800,
//   1024, 1152, 1600, 1280; each match selects, so the last one stands. A line containing
//   "1280" takes the next line with it: "960" there means 1280 x 960, "1024" 1280 x 1024, and
//   that next line is not read as a line of its own. At start-up a Width line begins exactly
//   "Width"; the restore takes any letter case.
// - The exact lines "StartOnGround=1", "NoAI=1" and "AllowRespawn=1" tick their boxes.
// - At start-up "ExtraSquads=" lines select the option of their last digit and the sync
//   lines the rates the rebuild writes; the restore takes only "ExtraSquads=0" .. "=4" and no
//   sync rate. Anything else leaves the option as it was.
// - Nothing selects "PC" and nothing sets the night box.
// The selection screens of the first two editions read in forms of their own:
// - At start-up (`SelectionScreenStartup`) a line beginning exactly "Width" always takes the
//   next line with it, whatever it holds; the tests run in the order 640, 800, 1024, 1152,
//   1280, 1600, and "1280" means 1280 x 960 unless the next line holds "1024". Only
//   "StartOnGround=1" and "ExtraSquads=" lines are read besides; an ExtraSquads line whose last
//   character is no digit selects "0".
// - The first edition's restore (`FirstEditionRestore`) takes a Width line in any letter case
//   and tests as the start-up does, taking the next line with it only for "1280"; it reads
//   the three on/off lines and "ExtraSquads=0" .. "=4", as the common restore.
// A Width line that is the last line is read with an empty next line.

/// Which reader reads.
enum class IniReader {
    Startup,                 ///< the game folder's eaw.ini, when the main window opens
    Restore,                 ///< the template, by "Restore my original eaw.ini"
    SelectionScreenStartup,  ///< the game folder's eaw.ini, when the early screen opens
    FirstEditionRestore,     ///< the template, by the first edition's restore
};

/// What the lines select; -1 where they select nothing (the option keeps its state).
struct IniReadBack {
    /// The resolution option selected last (0 to 6).
    int resolution = -1;
    bool startOnGround = false;
    bool noAI = false;
    bool allowRespawn = false;
    /// The sync-rate option selected last (start-up only).
    int syncRate = -1;
    /// The extra-squads option selected last (0 to 5).
    int extraSquads = -1;
};

/// The options that the lines of an eaw.ini select, read by `reader` for an edition whose
/// sync options are `sync`.
IniReadBack readBackIni(const std::vector<std::string>& lines, IniReader reader, SyncOptions sync);

}  // namespace zek::app
