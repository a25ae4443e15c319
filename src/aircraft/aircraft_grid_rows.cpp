/*
 * Keeps a list of aircraft names and installed flags beside the grid that shows them, and answers
 * questions from the list. Readers go through rows(), which rebuilds the list from the grid's
 * cells when the two differ in length. A change that keeps the row count goes unnoticed, so
 * whoever refills or sorts the grid has to call listed or sorted afterwards. Other code reaches
 * the rows through the port that the constructor provides.
 */
#include "aircraft/aircraft_grid_rows.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "platform/controls/value.h"

namespace zek::aircraft {

namespace {

constexpr int kNameCol = 0;
constexpr int kSlotCol = 3;
constexpr int kMarkCol = 4;
// The light green of an aircraft row being installed.
constexpr std::int64_t kInstallingGreen = platform::rgb(192, 255, 192);

}  // namespace

AircraftGridRows::AircraftGridRows(core::MainWindow& window, SkinSelectionPage& page)
    : core::Behaviour(window), page_(page) {
    window.ports().provide<core::AircraftRows>(*this);
}

const std::vector<AircraftGridRows::Listed>& AircraftGridRows::rows() const {
    // A grid too narrow to hold its mark lists no aircraft.
    const platform::Grid& g = page_.G1;
    // Row 0 is the heading, so a grid of 5 rows lists 4 aircraft.
    const int listed = g.cols() > kMarkCol && g.rows() > 1 ? g.rows() - 1 : 0;
    if (static_cast<std::size_t>(listed) != rows_.size()) {
        rows_.clear();
        for (int r = 1; r <= listed; ++r) {
            rows_.push_back({g.textMatrix(r, kNameCol), !g.textMatrix(r, kMarkCol).empty()});
        }
    }
    return rows_;
}

// A row outside the list (the heading, or a row past the end) is read from the grid, which
// gives the heading's cells and refuses the rest as it always did.
const AircraftGridRows::Listed* AircraftGridRows::at(int row) const {
    // The pointer reaches into rows_ and holds only until the list is next changed or rebuilt, so
    // callers use it at once and do not keep it.
    const std::vector<Listed>& all = rows();
    return row >= 1 && static_cast<std::size_t>(row) <= all.size()
               ? &all[static_cast<std::size_t>(row - 1)]
               : nullptr;
}

int AircraftGridRows::count() const {
    return static_cast<int>(rows().size());
}

std::string AircraftGridRows::name(int row) const {
    const Listed* r = at(row);
    return r != nullptr ? r->name : page_.G1.textMatrix(row, kNameCol);
}

bool AircraftGridRows::installed(int row) const {
    const Listed* r = at(row);
    return r != nullptr ? r->installed : !page_.G1.textMatrix(row, kMarkCol).empty();
}

std::vector<std::string> AircraftGridRows::installedNames() const {
    std::vector<std::string> names;
    for (const Listed& row : rows()) {
        if (row.installed) {
            names.push_back(row.name);
        }
    }
    return names;
}

void AircraftGridRows::setInstalled(int row, bool installed) {
    // Calling at() first brings rows_ up to date, which makes the index below valid. For a row
    // outside the list only the grid is addressed.
    if (at(row) != nullptr) {
        rows_[static_cast<std::size_t>(row - 1)].installed = installed;
    }
    page_.G1.setTextMatrix(row, kMarkCol, installed ? "S" : "");
}

void AircraftGridRows::listed(std::vector<std::string> names) {
    rows_.clear();
    // Names must come in grid order, the first for row 1. If their number differs from the grid's
    // rows, the next call of rows() replaces them with what the cells say.
    for (std::string& name : names) {
        rows_.push_back({std::move(name), false});
    }
}

void AircraftGridRows::sorted() {
    const platform::Grid& g = page_.G1;
    // The old list is taken as it stands, not through rows(), so the flags known before the sort
    // are the ones carried over.
    std::vector<Listed> before = std::move(rows_);
    rows_.clear();
    for (int r = 1; r < g.rows() && g.cols() > kMarkCol; ++r) {
        const std::string& name = g.textMatrix(r, kNameCol);
        bool installed = false;
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (it->name == name) {
                installed = it->installed;
                // Each old entry is used once, so equal names pair off in their former order: of
                // two rows with one name and one installed, just one stays installed. A name
                // without a match counts as not installed.
                before.erase(it);
                break;
            }
        }
        rows_.push_back({name, installed});
    }
}

bool AircraftGridRows::shown() const {
    return page_.Frame6.visible();
}

void AircraftGridRows::select(int row) {
    page_.G1.setRow(row);
}

void AircraftGridRows::markInstalling(int row) {
    platform::Grid& g = page_.G1;
    g.setRow(row);
    // The slot and the name turn green; the current cell ends on the name.
    g.setCol(kSlotCol);
    g.setCellBackColor(kInstallingGreen);
    g.setCol(kNameCol);
    g.setCellBackColor(kInstallingGreen);
}

void AircraftGridRows::markSlotInstalling(int row) {
    platform::Grid& g = page_.G1;
    g.setCol(kSlotCol);
    g.setRow(row);
    // The colour goes to the current cell, so column and row are set first. Unlike markInstalling,
    // this leaves the name uncoloured and the current cell on the slot.
    g.setCellBackColor(kInstallingGreen);
}

void AircraftGridRows::clear() {
    rows_.clear();
    page_.G1.clear();
    // The heading row stays, so rows() counts 0 aircraft and agrees with the emptied list.
    page_.G1.setRows(1);
}

void AircraftGridRows::setColumns(int columns) {
    page_.G1.setCols(columns);
}

void attachAircraftGridRows(core::MainWindow& window) {
    auto* page = window.page<SkinSelectionPage>();
    // A port already provided shows that the rows are attached, so a second call adds nothing.
    if (page != nullptr && window.port<core::AircraftRows>() == nullptr) {
        window.attach(std::make_unique<AircraftGridRows>(window, *page));
    }
}

}  // namespace zek::aircraft
