#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/folder_rows.h"
#include "core/main_window.h"
#include "platform/controls/controls.h"

namespace zek::folders {

/// The folder grid `Unigrid` as the window's folder rows: column 0 the folder's path, 1 its
/// name, 2 the loaded mark ("S"); a loaded row's name cell is light green.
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

  private:
    core::MainWindow& window_;
    platform::Grid& grid_;
};

}  // namespace zek::folders
