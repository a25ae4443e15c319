#pragma once

#include <string>

#include "aircraft/fuel.h"
#include "aircraft/installation.h"
#include "platform/result.h"

namespace zek::aircraft {

/// Where an installation reads from and writes to, and what the player chose.
struct InstallRequest {
    std::string eawDir;          ///< the game folder
    std::string zekDir;          ///< the ZEK folder, holding FoldersLoaded.txt
    std::string aircraftFolder;  ///< the full path of the aircraft folder
    int ownSlot = 0;             ///< column 6 of the aircraft's row
    std::string targetSlot;      ///< `Label27`
    std::string targetCode;      ///< `PcLabel`
    FuelOption fuel = FuelOption::Full;
};

/// Reads every input of an installation: the aircraft folder's first *.zek and its patch
/// files, the game files, and (where the edition reads it) the loaded set's LoadoutOffsets.
/// A game file that does not exist is left empty for planInstallation to judge; one that
/// exists but cannot be read, an aircraft folder without a *.zek, or an unreadable
/// FoldersLoaded.txt is refused.
platform::Result<InstallInputs> readInstallInputs(const InstallRequest& request,
                                                  const InstallOptions& options);

/// Writes a checked plan into the game folder, in the game's order: planes.dat, pnames.str,
/// the menus, the loadout patches, the flight file. planes.dat and loadout.dat are patched in
/// place and never created or made longer; pnames.str and the menus are replaced whole, and a
/// menu that was missing when the inputs were read is made.
/// Policy: when a write fails part-way (a file in use or read-only, a full disk), the game
/// files written before it are put back from `before`, the inputs the plan was made from, so
/// the game folder holds the old aircraft or the new one, never a mix; the error says whether
/// that succeeded.
platform::Status writeInstallation(const InstallRequest& request, const InstallPlan& plan,
                                   const InstallInputs& before);

/// Reads, checks and writes one installation; nothing is written unless every input passed.
/// The plan tells the caller what was written (slot, name, fuel, notices).
platform::Result<InstallPlan> installAircraft(const InstallRequest& request,
                                              const InstallOptions& options);

}  // namespace zek::aircraft
