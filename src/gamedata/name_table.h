#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "edition/edition.h"
#include "gamedata/aircraft_slot.h"
#include "gamedata/byte_patch.h"
#include "platform/result.h"

namespace zek::gamedata {

/// The aircraft-name table pnames.str in memory: name k is the name the game shows for
/// aircraft slot k. A table may hold more or fewer than 30 names; each keeps its place.
struct NameTable {
    std::vector<std::string> names;

    friend bool operator==(const NameTable&, const NameTable&) = default;
};

/// Reads pnames.str by its entries, as a string file; empty names keep their places.
platform::Result<NameTable> readNameTable(std::string_view fileBytes);

/// The whole pnames.str for the table, in the form the edition writes it: packed, its size
/// field the data size (Pnameform) or the whole length (SrForm, WholeFile02). Refused for
/// FixedFields, which patches one name field in place and never writes the whole file, and
/// for a table the file cannot hold (a name with a zero byte, more than 32767 bytes).
platform::Result<std::string> writeNameTable(const NameTable& table, NameTableWriter form);

/// One entry of the mission maker's aircraft list: the index in two digits, ": ", the name.
std::string numberedNameEntry(std::size_t index, std::string_view name);

/// The longest name the first edition's fixed name field holds.
inline constexpr std::size_t kFixedNameFieldWidth = 24;

/// The first edition's name field of one slot: 24 characters, the name centred between
/// blanks (the blanks before it are (24 - length) / 2, halves rounded to the even
/// neighbour). A name longer than 24 characters is refused, never cut to fit.
platform::Result<std::string> fixedNameFieldText(std::string_view name);

/// The first edition's in-place write of one slot's name: the field text and its zero byte
/// at offset 128 + 25 x slot. The table's header and entries are not touched. Refused for a
/// name the field cannot hold.
platform::Result<BytePatch> fixedNameFieldPatch(AircraftSlot slot, std::string_view name);

/// How a renamed slot reaches pnames.str.
struct NameTableUpdate {
    enum class Kind {
        ReplaceFile,   ///< `fileBytes` is the whole new file, to replace the old one whole
        PatchInPlace,  ///< `patch` is to be written into the existing file
    };
    Kind kind = Kind::ReplaceFile;
    std::string fileBytes;
    BytePatch patch;
};

/// Gives `slot` the name `name` in the table held by `fileBytes`, as the edition's installer
/// does: FixedFields patches the slot's name field; WholeFile02 removes every blank from the
/// name and rewrites the whole file with the whole length in its size field; SrForm rewrites
/// it the same way with the name as given; Pnameform rewrites it with the data size. The
/// other names keep their places and texts. Refused, with nothing to write, when the file
/// cannot be read, holds no name for the slot (or, for FixedFields, no field for it), or
/// cannot hold the new name (for FixedFields, a name longer than 24 characters).
platform::Result<NameTableUpdate> renameSlot(NameTableWriter form, std::string_view fileBytes,
                                             AircraftSlot slot, std::string_view name);

}  // namespace zek::gamedata
