#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "edition/edition.h"

namespace zek::early {

/// The nine category pages of the selection screen, numbered as their frames in `PageFrame`.
enum class CategoryPage {
    Fm = 0,
    Missions,
    SkinSets,
    Terrains,
    Graphics,
    Exe,
    Sky,
    Gunsight,
    Sounds
};

inline constexpr int kCategoryPageCount = 9;

/// Where a category page stands and what it lists.
struct CategoryPageInfo {
    CategoryPage page;
    PageKind kind;
    int tab;                 ///< its tab of `SSTab1`
    char letter;             ///< the code letter of its folders
    std::string_view array;  ///< the option (check-box) array of its entries
    int preview;             ///< its preview number: `Label9(n)` and `Image1(n)`
};

/// The category pages, in the order of their frames.
inline constexpr std::array<CategoryPageInfo, kCategoryPageCount> kCategoryPages{{
    {CategoryPage::Fm, PageKind::FmPage, 1, 'F', "Option3", 1},
    {CategoryPage::Missions, PageKind::MissionsPage, 2, 'M', "Option1", 2},
    {CategoryPage::SkinSets, PageKind::SkinSetsPage, 3, 'S', "Option5", 3},
    {CategoryPage::Terrains, PageKind::TerrainsPage, 4, 'T', "Option6", 4},
    {CategoryPage::Graphics, PageKind::GraphicsPage, 5, 'G', "Check6", 5},
    {CategoryPage::Exe, PageKind::ExePage, 6, 'E', "Option7", 6},
    {CategoryPage::Sky, PageKind::SkyPage, 7, 'H', "Option9", 7},
    {CategoryPage::Gunsight, PageKind::GunsightPage, 9, 'O', "Option10", 8},
    {CategoryPage::Sounds, PageKind::SoundsPage, 8, 'N', "Option11", 9},
}};

inline constexpr const CategoryPageInfo& infoOf(CategoryPage page) {
    return kCategoryPages[static_cast<int>(page)];
}

/// The category page of a page kind, if it is one.
inline constexpr std::optional<CategoryPage> categoryPageOf(PageKind kind) {
    for (const CategoryPageInfo& info : kCategoryPages) {
        if (info.kind == kind) {
            return info.page;
        }
    }
    return std::nullopt;
}

/// One page's state, which each start-up resets and the page builder fills.
struct PageState {
    /// At least one ZEK subfolder carries the page's letter.
    bool PageHasFolders = false;
    /// The index of the page's "Default EAW" entry, which is the number of its folders; 0 on a
    /// page without folders. On the Graphics page the index of the last box; on the first
    /// edition's eaw.exe page, which has no default, the index of its last folder.
    std::int16_t PageCount = 0;
    /// The entry whose folder is loaded ("Default EAW" when none is); -2 before the page is
    /// built and on a page without folders.
    std::int16_t PageCurrent = -2;
};

}  // namespace zek::early
