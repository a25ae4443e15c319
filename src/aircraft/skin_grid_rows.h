#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/main_window.h"
#include "core/skin_rows.h"
#include "platform/controls/controls.h"

namespace zek::aircraft {

/// One skin folder the skin grid lists.
struct ListedSkin {
    std::string name;
    bool loaded = false;
    // False while the mark column holds text of the listing rather than a mark (a folder name
    // with a TAB spills into it): such a row is neither loaded nor loadable by a click.
    bool markable = true;
};

/// The skin rows and the skin grid `SK1` that shows them: the rows (name, loaded) are kept
/// here, and the grid is painted from them whenever a row changes: column 0 the folder name
/// (its folder is `Skinfolder\<name>`), 1 the mark ("S" while loaded), 2 the model code where
/// the grid has it. A loaded row's name cell is light orange, a row a later skin pushed out
/// light yellow. Only this class writes the name and mark columns.
class SkinGridRows : public core::SkinRows {
  public:
    static constexpr std::int64_t kLoadedColour = 0xC0E0FF;
    static constexpr std::int64_t kPushedOutColour = 0xC0FFFF;

    SkinGridRows(core::MainWindow& window, platform::Grid& grid);

    int count() const override;
    std::string name(int row) const override;
    std::string modelCode(int row) const override;
    bool loaded(int row) const override;
    int rowOf(std::string_view name) const override;
    void setMark(int row, Mark mark) override;
    void select(int row) override;

    /// No rows: the grid keeps its heading alone.
    void clear();
    /// Lists a skin from its tab-separated cells (name first, then the mark column's text and
    /// the rest), not loaded, below the last row; returns its row.
    int add(const std::string& cells);
    /// Marks the row loaded or not and paints its name in `colour`.
    void mark(int row, bool loaded, std::int64_t colour);
    /// Marks the row not loaded, leaving its name's colour to the caller.
    void clearMark(int row);
    /// The row's folder takes the name `name`.
    void rename(int row, const std::string& name);
    /// False while the row's mark column holds no mark (see `ListedSkin::markable`).
    bool markable(int row) const;
    /// The names of the loaded rows, in list order.
    std::vector<std::string> loadedNames() const;

  private:
    const std::vector<ListedSkin>& rows() const;
    ListedSkin* listed(int row) const;
    ListedSkin fromCells(int row) const;

    core::MainWindow& window_;
    platform::Grid& grid_;
    // Row r is rows_[r - 1]. Rows laid into the grid by other hands (a test's fixture) are
    // taken over as listed when the grid's row count no longer matches.
    mutable std::vector<ListedSkin> rows_;
};

}  // namespace zek::aircraft
