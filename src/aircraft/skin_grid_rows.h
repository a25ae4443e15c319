#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/main_window.h"
#include "core/skin_rows.h"
#include "platform/controls/controls.h"

namespace zek::aircraft {

/// The skin grid `SK1` as the window's skin rows: column 0 the folder name, 1 the mark ("S"
/// while loaded), 2 the model code where the grid has it. A loaded row's name cell is light
/// orange, a row a later skin pushed out light yellow.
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

  private:
    core::MainWindow& window_;
    platform::Grid& grid_;
};

}  // namespace zek::aircraft
