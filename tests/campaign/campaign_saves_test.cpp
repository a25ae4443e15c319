#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/campaign_saves.h"
#include "support/test_dir.h"
#include "support/write_protected.h"

namespace zek::campaign {
namespace {

using zek::test::allEntries;
using zek::test::TestDir;
using Names = std::vector<std::string>;

struct Folders {
    TestDir eaw;
    TestDir zek;
    Folders() {
        eaw.createFile("Savedata/own.sve", "own");
        zek.createFile("C-Battle/b1.sve", "b1");
        zek.createFile("C-Battle/b2.sve", "b2");
        zek.createFile("C-Blitz/z1.sve", "z1");
    }
    platform::Status swap(const char* from, const char* to) const {
        return swapCampaignSaves(eaw.path(), zek.path(), from, to);
    }
};

TEST(CampaignSaves, loadSwitchAndUnloadCarryEverySaveAndLoseNone) {
    Folders f;
    ASSERT_TRUE(f.swap("", "Q-Battle"));
    EXPECT_EQ(allEntries(f.eaw.path("Savedata")), (Names{"b1.sve", "b2.sve"}));
    EXPECT_EQ(f.eaw.read("SD Default/own.sve"), "own");

    // The game writes a new save and changes one while Q-Battle is loaded.
    f.eaw.createFile("Savedata/b3.sve", "b3");
    f.eaw.createFile("Savedata/b1.sve", "b1 later");
    ASSERT_TRUE(f.swap("Q-Battle", "Q-Blitz"));
    EXPECT_EQ(allEntries(f.zek.path("C-Battle")), (Names{"b1.sve", "b2.sve", "b3.sve"}));
    EXPECT_EQ(f.zek.read("C-Battle/b1.sve"), "b1 later");
    EXPECT_EQ(allEntries(f.eaw.path("Savedata")), (Names{"z1.sve"}));

    // A save deleted in the game stays in the companion folder and comes back next time.
    std::filesystem::remove(f.eaw.path("Savedata/z1.sve"));
    f.eaw.createFile("Savedata/z2.sve", "z2");
    ASSERT_TRUE(f.swap("Q-Blitz", ""));
    EXPECT_EQ(allEntries(f.zek.path("C-Blitz")), (Names{"z1.sve", "z2.sve"}));
    EXPECT_EQ(allEntries(f.eaw.path("Savedata")), (Names{"own.sve"}));
    EXPECT_EQ(f.eaw.read("Savedata/own.sve"), "own");

    ASSERT_TRUE(f.swap("", "Q-Blitz"));
    EXPECT_EQ(allEntries(f.eaw.path("Savedata")), (Names{"z1.sve", "z2.sve"}));
}

TEST(CampaignSaves, anEmptyOrMissingCompanionLeavesSavedataEmpty) {
    Folders f;
    ASSERT_TRUE(f.swap("", "Q New"));
    EXPECT_TRUE(allEntries(f.eaw.path("Savedata")).empty());
    EXPECT_TRUE(f.zek.exists("C New"));
    EXPECT_EQ(f.eaw.read("SD Default/own.sve"), "own");
}

TEST(CampaignSaves, aSaveThatCannotBeKeptStaysInSavedata) {
    Folders f;
    ASSERT_TRUE(f.swap("", "Q-Battle"));
    f.eaw.createFile("Savedata/b3.sve", "b3");
    zek::test::WriteProtected locked(f.zek.path("C-Battle"));
    if (!locked.locked()) {
        GTEST_SKIP() << "cannot write-protect a folder here";
    }
    const platform::Status swapped = f.swap("Q-Battle", "Q-Blitz");
    EXPECT_FALSE(swapped);
    // The saves kept in C-Battle left Savedata; the new one, which could not be kept there,
    // stayed, and nothing of Q-Blitz came in.
    EXPECT_EQ(allEntries(f.eaw.path("Savedata")), (Names{"b3.sve"}));
    EXPECT_EQ(f.eaw.read("Savedata/b3.sve"), "b3");
    EXPECT_EQ(allEntries(f.zek.path("C-Battle")), (Names{"b1.sve", "b2.sve"}));
}

}  // namespace
}  // namespace zek::campaign
