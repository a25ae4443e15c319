/*
 * Writes the names shown in a grid back to pnames.str as a whole file. saveGridAsNameTable first
 * makes sure the names were read and the file still exists, then collects the rows, has
 * writeNameTable build the bytes and replaces the file. It returns the bytes just written, or
 * nothing when no write took place.
 */
#include "gamedata/name_table_store.h"

#include "core/program.h"
#include "gamedata/name_table.h"
#include "platform/controls/grid.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::gamedata {

std::string namesPath(const core::Program& program) {
    return platform::joinPath(program.state().EAWDir, "pnames.str");
}

std::optional<std::string> saveGridAsNameTable(core::Program& program, NameTableState state,
                                               const platform::Grid& grid, NameTableWriter writer) {
    if (state != NameTableState::Read) {
        // Only NeverRead is reported here; another state that is not Read ends the save without a
        // message.
        if (state == NameTableState::NeverRead) {
            program.reportFileError("write pnames.str",
                                    "Its names have not been read, so there is nothing to write.");
        }
        return std::nullopt;
    }
    const std::string path = namesPath(program);
    if (!platform::fileExists(path)) {
        program.reportFileError("write pnames.str",
                                "The file is no longer in the EAW folder; it is not created anew.");
        return std::nullopt;
    }
    NameTable table;
    // Row k becomes name k, so an empty row must stay in the table to keep later names on their
    // slots.
    for (int row = 0; row < grid.rows(); ++row) {
        table.names.push_back(grid.textMatrix(row, 0));
    }
    auto bytes = writeNameTable(table, writer);
    // A refused table and a failed write end up in the same status, so one report below serves
    // both. The file is touched only when there are bytes to write.
    platform::Status written =
        bytes ? platform::writeFileAtomically(path, *bytes) : platform::Status(bytes.error());
    if (!written) {
        program.reportFileError("write pnames.str", written.error().message);
        return std::nullopt;
    }
    // bytes holds a value here, since its error would have made written fail above.
    return *bytes;
}

}  // namespace zek::gamedata
