#include "app/ini_read_back.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zek::app {
namespace {

using Lines = std::vector<std::string>;

TEST(IniReadBackTest, resolutionFromTheWidthLine) {
    struct Case {
        Lines lines;
        int startup;
        int restore;
    };
    const std::vector<Case> cases = {
        {{"Width=640"}, 0, 0},
        {{"Width=800", "Height=600"}, 1, 1},
        {{"Width=1024"}, 2, 2},
        {{"Width=1152"}, 6, 6},
        {{"Width=1600"}, 5, 5},
        {{"Width=1280", "Height=960"}, 4, 4},
        {{"Width=1280", "Height=1024"}, 3, 3},
        {{"Width=1920", "Height=1200"}, -1, -1},
        // Only the restore takes a Width line in any letter case.
        {{"width=1024"}, -1, 2},
        {{"WIDTH=800"}, -1, 1},
        // Every match selects, so the last test that holds stands.
        {{"Width=6401600"}, 5, 5},
        // A Width line that is the last line and holds 1280 finds no height and ends the
        // reading: the lines after it would not be read either, but there are none.
        {{"Width=1280"}, -1, -1},
        {{"Width=640", "Width=1280"}, 0, 0},
        // The second Width line wins.
        {{"Width=640", "Height=480", "Width=800"}, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readBackIni(c.lines, IniReader::Startup, SyncOptions::FixedRates).resolution,
                  c.startup)
            << c.lines.front();
        EXPECT_EQ(readBackIni(c.lines, IniReader::Restore, SyncOptions::FixedRates).resolution,
                  c.restore)
            << c.lines.front();
    }
}

TEST(IniReadBackTest, theLineAfterA1280WidthIsTakenWithIt) {
    const Lines lines = {"Width=1280", "StartOnGround=1", "NoAI=1"};
    const IniReadBack read = readBackIni(lines, IniReader::Startup, SyncOptions::FixedRates);
    EXPECT_EQ(read.resolution, -1);
    EXPECT_FALSE(read.startOnGround);  // consumed as the height line
    EXPECT_TRUE(read.noAI);
}

TEST(IniReadBackTest, onOffOptionsNeedTheExactLine) {
    const IniReadBack on = readBackIni({"StartOnGround=1", "NoAI=1", "AllowRespawn=1"},
                                       IniReader::Restore, SyncOptions::FixedRates);
    EXPECT_TRUE(on.startOnGround);
    EXPECT_TRUE(on.noAI);
    EXPECT_TRUE(on.allowRespawn);
    const IniReadBack off = readBackIni({"startonground=1", "NoAI=1 ", "AllowRespawn=2"},
                                        IniReader::Startup, SyncOptions::FixedRates);
    EXPECT_FALSE(off.startOnGround);
    EXPECT_FALSE(off.noAI);
    EXPECT_FALSE(off.allowRespawn);
}

TEST(IniReadBackTest, extraSquadsAndSyncRatesDifferBetweenTheReaders) {
    struct Case {
        Lines lines;
        int startupSquads;
        int restoreSquads;
        int startupSync;
    };
    const std::vector<Case> cases = {
        {{"ExtraSquads=3"}, 3, 3, -1},           {{"ExtraSquads=5"}, 5, -1, -1},
        {{"ExtraSquads=9"}, -1, -1, -1},  // no such option: the choice stays
        {{"ExtraSquads=x"}, 0, -1, -1},          {{"ExtraSquads=12"}, 2, -1, -1},
        {{"extrasquads=1"}, -1, -1, -1},         {{"ExtraSquads=4", "ExtraSquads=7"}, 4, 4, -1},
        {{"AI_PlaneUpdateRate=350"}, -1, -1, 0}, {{"AI_PlaneUpdateRate=300"}, -1, -1, 1},
        {{"AI_PlaneUpdateRate=200"}, -1, -1, 2}, {{"AI_PlaneUpdateRate=250"}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        const IniReadBack startup =
            readBackIni(c.lines, IniReader::Startup, SyncOptions::FixedRates);
        const IniReadBack restore =
            readBackIni(c.lines, IniReader::Restore, SyncOptions::FixedRates);
        EXPECT_EQ(startup.extraSquads, c.startupSquads) << c.lines.front();
        EXPECT_EQ(restore.extraSquads, c.restoreSquads) << c.lines.front();
        EXPECT_EQ(startup.syncRate, c.startupSync) << c.lines.front();
        EXPECT_EQ(restore.syncRate, -1) << c.lines.front();
    }
}

TEST(IniReadBackTest, earlyEditionsReadTheModemAndCableRates) {
    auto rate = [](const char* line) {
        return readBackIni({line}, IniReader::Startup, SyncOptions::TemplateOr56KOrCable).syncRate;
    };
    EXPECT_EQ(rate("AI_PlaneUpdateRate=200"), 1);
    EXPECT_EQ(rate("AI_PlaneUpdateRate=140"), 2);
    EXPECT_EQ(rate("AI_PlaneUpdateRate=350"), -1);
}

}  // namespace
}  // namespace zek::app
