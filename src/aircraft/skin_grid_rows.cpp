#include "aircraft/skin_grid_rows.h"

#include "core/program.h"

namespace zek::aircraft {

namespace {

constexpr int kNameCol = 0;
constexpr int kMarkCol = 1;
constexpr int kCodeCol = 2;

}  // namespace

SkinGridRows::SkinGridRows(core::MainWindow& window, platform::Grid& grid)
    : window_(window), grid_(grid) {}

int SkinGridRows::count() const {
    // A grid too narrow to hold its mark lists no skin.
    return grid_.cols() > kMarkCol && grid_.rows() > 1 ? grid_.rows() - 1 : 0;
}

std::string SkinGridRows::name(int row) const {
    return grid_.textMatrix(row, kNameCol);
}

std::string SkinGridRows::modelCode(int row) const {
    return grid_.cols() > kCodeCol ? grid_.textMatrix(row, kCodeCol) : std::string();
}

bool SkinGridRows::loaded(int row) const {
    return grid_.textMatrix(row, kMarkCol) == "S";
}

int SkinGridRows::rowOf(std::string_view name) const {
    for (int r = 1; r <= count(); ++r) {
        if (grid_.textMatrix(r, kNameCol) == name) {
            return r;
        }
    }
    return 0;
}

void SkinGridRows::setMark(int row, Mark mark) {
    grid_.setTextMatrix(row, kMarkCol, mark == Mark::Loaded ? "S" : "");
    grid_.setCellBackColor(row, kNameCol,
                           mark == Mark::Loaded      ? kLoadedColour
                           : mark == Mark::PushedOut ? kPushedOutColour
                                                     : window_.program().state().DefaultCellColour);
}

void SkinGridRows::select(int row) {
    grid_.setRow(row);
}

}  // namespace zek::aircraft
