#pragma once

#include <string>
#include <string_view>

namespace zek::core {

/// The skin folders the aircraft subsystem lists (the skin grid's rows), offered to the other
/// subsystems in place of the grid's cells. Rows are numbered 1 to `count()` in the order
/// listed. Loading and unloading go through the window's `ToggleSkinFolder`; setting a mark
/// moves no file.
class SkinRows {
  public:
    /// How a row is marked: loaded, not loaded, or not loaded because a skin of the same kind
    /// took its place (shown apart where the edition does so).
    enum class Mark { Unloaded, Loaded, PushedOut };

    virtual ~SkinRows() = default;

    /// The number of skin rows.
    virtual int count() const = 0;
    /// The skin folder's name in `Skinfolder`.
    virtual std::string name(int row) const = 0;
    /// The skin's model code ("" for none, and in the editions before model codes).
    virtual std::string modelCode(int row) const = 0;
    virtual bool loaded(int row) const = 0;
    /// The row of the skin named `name`; 0 when none is.
    virtual int rowOf(std::string_view name) const = 0;
    virtual void setMark(int row, Mark mark) = 0;
    /// Makes the row the grid's current one.
    virtual void select(int row) = 0;
};

}  // namespace zek::core
