#include "aircraft/aircraft_grid_rows.h"

#include <memory>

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

int AircraftGridRows::count() const {
    // A grid too narrow to hold its mark lists no aircraft.
    const platform::Grid& g = page_.G1;
    return g.cols() > kMarkCol && g.rows() > 1 ? g.rows() - 1 : 0;
}

std::string AircraftGridRows::name(int row) const {
    return page_.G1.textMatrix(row, kNameCol);
}

bool AircraftGridRows::installed(int row) const {
    return !page_.G1.textMatrix(row, kMarkCol).empty();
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
    g.setCellBackColor(kInstallingGreen);
}

void AircraftGridRows::clear() {
    page_.G1.clear();
    page_.G1.setRows(1);
}

void AircraftGridRows::setColumns(int columns) {
    page_.G1.setCols(columns);
}

void attachAircraftGridRows(core::MainWindow& window) {
    auto* page = window.page<SkinSelectionPage>();
    if (page != nullptr && window.port<core::AircraftRows>() == nullptr) {
        window.attach(std::make_unique<AircraftGridRows>(window, *page));
    }
}

}  // namespace zek::aircraft
