#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/folder_rows.h"
#include "core/main_window.h"
#include "platform/controls/controls.h"

namespace zek::folders {

/// One add-on folder the folder grid lists.
struct ListedFolder {
    std::string path;
    std::string name;
    bool loaded = false;
};

/// The folder rows and the folder grid `Unigrid` that shows them: the rows (path, name, loaded)
/// are kept here, and the grid is painted from them whenever a row changes: column 0 the
/// folder's path, 1 its name, 2 the loaded mark ("S"); a loaded row's name cell is light green.
/// Only this class writes the path, name and mark columns.
class FolderGridRows : public core::FolderRows {
  public:
    static constexpr std::int64_t kLoadedColour = platform::rgb(192, 255, 192);

    FolderGridRows(core::MainWindow& window, platform::Grid& grid);

    int count() const override;
    std::string name(int row) const override;
    std::string path(int row) const override;
    bool loaded(int row) const override;
    std::vector<int> loadedRows() const override;
    int rowOf(std::string_view path) const override;
    void setLoaded(int row, bool loaded) override;
    void select(int row) override;

    /// No rows: the grid keeps its heading alone.
    void clear();
    /// Lists a folder, not loaded, below the last row; returns its row.
    int add(std::string path, std::string name);
    /// Marks the row not loaded and paints its mark, leaving its name's colour as it is (the
    /// resets colour the names themselves, and the replay colours a row before it loads it).
    void clearMark(int row);
    /// The names of the loaded rows, in list order.
    std::vector<std::string> loadedNames() const;

  private:
    const std::vector<ListedFolder>& rows() const;
    const ListedFolder* listed(int row) const;
    void paint(int row, bool loaded);

    core::MainWindow& window_;
    platform::Grid& grid_;
    // Row r is rows_[r - 1]. Rows laid into the grid by other hands (a test's fixture) are
    // taken over as listed when the grid's row count no longer matches.
    mutable std::vector<ListedFolder> rows_;
};

}  // namespace zek::folders
