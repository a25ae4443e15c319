#pragma once

#include <string>

#include "aircraft/install_files.h"
#include "aircraft/installation.h"
#include "edition/edition.h"
#include "platform/result.h"

namespace zek::early {

// The second edition installs an alternative aircraft of the Planes grid into the slot of its
// row: the aircraft file's 168 values into the slot's record of planes.dat, its name without
// blanks into pnames.str, which is written whole, the P-folder's one *.lox patch into
// loadout.dat and its one *.flt file, under its own name, into the game folder.

/// How the second edition's installer writes: the record as read, the fuel as the file
/// carries it, only *.lox patches and the flight file under its own name, the name table
/// written whole.
aircraft::InstallOptions planesInstallOptions(const Edition& edition);

/// An installation read and checked in full, ready to write.
struct CheckedPlaneInstall {
    aircraft::InstallRequest request;
    aircraft::InstallInputs inputs;
    aircraft::InstallPlan plan;
};

/// Reads and checks the installation of the P-folder `pFolder` into slot `row`: the aircraft
/// file (169 lines, a name, values 0 to 255, its own slot the row's), planes.dat (holding the
/// slot's record), pnames.str (holding the slot's name), and, for a patch, the patch and
/// loadout.dat (present and long enough). Refused with the reason when one fails; nothing is
/// written.
platform::Result<CheckedPlaneInstall> checkPlaneInstall(const Edition& edition,
                                                        const std::string& eawDir,
                                                        const std::string& zekDir,
                                                        const std::string& pFolder, int row);

/// Writes a checked installation: planes.dat, pnames.str, loadout.dat, the flight file. A
/// write that fails puts back what was written before it.
platform::Status writePlaneInstall(const CheckedPlaneInstall& install);

}  // namespace zek::early
