/*
 * Checks how a beginner's choice of an M package, a P package and a season becomes an ordered list
 * of steps. beginnerGupCode first turns the two names into a four-digit code, and planBeginnerRun
 * then combines that code with the listed packages and the choice. A separate test covers the text
 * made from a package's contents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/beginner_gups.h"

namespace zek::campaign {
namespace {

using Kind = folders::GupStep::Kind;
using Steps = std::vector<folders::GupStep>;

folders::GupStep run(const char* name) {
    return {Kind::RunPackage, name};
}
const folders::GupStep kUnloadSkins{Kind::UnloadSkins, {}};
const folders::GupStep kUntickTerrain{Kind::UntickTerrain, {}};

TEST(BeginnerGups, thePackagesOfTheChosenPairAndSeasonRunInListOrder) {
    // M04.gup and PXX01.gup are decoys that no case may run. With P12.gup chosen, season 2 picks
    // S12W.gup and T12W.gup.
    const std::vector<std::string> listed = {"M03.gup",  "M04.gup",  "P12.gup",  "PXX01.gup",
                                             "S12S.gup", "S12W.gup", "T12S.gup", "T12W.gup"};
    struct Case {
        const char* name;
        std::size_t season;
        bool ignoreHasLetter;
        Steps steps;
    };
    const Case cases[] = {
        {"winter",
         2,
         true,
         {run("M03.gup"), run("P12.gup"), kUnloadSkins, run("S12W.gup"), run("T12W.gup")}},
        // No desert packages: the summer ones stand in.
        {"desert",
         3,
         true,
         {run("M03.gup"), run("P12.gup"), kUnloadSkins, run("S12S.gup"), run("T12S.gup")}},
        {"ignore", 0, true, {run("M03.gup"), run("P12.gup"), kUnloadSkins}},
        // The older panel: "Ignore" has no letter, the summer packages run.
        {"ignore without a letter",
         0,
         false,
         {run("M03.gup"), run("P12.gup"), kUnloadSkins, run("S12S.gup"), run("T12S.gup")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeginnerChoice choice{"M03.gup", "P12.gup", c.season, c.ignoreHasLetter, true, true};
        const auto code = beginnerGupCode(choice);
        // Must stay an ASSERT: an empty optional ends the test here, before *code is dereferenced.
        ASSERT_EQ(code, "0312");
        EXPECT_EQ(planBeginnerRun(listed, choice, *code), c.steps);
    }
}

TEST(BeginnerGups, anMPackageWithoutTerrainKeepsEveryTerrainPackageOut) {
    // M03s.gup still gives code 0312, and M03.gup runs before it. The lower-case m03.gup must not
    // add another run.
    const std::vector<std::string> listed = {"M03.gup",  "M03s.gup", "P12.gup",
                                             "S12W.gup", "T12W.gup", "m03.gup"};
    BeginnerChoice choice{"M03s.gup", "P12.gup", 2, true, true, false};
    const auto code = beginnerGupCode(choice);
    ASSERT_EQ(code, "0312");
    EXPECT_EQ(
        planBeginnerRun(listed, choice, *code),
        (Steps{run("M03.gup"), kUntickTerrain, run("M03s.gup"), run("P12.gup"), run("S12W.gup")}));
}

TEST(BeginnerGups, noCodeWithoutBothPackages) {
    EXPECT_EQ(beginnerGupCode({"", "P12.gup"}), std::nullopt);
    EXPECT_EQ(beginnerGupCode({"M03.gup", ""}), std::nullopt);
}

TEST(BeginnerGups, contentsShowOneItemALineWithoutItsFolder) {
    // Commas and line breaks both separate items, the blank line survives, and the last item gains
    // a line break.
    EXPECT_EQ(gupContentsText("C:\\ZEK\\F-Big,T-Snow\r\n\r\nA-01 Spit"),
              "F-Big\r\nT-Snow\r\n\r\nA-01 Spit\r\n");
    EXPECT_EQ(gupContentsText(""), "");
}

}  // namespace
}  // namespace zek::campaign
