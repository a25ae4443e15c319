#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edition/edition.h"
#include "gamedata/aircraft_slot.h"
#include "gamedata/byte_patch.h"
#include "gamedata/lox_patch.h"
#include "platform/result.h"

namespace zek::aircraft {

// loadout.dat holds each slot's loadout records (44 bytes each, the first byte the slot
// number) from the slot's entry of the start table on, and a second table of 12-byte records,
// five per slot, from the 1-based position 7929 + 60 x slot. An aircraft folder patches it
// with *.lox files (pairs of lines: a 1-based position, then the byte), *.lo1 files (the
// loadout records, from the slot's start) and *.lo2 files (the second table's records).

/// The 1-based position in loadout.dat where each slot's loadout records begin.
using LoadoutStartTable = std::array<int, gamedata::AircraftSlot::kCount>;

/// The positions the game's own loadout.dat uses.
const LoadoutStartTable& defaultLoadoutStarts();

/// The highest position a *.lo1 or *.lo2 patch may reach.
inline constexpr int kLoadoutPositionLimit = 32767;

/// Reads a set's LoadoutOffsets: lines 1 to 30 give the start positions of slots 0 to 29,
/// further lines are ignored. Refused, naming the line, when the file has fewer than 30 lines
/// or one of them is not a whole number from 1 to 32767 (blanks around it allowed).
platform::Result<LoadoutStartTable> parseLoadoutOffsets(std::string_view fileBytes);

/// The folder name of the loaded flight-model set: the last line of the loaded-state file
/// that begins "F " or "F-"; none without such a line. Refused when that line is not a plain
/// folder name, so the name never reaches outside the ZEK folder.
platform::Result<std::optional<std::string>> loadedFlightModelSet(
    std::string_view foldersLoadedBytes);

/// The kinds of patch file an aircraft folder may hold.
enum class PatchKind { Lox, Lo1, Lo2, Flight };

/// The patch files an installation applies, by kind: a kind is applied only when the folder
/// holds exactly one file of it (found by "*.lox", "*.lo1", "*.lo2", "*.flt", any case).
struct PatchFiles {
    std::optional<std::string> lox;
    std::optional<std::string> lo1;
    std::optional<std::string> lo2;
    std::optional<std::string> flight;
};

/// Picks the patch files out of the names of an aircraft folder's files. Kinds the edition
/// does not apply are left out.
PatchFiles choosePatchFiles(const std::vector<std::string>& fileNames, LoadoutForm form);

/// The byte patches of a *.lox file (the loadout patch's reader, shared with the first
/// edition's installer).
using gamedata::loxPatches;

/// Which of the two record tables a *.lo1 or *.lo2 file writes.
enum class RecordTable { Loadout, Second };

/// How a *.lo1 or *.lo2 file is placed and stamped.
struct RecordPatchRule {
    RecordTable table = RecordTable::Loadout;
    /// Line 1 is the 1-based position of the first value (no start table); otherwise line 1
    /// is not used and the slot's start decides.
    bool firstLineIsPosition = false;
    /// Every record's first byte (every 44th or 12th value) becomes the slot number.
    bool stampsSlot = true;
};

/// The one patch a *.lo1 or *.lo2 file makes for the slot: its values as consecutive bytes.
/// Refused when a value does not fit a byte, the first position is below 1, or the last one
/// lies beyond 32767.
platform::Result<gamedata::BytePatch> recordPatch(std::string_view fileBytes,
                                                  std::string_view fileName,
                                                  const RecordPatchRule& rule,
                                                  gamedata::AircraftSlot slot,
                                                  const LoadoutStartTable& starts);

/// The rule the edition applies to each of the two record files; none for an edition that
/// applies only *.lox files.
std::optional<RecordPatchRule> recordPatchRule(LoadoutForm form, RecordTable table);

/// True when the edition prepares the start table (and reads LoadoutOffsets).
bool usesStartTable(LoadoutForm form);

}  // namespace zek::aircraft
