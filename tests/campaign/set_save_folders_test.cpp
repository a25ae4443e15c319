/*
 * Checks the renaming that lets each campaign set have saves of its own. While a set is loaded its
 * saves are in Savedata and it has no SD folder; the player's saves wait in SD Default. An empty
 * name stands for no set, so a swap from empty loads and a swap to empty unloads. A swap either
 * happens as a whole or renames nothing, and start-up makes the SD folders that are missing for
 * sets not loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/set_save_folders.h"
#include "support/test_dir.h"

namespace zek::campaign {
namespace {

using zek::test::allEntries;
using zek::test::TestDir;

// A game folder with the player's save and one save in each campaign set's SD folder.
void gameFolder(const TestDir& eaw) {
    eaw.createFile("Savedata/own.sve", "own");
    eaw.createFile("SD-A/a.sve", "a");
    eaw.createFile("SD-B/b.sve", "b");
}

TEST(SetSaveFolders, loadSwitchUnloadAndLoadAgainKeepEverySaveWhereItBelongs) {
    TestDir eaw;
    gameFolder(eaw);
    struct Step {
        const char* from;
        const char* to;
        std::vector<std::string> entries;
        const char* inSavedata;
    };
    // The steps share one folder and each starts from the state the last one left, so their order
    // cannot be changed. From Q-A to Q-B, Savedata goes back to SD-A, SD-B becomes Savedata, and
    // SD Default is not touched.
    const Step steps[] = {
        {"", "Q-A", {"SD Default", "SD-B", "Savedata"}, "Savedata/a.sve"},
        {"Q-A", "Q-B", {"SD Default", "SD-A", "Savedata"}, "Savedata/b.sve"},
        {"Q-B", "", {"SD-A", "SD-B", "Savedata"}, "Savedata/own.sve"},
        {"", "Q-B", {"SD Default", "SD-A", "Savedata"}, "Savedata/b.sve"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.from) + " to " + step.to);
        ASSERT_TRUE(swapSetSaveFolders(eaw.path(), step.from, step.to));
        EXPECT_EQ(allEntries(eaw.path()), step.entries);
        EXPECT_TRUE(eaw.exists(step.inSavedata));
        EXPECT_EQ(allEntries(eaw.path("Savedata")).size(), 1u);
    }
    EXPECT_EQ(eaw.read("SD Default/own.sve"), "own");
    EXPECT_EQ(eaw.read("SD-A/a.sve"), "a");
}

TEST(SetSaveFolders, aSwapThatCannotBeMadeWholeRenamesNothing) {
    struct Case {
        const char* name;
        const char* extra;  // what stands in the way, made as an empty folder
        const char* missing;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        // On Linux a rename onto an empty folder would succeed: it must count as a clash.
        {"SD Default left behind, empty", "SD Default", nullptr, "", "Q-A"},
        {"target in another letter case", "sd default", nullptr, "", "Q-A"},
        {"the set's SD folder is missing", nullptr, "SD-A", "", "Q-A"},
        {"unload with no SD Default", nullptr, nullptr, "Q-A", ""},
        {"the loaded set's SD folder is there", "SD-B", nullptr, "Q-B", "Q-A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDir eaw;
        gameFolder(eaw);
        // SD-B is already there with its save from gameFolder, and that folder is itself the
        // obstacle in the last case.
        if (c.extra != nullptr && !eaw.exists(c.extra)) {
            eaw.createDir(c.extra);
        }
        if (c.missing != nullptr) {
            std::filesystem::remove_all(eaw.path(c.missing));
        }
        // Taken after the obstacle is in place, so the comparison at the end covers it as well.
        const std::vector<std::string> before = allEntries(eaw.path());
        const platform::Status swapped = swapSetSaveFolders(eaw.path(), c.from, c.to);
        ASSERT_FALSE(swapped);
        EXPECT_NE(swapped.error().describe().find("Nothing was renamed"), std::string::npos);
        EXPECT_EQ(allEntries(eaw.path()), before);
        EXPECT_EQ(eaw.read("Savedata/own.sve"), "own");
    }
}

TEST(SetSaveFolders, startUpMakesTheSdFoldersOfSetsNotLoaded) {
    TestDir eaw;
    eaw.createFile("SD-C/kept.sve", "kept");
    // Only names that begin with a capital Q and a dash lead to new folders here: QX, q-d and
    // T-Terrain bring none. SD-C exists already and keeps its save.
    const std::vector<std::string> grid = {"Q-A", "Q B", "Q-C", "QX", "q-d", "T-Terrain"};
    EXPECT_TRUE(ensureSetSaveFolders(eaw.path(), grid, {"F-Set", "Q B"}).empty());
    // Q B is loaded: its saves are in Savedata and it has no SD folder.
    EXPECT_EQ(allEntries(eaw.path()), (std::vector<std::string>{"SD-A", "SD-C"}));
    EXPECT_EQ(eaw.read("SD-C/kept.sve"), "kept");
}

// True means the folder exists or its set is loaded, and in the second case no folder is made.
// Otherwise the folder is created and the answer is false; C-C in the loaded list does not count
// for SD-C, because only the Q- name does.
TEST(SetSaveFolders, ensureSetSaveFolderAnswersAsTheLoadedListSays) {
    TestDir eaw;
    eaw.createDir("SD-A");
    EXPECT_TRUE(EnsureSetSaveFolder(eaw.path("SD-A"), {}));
    EXPECT_TRUE(EnsureSetSaveFolder(eaw.path("SD-B"), {"Q-B"}));
    EXPECT_FALSE(eaw.exists("SD-B"));
    EXPECT_FALSE(EnsureSetSaveFolder(eaw.path("SD-C"), {"Q-B", "C-C"}));
    EXPECT_TRUE(eaw.exists("SD-C"));
}

}  // namespace
}  // namespace zek::campaign
