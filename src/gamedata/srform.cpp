#include "gamedata/srform.h"

#include <vector>

#include "app/program.h"
#include "gamedata/name_table.h"
#include "gamedata/name_table_store.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::gamedata {

namespace {

constexpr std::size_t kHeaderSize = 8;
// The header and entry 0, the one entry the reader consults.
constexpr std::size_t kShortestFile = 10;

std::size_t u16At(std::string_view bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]) +
           256 * static_cast<std::size_t>(static_cast<unsigned char>(bytes[offset + 1]));
}

// Splits a string area at its zero bytes: a run of zero bytes of any length ends a string, so
// an empty string inside the area gives no row of its own; zero bytes at the very start give
// one empty first string, and bytes after the last zero byte form a last string.
std::vector<std::string> splitAtZeroBytes(std::string_view area) {
    std::vector<std::string> strings;
    std::string current;
    bool afterZero = false;
    for (char c : area) {
        if (c == '\0') {
            afterZero = true;
        } else if (!afterZero) {
            current += c;
        } else {
            strings.push_back(std::move(current));
            current.assign(1, c);
            afterZero = false;
        }
    }
    strings.push_back(std::move(current));
    return strings;
}

}  // namespace

SRForm::SRForm(app::Program& program) : platform::Form(program, "SRForm"), program_(program) {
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

// Policy: this reader finds the names by their zero bytes, not by the entry table, so an
// empty name would vanish and every later name would move up one slot; the installer would
// then rename the wrong aircraft and the rewritten table would lose a name. A table whose
// split does not give exactly the number of strings its header names is therefore refused,
// as are the files too short for entry 0 or whose entry 0 points past their end.
bool SRForm::LoadStringFile() {
    auto file = platform::readFile(namesPath(program_));
    std::string why;
    std::vector<std::string> strings;
    if (!file) {
        why = file.error().message;
    } else if (file->size() < kShortestFile) {
        why = "pnames.str holds " + std::to_string(file->size()) +
              " bytes, too few for a table of names.";
    } else if (const std::size_t start = kHeaderSize + u16At(*file, 8); start > file->size()) {
        why = "pnames.str is damaged: its first name would begin past the end of the file.";
    } else {
        strings = splitAtZeroBytes(std::string_view(*file).substr(start));
        const std::size_t count = u16At(*file, 4);
        if (strings.size() != count) {
            why = "pnames.str names " + std::to_string(count) + " strings, but " +
                  std::to_string(strings.size()) +
                  " are found between its zero bytes: an empty or damaged name would move the "
                  "names of later slots.";
        }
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
