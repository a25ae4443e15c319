/*
 * Keeps a list of skins in step with the grid cells that show them. Queries about names and marks
 * go through rows() or listed(), which first rebuild the list from the cells when its length no
 * longer matches the grid's row count. Changes to a row go to its list entry and its cell
 * together, so the two keep agreeing without a rebuild. Grid row 0 is the heading, so row r is
 * entry r - 1 and 0 is free to mean "no such row".
 */
#include "aircraft/skin_grid_rows.h"

#include <cstddef>

#include "core/program.h"

namespace zek::aircraft {

namespace {

constexpr int kNameCol = 0;
constexpr int kMarkCol = 1;
constexpr int kCodeCol = 2;
constexpr const char* kLoaded = "S";

}  // namespace

SkinGridRows::SkinGridRows(core::MainWindow& window, platform::Grid& grid)
    : window_(window), grid_(grid) {}

// An "S" in the mark cell gives a loaded row and an empty cell an unloaded one; other text, say
// "abc", gives a row that is neither loaded nor markable.
ListedSkin SkinGridRows::fromCells(int row) const {
    const std::string& mark = grid_.textMatrix(row, kMarkCol);
    return {grid_.textMatrix(row, kNameCol), mark == kLoaded, mark.empty() || mark == kLoaded};
}

const std::vector<ListedSkin>& SkinGridRows::rows() const {
    // A grid too narrow to hold its mark lists no skin.
    const int listed = grid_.cols() > kMarkCol && grid_.rows() > 1 ? grid_.rows() - 1 : 0;
    // Only the counts are compared, so a cell written directly in the grid is not noticed while
    // the number of rows stays the same. A rebuild also invalidates the pointers that listed()
    // gave out before.
    if (static_cast<std::size_t>(listed) != rows_.size()) {
        rows_.clear();
        for (int r = 1; r <= listed; ++r) {
            rows_.push_back(fromCells(r));
        }
    }
    return rows_;
}

// A row outside the list (the heading, or a row past the end) is read and written in the grid,
// which gives the heading's cells and refuses the rest as it always did.
ListedSkin* SkinGridRows::listed(int row) const {
    (void)rows();
    return row >= 1 && static_cast<std::size_t>(row) <= rows_.size()
               ? &rows_[static_cast<std::size_t>(row - 1)]
               : nullptr;
}

int SkinGridRows::count() const {
    return static_cast<int>(rows().size());
}

std::string SkinGridRows::name(int row) const {
    const ListedSkin* r = listed(row);
    return r != nullptr ? r->name : grid_.textMatrix(row, kNameCol);
}

std::string SkinGridRows::modelCode(int row) const {
    // In a grid without the code column every skin reports the same empty code.
    return grid_.cols() > kCodeCol ? grid_.textMatrix(row, kCodeCol) : std::string();
}

bool SkinGridRows::loaded(int row) const {
    const ListedSkin* r = listed(row);
    return r != nullptr ? r->loaded : grid_.textMatrix(row, kMarkCol) == kLoaded;
}

bool SkinGridRows::markable(int row) const {
    const ListedSkin* r = listed(row);
    if (r != nullptr) {
        return r->markable;
    }
    const std::string& mark = grid_.textMatrix(row, kMarkCol);
    return mark.empty() || mark == kLoaded;
}

std::vector<std::string> SkinGridRows::loadedNames() const {
    std::vector<std::string> names;
    for (const ListedSkin& row : rows()) {
        if (row.loaded) {
            names.push_back(row.name);
        }
    }
    return names;
}

// The match is exact, letter case included, and the first of two equal names wins; 0 means the
// name is not listed.
int SkinGridRows::rowOf(std::string_view name) const {
    const std::vector<ListedSkin>& all = rows();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].name == name) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void SkinGridRows::setMark(int row, Mark mark) {
    this->mark(row, mark == Mark::Loaded,
               mark == Mark::Loaded      ? kLoadedColour
               : mark == Mark::PushedOut ? kPushedOutColour
                                         : window_.program().state().DefaultCellColour);
}

void SkinGridRows::mark(int row, bool loaded, std::int64_t colour) {
    // Writing a mark replaces whatever text the cell held, so the row becomes markable from here
    // on.
    if (ListedSkin* r = listed(row)) {
        r->loaded = loaded;
        r->markable = true;
    }
    grid_.setTextMatrix(row, kMarkCol, loaded ? kLoaded : "");
    grid_.setCellBackColor(row, kNameCol, colour);
}

void SkinGridRows::clearMark(int row) {
    if (ListedSkin* r = listed(row)) {
        r->loaded = false;
        r->markable = true;
    }
    grid_.setTextMatrix(row, kMarkCol, "");
}

void SkinGridRows::rename(int row, const std::string& name) {
    if (ListedSkin* r = listed(row)) {
        r->name = name;
    }
    grid_.setTextMatrix(row, kNameCol, name);
}

void SkinGridRows::clear() {
    rows_.clear();
    grid_.setRows(1);
}

int SkinGridRows::add(const std::string& cells) {
    (void)rows();
    // The list was brought in step before the grid grows, because push_back below relies on it:
    // with three skins in the grid and an empty list, the new row 4 would otherwise become entry 0
    // instead of entry 3.
    grid_.addItem(cells);
    const int row = grid_.rows() - 1;
    // The grid splits the text at its TABs; the row is what the cells then hold.
    rows_.push_back(fromCells(row));
    return row;
}

void SkinGridRows::select(int row) {
    grid_.setRow(row);
}

}  // namespace zek::aircraft
