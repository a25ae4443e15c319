#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zek::folders {

// Four mission files of the game folder (misn40.dat, misn43.dat, misn44.dat, misn45.dat) set
// the aircraft the computer flies in an online game. The selector owns their first 60 bytes:
// three records of 20 bytes, the byte of record r, column c at offset 20 * r + c. Records 0
// and 2 start with 2 and hold 255 in columns 12 and 13; record 1 is all 0. Four cells name
// the aircraft of the four roles by their index in the plane list; the 8-digit AI code holds
// the same four indexes, two digits each, in the order Axis bomber, Allied bomber, Axis
// fighter, Allied fighter. Bytes from offset 60 on belong to the game and are never touched.

inline constexpr std::size_t kMissionRecordSize = 20;
inline constexpr std::size_t kMissionRecordCount = 3;
inline constexpr std::size_t kMissionBytes = kMissionRecordSize * kMissionRecordCount;

/// The 60 bytes, as the grid `MISN` holds them (row r, column c at 20 * r + c).
using MissionBytes = std::array<std::uint8_t, kMissionBytes>;

/// The roles, numbered as their options `Option3` and name labels `Label28`.
enum class AiRole { AlliedFighter = 0, AlliedBomber = 1, AxisFighter = 2, AxisBomber = 3 };
inline constexpr std::size_t kAiRoleCount = 4;

/// A cell of the grid `MISN`.
struct MissionCell {
    std::size_t row;
    std::size_t column;

    std::size_t offset() const { return row * kMissionRecordSize + column; }
};

/// The cell of a role: Allied fighter (0, 4), Allied bomber (2, 4), Axis fighter (0, 5), Axis
/// bomber (2, 5).
MissionCell roleCell(AiRole role);

/// The 1-based position of a role's two digits in the AI code: Axis bomber 1, Allied bomber 3,
/// Axis fighter 5, Allied fighter 7.
std::size_t aiCodePosition(AiRole role);

/// The bytes every mission file starts from: 2 at offsets 0 and 40, 255 at 12, 13, 52 and 53,
/// every other byte 0 (every role aircraft 0).
MissionBytes initialMissionBytes();

/// The plane-list indexes of an AI code, by role: each role's two digits read as a number the
/// lenient way (leading digits, 0 when there are none), fraction dropped. Refused when a pair
/// reads below 0 (a sign typed into the box), since no byte holds it.
platform::Result<std::array<int, kAiRoleCount>> aiCodeIndexes(std::string_view aiCode);

/// Stores the AI code's four indexes in the role cells; the other bytes stay. Refused, nothing
/// changed, as aiCodeIndexes refuses.
platform::Status applyAiCode(MissionBytes& bytes, std::string_view aiCode);

/// The AI code of the role cells: cells (2, 5), (2, 4), (0, 5) and (0, 4), two digits each.
std::string aiCodeOf(const MissionBytes& bytes);

/// The role selected after a pick: each role hands on to the next, the Axis bomber stays.
AiRole roleAfterPick(AiRole role);

/// The highest plane-list index an AI code can hold.
inline constexpr std::size_t kLargestAiIndex = 99;

/// A click on the plane list's entry `index` while `role` is selected: the role's cell takes
/// the index. Returns the role to select next. Refused, nothing changed, for an index the two
/// digits of the AI code cannot hold.
platform::Result<AiRole> pickPlane(MissionBytes& bytes, AiRole role, std::size_t index);

/// The plane list of a game folder without pnames.str: entry k is k in two digits, ": " and
/// the code of aircraft slot k upper-cased ("00: P38H").
std::vector<std::string> planeListOfCodes(std::span<const std::string> slotCodes);

/// The role label for a plane-list index: the list's entry, "" beyond the end of the list.
std::string roleLabel(const std::vector<std::string>& planeList, int index);

/// The four mission files, in the order they are written.
inline constexpr std::array<std::string_view, 4> kMissionFileNames = {"misn40.dat", "misn43.dat",
                                                                      "misn44.dat", "misn45.dat"};

/// Writes the 60 bytes at the start of each mission file of the game folder, in place: a file
/// keeps every byte from offset 60 on, and a missing one is created with exactly the 60 bytes.
/// The first file that cannot be written stops the work with its error; the files before it
/// are written.
platform::Status writeMissionFiles(std::string_view eawDir, const MissionBytes& bytes);

}  // namespace zek::folders
