#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zek::demo {

// Places in eaw.exe that the selector reads or patches.
inline constexpr std::size_t kEawExeSize = 0x130000;
inline constexpr std::size_t kConvoyShipsOffset = 0x942F2;
inline constexpr std::size_t kConvoyWagonsOffset = 0x9433A;
inline constexpr std::size_t kConvoyTrucksOffset = 0x94391;
inline constexpr std::size_t kNightOffsetV12 = 0x912B7;
inline constexpr std::size_t kTargetTableOffset = 0x126D90;
// The key-control byte of flt.cdf and V1V1.FLT.
inline constexpr std::size_t kFltCdfKeyControlOffset = 0x9571;
inline constexpr std::size_t kV1V1KeyControlOffset = 1;

/// One of the game's 30 aircraft slots as the demo game folder holds it.
struct SlotAircraft {
    std::string_view code;  // slot code, "p38h" .. "v1v1"
    std::string_view name;  // name in pnames.str and the menus, at most 24 characters
    std::uint8_t typeFlags;
    std::uint8_t nationFlags;
    int year;
    int fuel;
};

extern const std::array<SlotAircraft, 30> kSlotAircraft;

using AircraftRecord = std::array<std::uint8_t, 216>;

/// The record of one slot in the demo game's planes.dat.
AircraftRecord gameAircraftRecord(int slot);
/// A whole planes.dat: a 4-byte header and the 30 records.
std::string planesDat(const std::array<AircraftRecord, 30>& records);
std::array<AircraftRecord, 30> gameAircraftRecords();

/// The aircraft-name table: a string file with 30 fixed 25-byte slots (24 characters and a zero),
/// so that the in-place writer of the first edition finds slot k at 128 + 25 k.
std::string pnamesStr();

/// One of the three aircraft menus: 'B' (picplnb.mnu), 'A' (picplna.mnu), 'G' (picplng.mnu).
std::string menuFile(char nation);

/// 1-based start of each slot's loadout records in loadout.dat.
extern const std::array<int, 30> kLoadoutStart;
/// 1-based start of the second table of 12-byte records, five per slot: 7929 + 60 * slot.
inline constexpr int kLoadoutSecondTable = 7929;
std::string loadoutDat();

std::string eawExe();
std::string fltCdf();
std::string v1v1Flt();
/// A mission file misn40.dat .. misn45.dat: the 60 bytes the selector owns, then game data.
std::string misnDat(int number);

/// One LDR record: 3-byte start, 3-byte inclusive end (both little-endian), then the bytes.
std::string ldrRecord(std::uint32_t start, std::string_view newBytes);

/// A target-area record of eaw.exe: town index, then two signed 32-bit values.
std::string targetAreaRecord(std::uint16_t town, std::int32_t first, std::int32_t second);

/// The lines of an aircraft file (.zek): the name, then record bytes 0 to 167, one a line.
std::vector<std::string> aircraftFileLines(std::string_view name, const AircraftRecord& record);

}  // namespace zek::demo
