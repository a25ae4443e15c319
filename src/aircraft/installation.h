#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aircraft/aircraft_file.h"
#include "aircraft/fuel.h"
#include "aircraft/loadout_patches.h"
#include "edition/edition.h"
#include "gamedata/aircraft_slot.h"
#include "gamedata/byte_patch.h"
#include "gamedata/menu_file.h"
#include "platform/result.h"

namespace zek::aircraft {

/// How an installation writes the game files in one edition. Each field is fed by the
/// `Edition` predicate named beside it; the defaults are the newest edition's.
struct InstallOptions {
    /// Record byte 0 becomes the slot installed into; otherwise all 168 values are written
    /// as read.                                            installWritesTargetSlotByte()
    bool writesSlotByte = true;
    /// The fuel option scales the maximum fuel.            fuelModel() == ScaleAtInstall
    bool scalesFuel = true;
    LoadoutForm loadoutForm = LoadoutForm::StartTableStamped;       ///< loadoutForm()
    FlightFileName flightFileName = FlightFileName::PcLabelOrCode;  ///< flightFileName()
    NameTableWriter nameTableWriter = NameTableWriter::Pnameform;   ///< nameTableWriter()
    MenuWriter menuWriter = MenuWriter::ReadModifyWrite;            ///< menuWriter()

    static InstallOptions of(const Edition& edition);
};

/// A file of the aircraft folder, by name and content.
struct NamedFile {
    std::string name;
    std::string bytes;
};

/// Everything an installation reads, already in memory. Game files that are missing are
/// left empty (`std::nullopt`).
struct InstallInputs {
    NamedFile aircraftFile;  ///< the folder's first *.zek
    /// The slot the aircraft goes into when no target slot is set: column 6 of its row.
    int ownSlot = 0;
    /// The target slot as the plane-set tab writes it (`Label27`); empty for none.
    std::string targetSlot;
    /// The target slot's code (`PcLabel`); empty for none.
    std::string targetCode;
    FuelOption fuel = FuelOption::Full;

    std::optional<std::string> planesDat;
    std::optional<std::string> pnamesStr;
    /// The three menus in the order British, American, German.
    std::array<std::optional<std::string>, 3> menus;
    /// The menu of one nation, as read.
    const std::optional<std::string>& menu(gamedata::MenuNation nation) const;
    std::optional<std::string> loadoutDat;
    /// The loaded set's LoadoutOffsets; empty when the set has none (or there is no set).
    std::optional<std::string> loadoutOffsets;

    /// The patch files the folder holds exactly one of (see choosePatchFiles).
    std::optional<NamedFile> lox;
    std::optional<NamedFile> lo1;
    std::optional<NamedFile> lo2;
    /// The name of the folder's one flight file; its bytes are copied, not read.
    std::optional<std::string> flightFile;
};

/// A whole file to replace in the EAW folder.
struct FileReplacement {
    std::string name;
    std::string bytes;
};

/// The flight file to copy: from the aircraft folder's file to the EAW folder's name.
struct FlightCopy {
    std::string source;
    std::string target;
};

/// What an installation writes, worked out in full before the first byte is written.
struct InstallPlan {
    gamedata::AircraftSlot slot = gamedata::AircraftSlot::fixed<0>();
    std::string name;
    /// The aircraft file's maximum fuel (the slot's new `MaxFuel` entry) and the fuel written.
    std::uint16_t maxFuel = 0;
    std::uint16_t fuelWritten = 0;
    /// The code of values 165 to 168.
    std::string code;

    /// Bytes 0 to 167 of the slot's record, placed in planes.dat.
    gamedata::BytePatch planesPatch;
    /// pnames.str: the whole new file, or (first edition) a patch in place.
    std::optional<FileReplacement> pnames;
    std::optional<gamedata::BytePatch> pnamesPatch;
    /// The menu files, in writing order. Built-in layouts make a menu file that is missing.
    std::vector<FileReplacement> menus;
    /// The loadout.dat patches in writing order (a later one wins).
    std::vector<gamedata::BytePatch> loadoutPatches;
    std::optional<FlightCopy> flight;
    /// Things the player should hear about that did not stop the installation.
    std::vector<std::string> notices;
};

/// The slot an installation goes into: the target slot when one is set, else the aircraft's
/// own slot. Refused when the target slot is not a whole number from 0 to 29, or the own
/// slot is not a slot.
platform::Result<gamedata::AircraftSlot> installSlot(int ownSlot, std::string_view targetSlot);

/// Policy: every input is checked before anything is written, and one that is missing or
/// malformed refuses the whole installation with the reason: the aircraft file (169 lines,
/// a name, values 0 to 255), the target slot, planes.dat (it must hold the slot's record),
/// pnames.str (it must hold the names of the slot and of every menu slot), the three menus
/// (read and written back; or, in the editions with built-in layouts, written whole from the
/// layout, a missing file made and a longer one keeping its tail, every name checked first),
/// LoadoutOffsets, each patch file and loadout.dat (present whenever a patch is to be
/// applied, and long enough for every patched byte: a patched file is never created or made
/// longer). The flight file is copied only under a name of four plain letters or digits;
/// otherwise it is left out with a notice.
platform::Result<InstallPlan> planInstallation(const InstallInputs& inputs,
                                               const InstallOptions& options);

}  // namespace zek::aircraft
