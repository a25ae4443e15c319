/*
 * Pins how the lines of a skin list become sets. A plain name with a folder is offered, one
 * without is the current set, and unusable names are set aside as refused.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/skin_set_list.h"

namespace zek::core {
namespace {

using Names = std::vector<std::string>;

// Stands in for the disk: a folder exists when its exact name is in the given collection.
SkinSetList read(const Names& lines, const std::set<std::string>& folders) {
    return readSkinSetList(lines, [&](const std::string& name) { return folders.count(name) > 0; });
}

TEST(SkinSets, TheSetWithoutAFolderIsTheCurrentOne) {
    const auto sets = read({"Original Skins", "Desert", "Winter"}, {"Desert", "Winter"});
    EXPECT_EQ(sets.names, (Names{"Original Skins", "Desert", "Winter"}));
    EXPECT_EQ(sets.offered, (Names{"Desert", "Winter"}));
    EXPECT_EQ(sets.current, "Original Skins");
}

TEST(SkinSets, EveryFolderPresentLeavesNoCurrentSet) {
    const auto sets = read({"A", "B"}, {"A", "B"});
    EXPECT_FALSE(sets.current.has_value());
    EXPECT_EQ(sets.offered, (Names{"A", "B"}));
}

TEST(SkinSets, OnlyPlainFolderNamesCount) {
    const auto sets =
        read({"", "..", ".", "..\\..\\Windows", "a/b", "C:x", "Trail. ", "Original Skins"}, {});
    EXPECT_EQ(sets.names, (Names{"Original Skins"}));
    EXPECT_EQ(sets.current, "Original Skins");
    // The empty line is passed over silently and does not appear among the refused names.
    EXPECT_EQ(sets.refused, (Names{"..", ".", "..\\..\\Windows", "a/b", "C:x", "Trail. "}));
}

TEST(SkinSets, LinesPastTheFiftyFirstAreIgnored) {
    Names lines;
    for (int i = 0; i < 60; ++i) {
        lines.push_back("Set" + std::to_string(i));
    }
    // No folder exists, so the last name read becomes current: Set50, the fifty-first line.
    const auto sets = read(lines, {});
    EXPECT_EQ(sets.names.size(), kMaxSkinSets);
    EXPECT_EQ(sets.current, "Set50");
}

}  // namespace
}  // namespace zek::core
