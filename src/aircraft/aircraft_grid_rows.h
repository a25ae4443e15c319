#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "aircraft/skin_selection_page.h"
#include "core/aircraft_rows.h"
#include "core/main_window.h"
#include "core/page.h"

namespace zek::aircraft {

/// The aircraft rows and the grid of alternative aircraft `G1` on the frame "Alternative
/// FM/DMs:" (`Frame6`) that shows them: the rows (folder name, installed) are kept here, and the
/// grid's mark is painted from them whenever a row changes: column 0 the aircraft folder's name,
/// 3 its slot, 4 the installed mark ("S"). The flight-model grid writes the other columns.
/// Offered wherever the window has the skin-selection page.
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

    /// The grid lists these aircraft folders (its rows written by the flight-model grid),
    /// none installed.
    void listed(std::vector<std::string> names);
    /// The grid's rows were sorted: the rows follow their names.
    void sorted();
    /// Marks the row installed or not; no colour changes.
    void setInstalled(int row, bool installed);
    /// The names of the installed rows, in list order.
    std::vector<std::string> installedNames() const;

  private:
    struct Listed {
        std::string name;
        bool installed = false;
    };
    const std::vector<Listed>& rows() const;
    const Listed* at(int row) const;

    SkinSelectionPage& page_;
    // Row r is rows_[r - 1]. Rows laid into the grid by other hands (a test's fixture) are
    // taken over as listed when the grid's row count no longer matches.
    mutable std::vector<Listed> rows_;
};

/// Offers the aircraft rows on a window that has the skin-selection page.
void attachAircraftGridRows(core::MainWindow& window);

}  // namespace zek::aircraft
