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

// The early screen reads at start-up in a form of its own, and the first edition restores in
// another: what each eaw.ini text sets.
TEST(IniReadBackTest, earlyScreenForms) {
    struct Read {
        int resolution;
        bool ground;
        bool noAI;
        bool respawn;
        int squads;
    };
    struct Case {
        Lines lines;
        Read startup;  // the early screen's start-up
        Read restore;  // the first edition's restore
    };
    const std::vector<Case> cases = {
        {{"Width=1280", "Height=1024"}, {3, false, false, false, -1}, {3, false, false, false, -1}},
        {{"Width=1280", "Height=960"}, {4, false, false, false, -1}, {4, false, false, false, -1}},
        // "1280" alone is 1280 x 960, also when the next line holds no height at all.
        {{"Width=1280", "Height=1000"}, {4, false, false, false, -1}, {4, false, false, false, -1}},
        {{"Width=1280"}, {4, false, false, false, -1}, {4, false, false, false, -1}},
        {{"Width=1152", "Height=864"}, {6, false, false, false, -1}, {6, false, false, false, -1}},
        // 1600 is tested after 1280.
        {{"Width=12801600", "Height=1024"},
         {5, false, false, false, -1},
         {5, false, false, false, -1}},
        // The start-up takes the line after every Width line; the restore only after "1280".
        {{"Width=800", "StartOnGround=1", "NoAI=1"},
         {1, false, false, false, -1},
         {1, true, true, false, -1}},
        {{"Width=1280", "StartOnGround=1"},
         {4, false, false, false, -1},
         {4, false, false, false, -1}},
        // A Width line in another letter case is read by the restore only.
        {{"WIDTH=1024", "StartOnGround=1"},
         {-1, true, false, false, -1},
         {2, true, false, false, -1}},
        // The start-up reads no AI and respawn lines; both need the exact line.
        {{"NoAI=1", "AllowRespawn=1", "startonground=1", "StartOnGround=1 "},
         {-1, false, false, false, -1},
         {-1, false, true, true, -1}},
        // Extra squads: the start-up takes the last character, "0" for no digit; the restore
        // only the exact lines "ExtraSquads=0" .. "=4".
        {{"ExtraSquads=3"}, {-1, false, false, false, 3}, {-1, false, false, false, 3}},
        {{"ExtraSquads=5"}, {-1, false, false, false, 5}, {-1, false, false, false, -1}},
        {{"ExtraSquads=x"}, {-1, false, false, false, 0}, {-1, false, false, false, -1}},
        {{"ExtraSquads=8"}, {-1, false, false, false, -1}, {-1, false, false, false, -1}},
        {{"[EAW]", "ExtraSquads=2", "Width=640", "Height=480", "StartOnGround=1"},
         {0, true, false, false, 2},
         {0, true, false, false, 2}},
        // Sync lines are read by neither.
        {{"AI_PlaneUpdateRate=200"}, {-1, false, false, false, -1}, {-1, false, false, false, -1}},
    };
    const auto expectRead = [](const IniReadBack& got, const Read& want, const std::string& at) {
        EXPECT_EQ(got.resolution, want.resolution) << at;
        EXPECT_EQ(got.startOnGround, want.ground) << at;
        EXPECT_EQ(got.noAI, want.noAI) << at;
        EXPECT_EQ(got.allowRespawn, want.respawn) << at;
        EXPECT_EQ(got.extraSquads, want.squads) << at;
        EXPECT_EQ(got.syncRate, -1) << at;
    };
    for (const Case& c : cases) {
        expectRead(readBackIni(c.lines, IniReader::SelectionScreenStartup,
                               SyncOptions::TemplateOr56KOrCable),
                   c.startup, "start-up: " + c.lines.front());
        expectRead(
            readBackIni(c.lines, IniReader::FirstEditionRestore, SyncOptions::TemplateOr56KOrCable),
            c.restore, "restore: " + c.lines.front());
    }
}

}  // namespace
}  // namespace zek::app
