#pragma once

#include <optional>
#include <string>

#include "edition/edition.h"

namespace zek::core {
class Program;
}
namespace zek::platform {
class Grid;
}

namespace zek::gamedata {

/// What a window's grid holds of the game's name table.
enum class NameTableState { NeverRead, Read, ReadFailed };

/// The game folder's pnames.str.
std::string namesPath(const core::Program& program);

/// Policy: pnames.str is only ever replaced by the table that was read from it, changed by
/// the caller. A grid that holds no table read from the file (no read yet, or a read that
/// failed) would replace the game's names with an empty or stale table, so it is not written;
/// nor is a pnames.str created where none exists. The new file is built whole and checked
/// before the old one is touched, and replaces it in one step.
///
/// Writes column 0 of `grid`, one name a row, in the writer's form. Returns the bytes written,
/// or nothing after telling the player why the file stays as it was.
std::optional<std::string> saveGridAsNameTable(core::Program& program, NameTableState state,
                                               const platform::Grid& grid, NameTableWriter writer);

}  // namespace zek::gamedata
