#pragma once

#include <array>
#include <set>
#include <vector>

namespace zek::folders {

/// The folder grid's loaded rows by code letter, kept up to date by the one who changes the
/// marks (the start-up replay), so that a toggle finds the loaded rows of its letter without
/// passing over the whole grid.
class LoadedRowIndex {
  public:
    /// The loaded rows of `letter`, in grid order.
    std::vector<int> rowsOf(char letter) const {
        const std::set<int>& rows = rows_[static_cast<unsigned char>(letter)];
        return {rows.begin(), rows.end()};
    }
    void set(char letter, int row, bool loaded) {
        std::set<int>& rows = rows_[static_cast<unsigned char>(letter)];
        if (loaded) {
            rows.insert(row);
        } else {
            rows.erase(row);
        }
    }

  private:
    std::array<std::set<int>, 256> rows_{};
};

}  // namespace zek::folders
