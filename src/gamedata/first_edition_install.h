#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/aircraft_slot.h"
#include "platform/result.h"

namespace zek::gamedata {

// The first edition installs an alternative aircraft from a P-folder of the loaded
// flight-model set into one aircraft slot. The folder holds:
// - an aircraft file (*.zek; the last one in listing order): line 1 the name, lines 2 to 169
//   the values 1 to 168, written as bytes 0 to 167 of the slot's record in planes.dat (offset
//   4 + 216 x slot). A file of 100 lines or fewer is a script file: it brings no record and no
//   name, only its loadout patch and companion files;
// - a loadout patch (*.lox; the last one): pairs of lines, a 1-based position in loadout.dat
//   and the byte to write there;
// - "contents.txt" and "planepic", the folder's description and picture, never installed;
// - companion files (flight files, textures, sounds...), copied into the game folder.
// The name goes into the slot's fixed 25-byte field of pnames.str (offset 128 + 25 x slot):
// its blanks removed, cut to 24 characters, centred, a zero byte after it.
//
// Policy: an installation is checked whole before its first byte is written. An aircraft
// file of 101 to 168 lines, a value outside 0 to 255, a loadout patch with an odd number of
// lines or a position that is no whole number, a position past the end of loadout.dat, a
// record or name field past the end of its file, a loadout patch without a loadout.dat (an
// installation never creates one) or a game file that cannot be read refuse the installation
// with a message, and nothing is written or copied. The game files are patched in place:
// every byte the installation does not name stays as it was, and no file grows.

/// What an installation did.
struct FirstEditionInstall {
    /// False when the folder holds no aircraft file or the game folder no planes.dat: nothing
    /// was installed, and nothing is to be told.
    bool installed = false;
    /// The aircraft file was a full one: its record was written.
    bool recordWritten = false;
    /// The name was written (a full aircraft file and a game folder with pnames.str).
    bool nameWritten = false;
    /// The loadout patch that was applied, when there was one.
    std::string loadoutPatch;
    /// The companion files copied, in the order copied.
    std::vector<std::string> copied;
};

/// The name as its fixed field holds it, before it is centred: every blank removed, then cut
/// to 24 characters.
std::string fixedFieldName(std::string_view name);

/// Installs the aircraft of `planeFolder` into `slot` of the game folder `eawDir`. Refused,
/// with the reason, as the policy above says; a write or copy that fails after the checks
/// ends the installation with an error that says what was already written. With `zekDir`, the
/// files about to change are kept and recorded there before the first write (kept_copies.h):
/// a write that fails puts back what was written, and the next start puts back the work of an
/// installation a crash cut short.
platform::Result<FirstEditionInstall> installFirstEditionAircraft(const std::string& eawDir,
                                                                  const std::string& planeFolder,
                                                                  AircraftSlot slot,
                                                                  const std::string& zekDir = {});

}  // namespace zek::gamedata
