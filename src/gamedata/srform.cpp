#include "gamedata/srform.h"

#include <vector>

#include "core/program.h"
#include "gamedata/little_endian.h"
#include "gamedata/name_table.h"
#include "gamedata/name_table_store.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::gamedata {

namespace {

constexpr std::size_t kHeaderSize = 8;
// The header and entry 0, the one entry the reader consults.
constexpr std::size_t kShortestFile = 10;

}  // namespace

SRForm::SRForm(core::Program& program) : platform::Form(program, "SRForm"), program_(program) {
    setCaption("EAW Stringfile editing/making utiliy");
    SFG1.setVisible(false);
    SFG1.setFixedRows(0);
    SFG1.setFixedCols(0);
    SFG1.setRows(4);
    SFG1.setCols(0);
    SFG2.setFixedRows(0);
    SFG2.setFixedCols(0);
    SFG2.setCols(1);
    SFG2.setRows(0);
}

void SRForm::showBytes(std::string_view bytes, int rows) {
    SFG1.clear();
    SFG1.setCols(0);
    SFG1.setRows(rows);
    SFG1.setCols(static_cast<int>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int c = static_cast<int>(i);
        SFG1.setTextMatrix(0, c, bytes[i] == '\0' ? std::string() : std::string(1, bytes[i]));
        SFG1.setTextMatrix(1, c, std::to_string(static_cast<unsigned char>(bytes[i])));
        SFG1.setTextMatrix(2, c, std::to_string(i + 1));
    }
}

// Policy: the names are taken by the entry table, as every other reader of the file takes
// them, not by splitting the string area at its zero bytes: an empty name then keeps its row,
// so the installer renames the right aircraft and the table written back keeps every name.
// Refused, as damaged, are the files too short for entry 0, whose entry 0 points past their
// end or into the entry table, or whose entries do not ascend.
bool SRForm::LoadStringFile() {
    auto file = platform::readFile(namesPath(program_));
    std::string why;
    std::vector<std::string> strings;
    if (!file) {
        why = file.error().describe();
    } else if (file->size() < kShortestFile) {
        why = "pnames.str holds " + std::to_string(file->size()) +
              " bytes, too few for a table of names.";
    } else if (kHeaderSize + le::u16At(*file, 8) > file->size()) {
        why = "pnames.str is damaged: its first name would begin past the end of the file.";
    } else if (auto table = readNameTable(*file); !table) {
        why = table.error().describe();
    } else {
        const std::size_t count = table->names.size();
        std::size_t previous = 0;
        for (std::size_t k = 0; k < count && why.empty(); ++k) {
            const std::size_t entry = le::u16At(*file, kHeaderSize + 4 * k);
            if (k == 0 ? entry < 4 * count : entry <= previous) {
                why = "pnames.str is damaged: the position of name " + std::to_string(k) +
                      (k == 0 ? " lies inside its table of positions."
                              : " does not follow the name before it.");
            }
            previous = entry;
        }
        strings = std::move(table->names);
    }
    if (!why.empty()) {
        table_ = NameTableState::ReadFailed;
        program_.reportFileError("read pnames.str", why);
        return false;
    }
    showBytes(*file, 4);
    SFG2.clear();
    SFG2.setRows(static_cast<int>(strings.size()));
    for (std::size_t r = 0; r < strings.size(); ++r) {
        SFG2.setTextMatrix(static_cast<int>(r), 0, strings[r]);
    }
    table_ = NameTableState::Read;
    return true;
}

bool SRForm::MakeStringFile() {
    auto bytes = saveGridAsNameTable(program_, table_, SFG2, NameTableWriter::SrForm);
    if (!bytes) {
        return false;
    }
    showBytes(*bytes, 3);
    return true;
}

}  // namespace zek::gamedata
