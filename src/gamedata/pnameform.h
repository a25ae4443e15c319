#pragma once

#include <optional>
#include <string>

#include "gamedata/name_table_store.h"
#include "platform/controls/controls.h"
#include "platform/files/file_ops.h"

namespace zek::core {
class Program;
}

namespace zek::gamedata {

/// The hidden worker window of the aircraft-name table pnames.str: its grid holds the
/// table between a read and a write (row k, column 0: the name of aircraft slot k), and
/// other windows call its two routines. It is never shown.
class Pnameform : public platform::Form {
  public:
    explicit Pnameform(core::Program& program);

    platform::Grid Grid{*this, "Grid"};

    /// Reads the game folder's pnames.str into the grid and, while the main window is loaded,
    /// appends one entry per name to its aircraft list `List6` ("05: Typhoon"; the bare name
    /// in the edition that lists bare names) without emptying the list first. A missing,
    /// unreadable or malformed file is reported to the player and leaves the grid and the
    /// list as they were; false then, true when the table was read. A failure is reported
    /// once for each version of the file (its size and modification time): reading the same
    /// file again fails quietly until it changes or has been read.
    bool LoadPnames();
    /// Writes the grid's rows, in row order, to the game folder's pnames.str, replacing it
    /// whole. Writes only a table that the last LoadPnames read: after a failed read, or
    /// before any read, nothing is written. A missing pnames.str is never created, and a
    /// table the file cannot hold is refused; each is reported and the file stays as it was.
    /// True when the file was written.
    bool SavePnames();

  private:
    core::Program& program_;
    // What the last read left in the grid.
    NameTableState table_ = NameTableState::NeverRead;
    // The version of the file whose failed read the player was last told of.
    bool failureTold_ = false;
    std::optional<platform::FileStamp> toldStamp_;
};

}  // namespace zek::gamedata
