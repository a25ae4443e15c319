/*
 * Checks how a script text is saved under the ticked seasons and read back by season name. The
 * ticks go by position: winter, spring, summer, autumn. Saving adds one line end to the text, and
 * a script that cannot be read gives no result instead of an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/season_scripts.h"
#include "support/test_dir.h"

namespace zek::campaign {
namespace {

using zek::test::TestDir;

TEST(SeasonScripts, savingWritesTheTickedSeasonsOnly) {
    TestDir dir;
    for (const SeasonScript& s : kSeasonScripts) {
        dir.createFile(s.file, "old");
    }
    ASSERT_TRUE(
        saveSeasonScripts(dir.path(), {true, false, false, true}, "F-Big\r\nA-01 Spit\r\n"));
    // The text already ends in a line end, so the added one leaves a blank line at the end of the
    // script.
    EXPECT_EQ(dir.read("SeaWin.txt"), "F-Big\r\nA-01 Spit\r\n\r\n");
    EXPECT_EQ(dir.read("SeaAut.txt"), "F-Big\r\nA-01 Spit\r\n\r\n");
    EXPECT_EQ(dir.read("SeaSpr.txt"), "old");
    EXPECT_EQ(dir.read("SeaSum.txt"), "old");

    ASSERT_TRUE(saveSeasonScripts(dir.path(), {false, false, true, false}, ""));
    EXPECT_EQ(dir.read("SeaSum.txt"), "\r\n");
    // With no season ticked the call still succeeds and writes nothing.
    ASSERT_TRUE(saveSeasonScripts(dir.path(), {false, false, false, false}, "x"));
    EXPECT_EQ(dir.read("SeaSpr.txt"), "old");
}

TEST(SeasonScripts, replayReadsWholeLinesAndSkipsAMissingScript) {
    TestDir dir;
    // The name is found in another letter case. An entry with a comma stays one line, and the
    // blank line at the end is kept as an empty string.
    dir.createFile("seawin.txt", "F-Big\r\nF-Big,1\r\nC:\\Sets\\T-Snow\r\n\r\n");
    const auto lines = readSeasonScript(dir.path(), "Winter");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"F-Big", "F-Big,1", "C:\\Sets\\T-Snow", ""}));
    EXPECT_FALSE(readSeasonScript(dir.path(), "Spring"));
    EXPECT_FALSE(readSeasonScript(dir.path(), ""));
    dir.createDir("SeaSum.txt");  // not a readable file
    EXPECT_FALSE(readSeasonScript(dir.path(), "Summer"));
}

}  // namespace
}  // namespace zek::campaign
