#pragma once

#include <string>

namespace zek::core {

/// The aircraft of the loaded flight-model set (the alternative-aircraft grid's rows), offered
/// by the aircraft subsystem to the others in place of the grid's cells. Rows are numbered 1 to
/// `count()`. Installing goes through the window's `G1DC` and `SelectFlightModel`.
class AircraftRows {
  public:
    virtual ~AircraftRows() = default;

    /// The number of aircraft rows.
    virtual int count() const = 0;
    /// The aircraft folder's name.
    virtual std::string name(int row) const = 0;
    /// True once the row's aircraft was installed.
    virtual bool installed(int row) const = 0;
    /// True while the alternative aircraft are shown.
    virtual bool shown() const = 0;
    /// Makes the row the grid's current one.
    virtual void select(int row) = 0;
    /// Paints the row's slot and name as being installed, leaving the current cell on the name.
    virtual void markInstalling(int row) = 0;
    /// Makes the row current and paints its slot alone as being installed, leaving the current
    /// cell on the slot (the season replay marks the row so).
    virtual void markSlotInstalling(int row) = 0;
    /// Empties the list (no aircraft set is loaded).
    virtual void clear() = 0;
    /// Gives the grid `columns` columns before a set's aircraft are listed.
    virtual void setColumns(int columns) = 0;
};

}  // namespace zek::core
