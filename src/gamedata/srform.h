#pragma once

#include <string>
#include <string_view>

#include "gamedata/name_table_store.h"
#include "platform/controls/controls.h"

namespace zek::core {
class Program;
}

namespace zek::gamedata {

/// The hidden string-file window of the early editions ("EAW Stringfile editing/making
/// utiliy"): the aircraft installer takes pnames.str apart into its two grids, renames a slot
/// in the string grid and makes the file anew from it. It is never shown.
///
/// `SFG1` is the byte view of the file: column c is the byte at offset c, row 0 the byte as a
/// character (empty for a zero byte), row 1 its value in decimal, row 2 its position counted
/// from 1. `SFG2` holds one string per row in column 0.
class SRForm : public platform::Form {
  public:
    explicit SRForm(core::Program& program);

    platform::Grid SFG1{*this, "SFG1"};
    platform::Grid SFG2{*this, "SFG2"};

    /// Reads the game folder's pnames.str into `SFG1` byte by byte and its strings, found by
    /// the entry table, into the rows of `SFG2`, one string a row; an empty string keeps its
    /// row, so no later name moves to another slot. A file that is missing, shorter than 10
    /// bytes, whose entry table is damaged (an entry past the end of the file, inside the
    /// table, or not above the one before it) is reported and leaves both grids as they were;
    /// false then, true when the table was read.
    bool LoadStringFile();
    /// Makes a string file of the rows of `SFG2` (its first field the whole file's length)
    /// and writes it in place of the game folder's pnames.str, then shows its bytes in
    /// `SFG1`. Writes only a table that the last LoadStringFile read, never creates a missing
    /// pnames.str, and refuses a table the file cannot hold; each is reported and the file
    /// stays as it was. True when the file was written.
    bool MakeStringFile();

  private:
    void showBytes(std::string_view bytes, int rows);

    core::Program& program_;
    // What the last read left in the grid.
    NameTableState table_ = NameTableState::NeverRead;
};

}  // namespace zek::gamedata
