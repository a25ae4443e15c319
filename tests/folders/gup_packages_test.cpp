/*
 * Checks how a four-character code and a list of package file names turn into an ordered run.
 * Clicking a package edits the code, the code is then tested for missing packages, and the planner
 * lists the steps. Nothing is executed here: planned steps are compared as values, so both the
 * choice of packages and their order must match. The shared step constants and the two small
 * builders keep the expected lists readable.
 */
#include "folders/gup_packages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zek::folders {
namespace {

using Kind = GupStep::Kind;
using Steps = std::vector<GupStep>;

GupStep run(const char* package) {
    return {Kind::RunPackage, package};
}
const GupStep kRestore{Kind::RestoreCode, {}};
const GupStep kUntick{Kind::UntickTerrain, {}};
const GupStep kUnloadSkins{Kind::UnloadSkins, {}};

// After the code come the season letter, the flag that ignores season and terrain, the terrain box
// and the box that unloads skins.
GupRun winter(const char* code = "0312") {
    return {code, 'W', false, true, true};
}

// An M package replaces the first two characters and a P package the last two, taken from right
// after the letter: P15 turns 0312 into 0315. Other prefixes, lower case included, leave the code
// alone.
TEST(GupPackages, APackageClickSetsHalfOfTheCode) {
    struct Case {
        const char* code;
        const char* file;
        const char* after;
    };
    // The two characters are copied without a check for digits, so "P.gup" yields ".g". With an
    // empty code there is no first half to keep, and only "15" results.
    const Case cases[] = {
        {"0312", "P15.gup", "0315"}, {"0312", "M07 Channel.gup", "0712"},
        {"0312", "PXX.gup", "03XX"}, {"0312", "m03.gup", "0312"},
        {"0312", "p15.gup", "0312"}, {"0312", "S12W.gup", "0312"},
        {"0312", "P.gup", "03.g"},   {"", "P15.gup", "15"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gupCodeAfterPreview(c.code, c.file), c.after) << c.code << " " << c.file;
    }
}

// RestoreCode must follow the PXX package, before the M and P packages of the real code. S12S
// stays out because S12W matches the season.
TEST(GupPackages, CommonThenMAndPThenSkinsUnloadedThenSeasonAndTerrain) {
    const std::vector<std::string> packages = {"M03.gup",  "P12.gup",  "PXX.gup",
                                               "S12S.gup", "S12W.gup", "T12W.gup"};
    EXPECT_EQ(planGupRun(packages, winter()),
              (Steps{run("PXX.gup"), kRestore, run("M03.gup"), run("P12.gup"), kUnloadSkins,
                     run("S12W.gup"), run("T12W.gup")}));
}

TEST(GupPackages, TheSummerPackagesStandInForAMissingSeason) {
    EXPECT_EQ(planGupRun({"M03.gup", "P12.gup", "S12S.gup", "T12S.gup", "T12W.gup"},
                         {"0312", 'D', false, true, true}),
              (Steps{kRestore, run("M03.gup"), run("P12.gup"), kUnloadSkins, run("S12S.gup"),
                     run("T12S.gup")}));
    // The fallback is decided separately for S and T: S12W is missing, so S12S runs, while T12W is
    // present and is used.
    EXPECT_EQ(planGupRun({"M03.gup", "P12.gup", "S12S.gup", "T12W.gup"}, winter()),
              (Steps{kRestore, run("M03.gup"), run("P12.gup"), kUnloadSkins, run("S12S.gup"),
                     run("T12W.gup")}));
}

TEST(GupPackages, IgnoreRunsNoSeasonOrTerrainButStillUnloadsTheSkins) {
    const std::vector<std::string> packages = {"M03.gup", "P12.gup", "S12S.gup", "S12W.gup",
                                               "T12S.gup"};
    EXPECT_EQ(planGupRun(packages, {"0312", std::nullopt, true, true, true}),
              (Steps{kRestore, run("M03.gup"), run("P12.gup"), kUnloadSkins}));
    // Only the last flag differs from the run above, and only the UnloadSkins step disappears.
    EXPECT_EQ(planGupRun(packages, {"0312", std::nullopt, true, true, false}),
              (Steps{kRestore, run("M03.gup"), run("P12.gup")}));
}

// The mark is the "s" directly after "M03". UntickTerrain precedes that package, and T12W is then
// left out although the run started with the terrain box on.
TEST(GupPackages, AnSMarkedMPackageUnticksTheTerrainBoxBeforeTheTerrainComes) {
    EXPECT_EQ(planGupRun({"M03s Channel.gup", "P12.gup", "S12W extra.gup", "T12W.gup"}, winter()),
              (Steps{kRestore, kUntick, run("M03s Channel.gup"), run("P12.gup"), kUnloadSkins,
                     run("S12W extra.gup")}));
}

TEST(GupPackages, BoxesUntickedLeaveTheirStepsOut) {
    const std::vector<std::string> packages = {"M03.gup", "P12.gup", "S12W.gup", "T12W.gup"};
    EXPECT_EQ(planGupRun(packages, {"0312", 'W', false, false, false}),
              (Steps{kRestore, run("M03.gup"), run("P12.gup"), run("S12W.gup")}));
}

// Matching is case-sensitive, and packages sharing a prefix keep their list order. No UnloadSkins
// step is expected despite its box, as the list has no exact S12 or T12 package.
TEST(GupPackages, OnlyExactPrefixesRunAndEveryPackageOfAPrefixRuns) {
    const std::vector<std::string> packages = {"M03 a.gup", "m03.gup", "M03 b.gup", "M04.gup",
                                               "P12 a.gup", "p12.gup", "P12 b.gup", "s12W.gup",
                                               "P1",        "M0"};
    EXPECT_EQ(planGupRun(packages, winter()), (Steps{kRestore, run("M03 a.gup"), run("M03 b.gup"),
                                                     run("P12 a.gup"), run("P12 b.gup")}));
}

// PXX matches twice: first as the common package, then as the P half of 03XX.
TEST(GupPackages, TheCommonPackagesRunAgainForTheCodeXX) {
    EXPECT_EQ(planGupRun({"M03.gup", "PXX.gup"}, winter("03XX")),
              (Steps{run("PXX.gup"), kRestore, run("M03.gup"), run("PXX.gup")}));
}

// A code is usable only when the run finds its M and its P package, by the same prefixes.
TEST(GupPackages, TheMissingPackagesOfACode) {
    using Names = std::vector<std::string>;
    struct Case {
        Names packages;
        const char* code;
        Names missing;
    };
    // Missing prefixes are reported M before P. S and T packages never make up for a P package,
    // while PXX satisfies the code 03XX.
    const Case cases[] = {
        {{"M03.gup", "P12.gup"}, "0312", {}},
        {{"M03s Channel.gup", "P12 b.gup"}, "0312", {}},
        {{"M03.gup", "PXX.gup"}, "03XX", {}},
        {{"M03.gup", "S12W.gup", "T12W.gup"}, "0312", {"P12"}},
        {{"m03.gup", "p12.gup", "M0", "P1"}, "0312", {"M03", "P12"}},
        {{"M04.gup", "P13.gup"}, "0312", {"M03", "P12"}},
        {{}, "0312", {"M03", "P12"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(missingGupPackages(c.packages, c.code), c.missing) << c.code;
    }
}

}  // namespace
}  // namespace zek::folders
