/*
 * Picks and orders the folders the grid lists, and works out the grid's height, from plain values
 * without touching a control or the disk.
 */
#include "folders/folder_grid_rules.h"

#include <algorithm>

#include "platform/text/basic.h"

namespace zek::folders {

namespace {
constexpr int kGridBorder = 72;
}  // namespace

bool isCollectionFolder(std::string_view name) {
    const std::string upper = platform::upperAnsi(name);
    return upper == "AUTOSCRIPTS" || upper == "SKINFOLDER";
}

std::vector<FolderGridEntry> folderGridEntries(const std::vector<Category>& categories,
                                               const std::vector<std::string>& subfolders) {
    std::vector<FolderGridEntry> entries;
    for (const Category& category : categories) {
        for (const std::string& name : subfolders) {
            // The empty checks must come before front(), which is undefined on an empty string.
            if (isCollectionFolder(name) || name.empty() || category.letter.empty()) {
                continue;
            }
            if (name.front() == category.letter.front()) {
                entries.push_back({name, category.letter});
            }
        }
    }
    return entries;
}

// With a row height of 240, 5 rows give 1272, while 30 rows are held at 20 and give 4872.
int folderGridHeight(int rowHeight, int rows) {
    return rowHeight * std::min(rows, kFolderGridVisibleRows) + kGridBorder;
}

}  // namespace zek::folders
