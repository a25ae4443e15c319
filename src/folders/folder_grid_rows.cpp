#include "folders/folder_grid_rows.h"

#include "core/program.h"

namespace zek::folders {

namespace {

constexpr int kPathCol = 0;
constexpr int kNameCol = 1;
constexpr int kMarkCol = 2;

}  // namespace

FolderGridRows::FolderGridRows(core::MainWindow& window, platform::Grid& grid)
    : window_(window), grid_(grid) {}

int FolderGridRows::count() const {
    // A grid too narrow to hold its mark lists no folder.
    return grid_.cols() > kMarkCol && grid_.rows() > 1 ? grid_.rows() - 1 : 0;
}

std::string FolderGridRows::name(int row) const {
    return grid_.textMatrix(row, kNameCol);
}

std::string FolderGridRows::path(int row) const {
    return grid_.textMatrix(row, kPathCol);
}

bool FolderGridRows::loaded(int row) const {
    return grid_.textMatrix(row, kMarkCol) == "S";
}

std::vector<int> FolderGridRows::loadedRows() const {
    return grid_.rowsWithText(kMarkCol, "S", 1);
}

int FolderGridRows::rowOf(std::string_view path) const {
    for (int r = 1; r <= count(); ++r) {
        if (grid_.textMatrix(r, kPathCol) == path) {
            return r;
        }
    }
    return 0;
}

void FolderGridRows::setLoaded(int row, bool loaded) {
    grid_.setTextMatrix(row, kMarkCol, loaded ? "S" : "");
    grid_.setCellBackColor(row, kNameCol,
                           loaded ? kLoadedColour : window_.program().state().DefaultCellColour);
}

void FolderGridRows::select(int row) {
    grid_.setRow(row);
}

}  // namespace zek::folders
