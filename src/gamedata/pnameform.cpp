#include "gamedata/pnameform.h"

#include "app/program.h"
#include "app/zek_form.h"
#include "gamedata/name_table.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::gamedata {

Pnameform::Pnameform(app::Program& program)
    : platform::Form(program, "Pnameform"), program_(program) {
    setCaption("Pnameform");
    Grid.setVisible(false);
    Grid.setFixedRows(0);
    Grid.setFixedCols(0);
    Grid.setCols(1);
    Grid.setRows(0);
}

std::string Pnameform::namesPath() const {
    return platform::joinPath(program_.state().EAWDir, "pnames.str");
}

bool Pnameform::LoadPnames() {
    auto file = platform::readFile(namesPath());
    auto table = file ? readNameTable(*file) : platform::Result<NameTable>(file.error());
    if (!table) {
        table_ = TableState::ReadFailed;
        program_.reportFileError("read pnames.str", table.error().message);
        return false;
    }
    const std::vector<std::string>& names = table->names;
    Grid.clear();
    Grid.setRows(static_cast<int>(names.size()));
    // The list belongs to the main window; reading the table never loads that window.
    auto* main = static_cast<app::ZEKForm*>(program_.loadedForm("ZEKForm"));
    const bool bareNames = program_.edition().planeListBareNames();
    for (std::size_t k = 0; k < names.size(); ++k) {
        Grid.setTextMatrix(static_cast<int>(k), 0, names[k]);
        if (main != nullptr) {
            main->List6.addItem(bareNames ? names[k] : numberedNameEntry(k, names[k]));
        }
    }
    table_ = TableState::Read;
    return true;
}

// Policy: pnames.str is only ever replaced by the table that was read from it, changed by the
// caller. A grid that holds no table read from the file (no read yet, or a read that failed)
// would replace the game's names with an empty or stale table, so it is not written; nor is a
// pnames.str created where none exists. The new file is built whole and checked before the
// old one is touched, and replaces it in one step.
bool Pnameform::SavePnames() {
    if (table_ != TableState::Read) {
        if (table_ == TableState::NeverRead) {
            program_.reportFileError("write pnames.str",
                                     "Its names have not been read, so there is nothing to write.");
        }
        return false;
    }
    const std::string path = namesPath();
    if (!platform::fileExists(path)) {
        program_.reportFileError(
            "write pnames.str", "The file is no longer in the EAW folder; it is not created anew.");
        return false;
    }
    NameTable table;
    for (int k = 0; k < Grid.rows(); ++k) {
        table.names.push_back(Grid.textMatrix(k, 0));
    }
    auto bytes = writeNameTable(table, NameTableWriter::Pnameform);
    platform::Status written =
        bytes ? platform::writeFileAtomically(path, *bytes) : platform::Status(bytes.error());
    if (!written) {
        program_.reportFileError("write pnames.str", written.error().message);
        return false;
    }
    return true;
}

}  // namespace zek::gamedata
