#include "folders/folder_grid_rows.h"

#include <cstddef>
#include <utility>

#include "core/program.h"

namespace zek::folders {

namespace {

constexpr int kPathCol = 0;
constexpr int kNameCol = 1;
constexpr int kMarkCol = 2;

}  // namespace

FolderGridRows::FolderGridRows(core::MainWindow& window, platform::Grid& grid)
    : window_(window), grid_(grid) {}

const std::vector<ListedFolder>& FolderGridRows::rows() const {
    // A grid too narrow to hold its mark lists no folder.
    const int listed = grid_.cols() > kMarkCol && grid_.rows() > 1 ? grid_.rows() - 1 : 0;
    if (static_cast<std::size_t>(listed) != rows_.size()) {
        rows_.clear();
        for (int r = 1; r <= listed; ++r) {
            rows_.push_back({grid_.textMatrix(r, kPathCol), grid_.textMatrix(r, kNameCol),
                             grid_.textMatrix(r, kMarkCol) == "S"});
        }
    }
    return rows_;
}

int FolderGridRows::count() const {
    return static_cast<int>(rows().size());
}

// A row outside the list (the heading, or a row past the end) is read from the grid, which
// gives the heading's cells and refuses the rest as it always did.
const ListedFolder* FolderGridRows::listed(int row) const {
    const std::vector<ListedFolder>& all = rows();
    return row >= 1 && static_cast<std::size_t>(row) <= all.size()
               ? &all[static_cast<std::size_t>(row - 1)]
               : nullptr;
}

std::string FolderGridRows::name(int row) const {
    const ListedFolder* r = listed(row);
    return r != nullptr ? r->name : grid_.textMatrix(row, kNameCol);
}

std::string FolderGridRows::path(int row) const {
    const ListedFolder* r = listed(row);
    return r != nullptr ? r->path : grid_.textMatrix(row, kPathCol);
}

bool FolderGridRows::loaded(int row) const {
    const ListedFolder* r = listed(row);
    return r != nullptr ? r->loaded : grid_.textMatrix(row, kMarkCol) == "S";
}

std::vector<int> FolderGridRows::loadedRows() const {
    std::vector<int> loaded;
    const std::vector<ListedFolder>& all = rows();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].loaded) {
            loaded.push_back(static_cast<int>(i) + 1);
        }
    }
    return loaded;
}

std::vector<std::string> FolderGridRows::loadedNames() const {
    std::vector<std::string> names;
    for (const ListedFolder& row : rows()) {
        if (row.loaded) {
            names.push_back(row.name);
        }
    }
    return names;
}

int FolderGridRows::rowOf(std::string_view path) const {
    const std::vector<ListedFolder>& all = rows();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].path == path) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// A row outside the list is painted as asked (the grid refuses a cell it lacks) and keeps no
// state.
void FolderGridRows::setLoaded(int row, bool loaded) {
    if (listed(row) != nullptr) {
        rows_[static_cast<std::size_t>(row - 1)].loaded = loaded;
    }
    paint(row, loaded);
}

void FolderGridRows::clearMark(int row) {
    if (listed(row) != nullptr) {
        rows_[static_cast<std::size_t>(row - 1)].loaded = false;
    }
    grid_.setTextMatrix(row, kMarkCol, "");
}

void FolderGridRows::paint(int row, bool loaded) {
    grid_.setTextMatrix(row, kMarkCol, loaded ? "S" : "");
    grid_.setCellBackColor(row, kNameCol,
                           loaded ? kLoadedColour : window_.program().state().DefaultCellColour);
}

void FolderGridRows::clear() {
    rows_.clear();
    grid_.setRows(1);
}

int FolderGridRows::add(std::string path, std::string name) {
    (void)rows();
    const int row = grid_.rows();
    grid_.setRows(row + 1);
    // Cells are set one by one: a folder name may hold a TAB, which would split a row added
    // as tab-separated text. A new row shows no mark and its name its first colour.
    grid_.setTextMatrix(row, kPathCol, path);
    grid_.setTextMatrix(row, kNameCol, name);
    rows_.push_back({std::move(path), std::move(name), false});
    return row;
}

void FolderGridRows::select(int row) {
    grid_.setRow(row);
}

}  // namespace zek::folders
