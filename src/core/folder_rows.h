#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zek::core {

/// The add-on folders the folders subsystem lists (the folder grid's rows), offered to the
/// other subsystems in place of the list's cells. Rows are numbered 1 to `count()` in the order
/// listed. A row's loaded mark says what the game folder holds; setting it moves no file
/// (loading and unloading go through the window's `ToggleAddonFolder`).
class FolderRows {
  public:
    virtual ~FolderRows() = default;

    /// The number of folder rows.
    virtual int count() const = 0;
    /// The folder's name, as the list shows it ("F-Set", "Q-Normandy").
    virtual std::string name(int row) const = 0;
    /// The folder's full path.
    virtual std::string path(int row) const = 0;
    virtual bool loaded(int row) const = 0;
    /// The loaded rows, in list order.
    virtual std::vector<int> loadedRows() const = 0;
    /// The row listing the folder at `path`; 0 when none does.
    virtual int rowOf(std::string_view path) const = 0;
    /// Marks the row loaded or not, and shows it so. No file moves.
    virtual void setLoaded(int row, bool loaded) = 0;
    /// Makes the row the list's current one (the row a key press acts on).
    virtual void select(int row) = 0;
};

}  // namespace zek::core
