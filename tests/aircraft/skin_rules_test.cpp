#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft/linked_skins_file.h"
#include "aircraft/skin_rename.h"
#include "aircraft/skin_sets.h"

namespace zek::aircraft {
namespace {

using Names = std::vector<std::string>;

TEST(SkinRename, NamesAreComparedCaseBlindAndMustBePlainFolderNames) {
    const Names listed = {"A-05 Mustang", "A-09 Hurricane", "A-12 Spitfire"};
    struct Case {
        const char* newName;
        std::size_t own;
        SkinRenameCheck expected;
    } cases[] = {
        {"A-05 Mustang III", 0, SkinRenameCheck::Allowed},
        {"A-09 Hurricane", 0, SkinRenameCheck::InUse},
        {"a-09 HURRICANE", 0, SkinRenameCheck::InUse},  // Windows finds the same folder
        {"A-05 Mustang", 0, SkinRenameCheck::InUse},    // its own name: nothing to rename
        {"A-05 MUSTANG", 0, SkinRenameCheck::Allowed},  // only the letter case changes
        {"", 0, SkinRenameCheck::NotAFolderName},
        {".", 0, SkinRenameCheck::NotAFolderName},
        {"..", 0, SkinRenameCheck::NotAFolderName},
        {"..\\..\\Windows", 0, SkinRenameCheck::NotAFolderName},
        {"sub/skin", 0, SkinRenameCheck::NotAFolderName},
        {"C:skin", 0, SkinRenameCheck::NotAFolderName},
        {"skin.", 0, SkinRenameCheck::NotAFolderName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newName);
        EXPECT_EQ(checkSkinRename(c.newName, listed, c.own, true), c.expected);
    }
    // The first rename had no clash test, but a name still never leaves the skin folder.
    EXPECT_EQ(checkSkinRename("A-09 Hurricane", listed, 0, false), SkinRenameCheck::Allowed);
    EXPECT_EQ(checkSkinRename("..", listed, 0, false), SkinRenameCheck::NotAFolderName);
}

TEST(SkinSetSwitch, TwoRenamesThroughSkinfolder) {
    const SkinSetSwitch plan = planSkinSetSwitch("Original Skins", "Desert");
    EXPECT_TRUE(plan.refusal.empty());
    ASSERT_EQ(plan.renames.size(), 2u);
    EXPECT_EQ(plan.renames[0].from, "Skinfolder");
    EXPECT_EQ(plan.renames[0].to, "Original Skins");
    EXPECT_EQ(plan.renames[1].from, "Desert");
    EXPECT_EQ(plan.renames[1].to, "Skinfolder");
}

TEST(SkinSetSwitch, RefusedOrNothingToDo) {
    // No set without a folder: the active set has no name to go back under.
    EXPECT_FALSE(planSkinSetSwitch("", "Desert").refusal.empty());
    EXPECT_FALSE(planSkinSetSwitch("skinfolder", "Desert").refusal.empty());
    EXPECT_FALSE(planSkinSetSwitch("Original Skins", "SKINFOLDER").refusal.empty());
    const SkinSetSwitch same = planSkinSetSwitch("Desert", "desert");
    EXPECT_TRUE(same.refusal.empty());
    EXPECT_TRUE(same.renames.empty());
}

TEST(LinkedSkinsFile, RoundTripKeepsOrderAndRepeats) {
    const Names names = {"A-05 Mustang", "A-12 Spitfire", "A-05 Mustang"};
    const std::string bytes = linkedSkinsBytes(names);
    EXPECT_EQ(bytes, "A-05 Mustang\r\nA-12 Spitfire\r\nA-05 Mustang\r\n");
    EXPECT_EQ(readLinkedSkins(bytes), names);
    EXPECT_EQ(readLinkedSkins("one\ntwo"), (Names{"one", "two"}));
}

TEST(LinkedSkinsFile, ShowsTheFirstRowOfEachLinkedName) {
    const Names listed = {"A-05 Mustang", "A-09 Hurricane", "A-05 Mustang", "A-12 Spitfire"};
    // A name of no listed skin (a skin deleted since) is passed over; names match exactly.
    const Names linked = {"A-05 Mustang", "A-99 Gone", "a-12 spitfire"};
    EXPECT_EQ(linkedSkinsShown(listed, linked), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(linkedSkinsShown(listed, {}), (std::vector<bool>(4, false)));
}

}  // namespace
}  // namespace zek::aircraft
