#include "gamedata/pnameform.h"

#include <optional>
#include <string>

#include "core/main_window.h"
#include "core/online_plane_list.h"
#include "core/program.h"
#include "gamedata/name_table.h"
#include "gamedata/name_table_store.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::gamedata {

Pnameform::Pnameform(core::Program& program)
    : platform::Form(program, "Pnameform"), program_(program) {
    setCaption("Pnameform");
    Grid.setVisible(false);
    Grid.setFixedRows(0);
    Grid.setFixedCols(0);
    Grid.setCols(1);
    Grid.setRows(0);
}

bool Pnameform::LoadPnames() {
    const std::string path = namesPath(program_);
    // Taken before the read: a file that changes during it is told of at the next read.
    const std::optional<platform::FileStamp> stamp = platform::fileStamp(path);
    auto file = platform::readFile(path);
    auto table = file ? readNameTable(*file) : platform::Result<NameTable>(file.error());
    if (!table) {
        table_ = NameTableState::ReadFailed;
        // The list is refilled after every change of the loaded folders: a file the player
        // has heard about is not reported again until it changes.
        if (!failureTold_ || stamp != toldStamp_) {
            program_.reportFileError("read pnames.str", table.error().message);
            failureTold_ = true;
            toldStamp_ = stamp;
        }
        return false;
    }
    failureTold_ = false;
    const std::vector<std::string>& names = table->names;
    Grid.clear();
    Grid.setRows(static_cast<int>(names.size()));
    // The list belongs to the main window; reading the table never loads that window.
    auto* window = dynamic_cast<core::MainWindow*>(program_.loadedForm("ZEKForm"));
    auto* planes = window != nullptr ? window->port<core::OnlinePlaneList>() : nullptr;
    platform::ListBox* planeList = planes != nullptr ? &planes->planes() : nullptr;
    const bool bareNames = program_.edition().planeListBareNames();
    for (std::size_t k = 0; k < names.size(); ++k) {
        Grid.setTextMatrix(static_cast<int>(k), 0, names[k]);
        if (planeList != nullptr) {
            planeList->addItem(bareNames ? names[k] : numberedNameEntry(k, names[k]));
        }
    }
    table_ = NameTableState::Read;
    return true;
}

bool Pnameform::SavePnames() {
    return saveGridAsNameTable(program_, table_, Grid, NameTableWriter::Pnameform).has_value();
}

}  // namespace zek::gamedata
