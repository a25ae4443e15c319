#pragma once

#include <string>

#include "aircraft/skin_selection_page.h"
#include "core/aircraft_rows.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::aircraft {

/// The grid of alternative aircraft `G1` on the frame "Alternative FM/DMs:" (`Frame6`) as the
/// window's aircraft rows: column 0 the aircraft folder's name, 3 its slot, 4 the installed
/// mark. Offered wherever the window has the skin-selection page.
class AircraftGridRows : public core::Behaviour, public core::AircraftRows {
  public:
    AircraftGridRows(core::MainWindow& window, SkinSelectionPage& page);

    int count() const override;
    std::string name(int row) const override;
    bool installed(int row) const override;
    bool shown() const override;
    void select(int row) override;
    void markInstalling(int row) override;
    void markSlotInstalling(int row) override;
    void clear() override;
    void setColumns(int columns) override;

  private:
    SkinSelectionPage& page_;
};

/// Offers the aircraft rows on a window that has the skin-selection page.
void attachAircraftGridRows(core::MainWindow& window);

}  // namespace zek::aircraft
