#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "folders/zek_ini.h"

namespace zek::folders {

/// One row of the folder grid: an add-on folder listed under a category.
struct FolderGridEntry {
    std::string name;
    std::string letter;

    friend bool operator==(const FolderGridEntry&, const FolderGridEntry&) = default;
};

/// True for the collection's own folders that are never add-ons: "Autoscripts" and
/// "Skinfolder", in any letter case.
bool isCollectionFolder(std::string_view name);

/// The folder grid's rows: category by category in the order of zek.ini, and within one
/// category the subfolders in the order given (the folder listing's), each folder whose name
/// begins with the category's letter (exact comparison). A folder is listed once for every
/// category of its letter; the collection's own folders are never listed.
std::vector<FolderGridEntry> folderGridEntries(const std::vector<Category>& categories,
                                               const std::vector<std::string>& subfolders);

/// The folder grid shows at most this many rows (header included) before it scrolls.
inline constexpr int kFolderGridVisibleRows = 20;

/// The folder grid's height in twips for `rows` rows (header included) of `rowHeight` twips:
/// room for the rows, at most twenty, plus 72 twips of border.
int folderGridHeight(int rowHeight, int rows);

}  // namespace zek::folders
