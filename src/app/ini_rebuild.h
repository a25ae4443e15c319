#pragma once

#include <string>
#include <vector>

#include "app/kc_file.h"
#include "edition/edition.h"

namespace zek::app {

// The game's eaw.ini is never edited in place: it is rebuilt from the template kept in the ZEK
// folder and the options on screen. Policy of the rebuild:
// - Template lines that begin with a replaced key ("Width=", "NoAI=", ...; letter case counts)
//   are dropped; the others are kept in order and numbered from 1.
// - After every kept line "[GRAPHICS]" (any letter case) the resolution's Width and Height
//   lines are written; after "[NETOPTION]" (exact) the start, AI, respawn, night and sync
//   lines; after "[EAW]" (exact) the ExtraSquads line. A section line spelt otherwise gets
//   nothing, and the template's own lines of those keys are gone all the same.
// - The chosen key-control line edits the kept lines in memory before they are written: a
//   remap number clears a key binding, an S code sets a sound value, a D code the
//   DisplayInfoSetting value and a C code the value of the 30 lines after "[DISPLAY]".
// - The first edition's ticked key-control boxes clear the key bindings of their lines after
//   the last "[REMAP" line (counted among the kept lines; lines past the end are skipped);
//   its box 8 also sets DisplayInfoSetting to 225.
// - Every line, the last one included, ends with CR LF.

/// The options on screen that the rebuild writes.
struct IniOptions {
    /// The selected member of the resolution options (0 to 7, 7 being "PC"); -1 for none.
    int resolution = -1;
    /// The width and height typed for "PC".
    std::string pcWidth;
    std::string pcHeight;
    bool startOnGround = false;
    bool noAI = false;
    bool allowRespawn = false;
    bool night = false;
    /// The selected member of the sync-rate options (0 to 2); -1 for none.
    int syncRate = -1;
    /// The selected member of the extra-squad options (0 to 5); -1 for none.
    int extraSquads = -1;
    /// The first edition's ticked key-control boxes, box i as bit i.
    int keyBoxes = 0;
};

/// How an edition writes eaw.ini.
struct IniRules {
    SyncOptions sync = SyncOptions::FixedRates;
    TimeOfDayRule timeOfDay = TimeOfDayRule::Replace;
    /// The resolution "PC" exists.
    bool pcResolution = true;

    static IniRules of(const Edition& edition);
};

/// The key-control state the rebuild reads and leaves behind (the main window keeps it in
/// ApplyKCRow, OrigDisplayInfo, DispLab and HUDLab).
struct KeyControlState {
    /// A request to apply the chosen line; the rebuild always clears it.
    bool applyRow = false;
    /// A key-control line is chosen: every rebuild of a template with a DisplayInfoSetting
    /// line applies it.
    bool lineChosen = false;
    /// The chosen line (the key-control grid's current row); empty when none.
    KeyControlLine line;
    /// The template's DisplayInfoSetting value, as the last rebuild found it.
    std::string origDisplayInfo;
    /// The DisplayInfoSetting value to write.
    std::string dispLab;
    /// The fixed HUD colour value; empty for none.
    std::string hudLab;
};

/// What a rebuild produces: the lines of the new eaw.ini and the key-control state after it.
struct IniRebuild {
    std::vector<std::string> lines;
    KeyControlState keyControl;
};

/// Rebuilds eaw.ini from the template's lines, the options and the key-control state.
/// The template's lines are taken over (a caller that keeps them passes a copy).
IniRebuild rebuildEawIni(std::vector<std::string> templateLines, const IniOptions& options,
                         const IniRules& rules, KeyControlState keyControl);

}  // namespace zek::app
