#include "platform/files/keep_both.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_dir.h"

namespace zek::platform {
namespace {

using zek::test::TestDir;

// A save moves into a folder that holds nothing of its name, an equal copy of it (a move cut
// short after its copy) or another save of its name, which keeps a name of its own.
TEST(KeepBoth, NoSaveIsGivenUpForAnotherOfItsName) {
    TestDir dir;
    dir.createFile("from/free.sve", "free");
    dir.createFile("from/copied.sve", "copied");
    dir.createFile("to/copied.sve", "copied");
    dir.createFile("from/own.sve", "the player's");
    dir.createFile("to/OWN.SVE", "another");
    dir.createFile("to/own.sve (KEPT 2)", "an earlier one");
    std::vector<KeptBoth> kept;
    for (const char* name : {"free.sve", "copied.sve", "own.sve"}) {
        ASSERT_TRUE(moveKeepingBoth(dir.path("from"), dir.path("to"), name, kept).ok()) << name;
        EXPECT_FALSE(dir.exists(std::string("from/") + name)) << name;
    }
    EXPECT_EQ(dir.read("to/free.sve"), "free");
    EXPECT_EQ(dir.read("to/copied.sve"), "copied");
    EXPECT_EQ(dir.read("to/own.sve"), "the player's");
    EXPECT_EQ(dir.read("to/own.sve (kept 3)"), "another");
    EXPECT_EQ(dir.read("to/own.sve (KEPT 2)"), "an earlier one");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].name, "own.sve");
    EXPECT_EQ(kept[0].keptName, "own.sve (kept 3)");
    EXPECT_EQ(describeKeptBoth(kept),
              "A save met another save of the same name where it went. Both are kept: the one "
              "that was there has a new name.\r\n" +
                  dir.path("to/own.sve") + " -> own.sve (kept 3)");
    EXPECT_EQ(describeKeptBoth({}), "");
}

// A save that cannot go stays where it was, and so does the file in the way.
TEST(KeepBoth, AFolderInTheWayMovesNothing) {
    TestDir dir;
    dir.createFile("from/own.sve", "the player's");
    dir.createDir("to/own.sve");
    std::vector<KeptBoth> kept;
    EXPECT_FALSE(moveKeepingBoth(dir.path("from"), dir.path("to"), "own.sve", kept).ok());
    EXPECT_EQ(dir.read("from/own.sve"), "the player's");
    EXPECT_TRUE(kept.empty());
}

}  // namespace
}  // namespace zek::platform
