#pragma once

#include <vector>

#include "app/zek_ini.h"

namespace zek::core {
class Program;
}

namespace zek::app {

using core::Program;
class MainPages;

/// The categories of the collection's zek.ini. A missing or unreadable file gives no
/// categories, and the player is told once.
std::vector<Category> ReadCategories(Program& program);

/// Fills the category list `List3` ("Show ALL", "Show Selections", then each category's name)
/// and `CategoryLetters`, so that entry i of the list has the letter of entry i - 2.
void FillCategoryList(MainPages& form, const std::vector<Category>& categories);

/// Fills the folder grid `Unigrid` (full path, name, empty mark) and the list of flight-model
/// folders `List10` from the categories and the ZEK folder's subfolders, sizes the grid, and
/// creates the skin folder `Skinfolder` when the collection has none.
void FillFolderGrid(MainPages& form, const std::vector<Category>& categories);

}  // namespace zek::app
