#include "folders/code_letter_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "edition/edition.h"

namespace zek::folders {
namespace {

using Action = ToggleDecision::Action;

// A grid in the order the categories list the folders; "*" marks a loaded row.
std::vector<FolderRow> grid(std::initializer_list<const char*> names) {
    std::vector<FolderRow> rows;
    for (std::string name : names) {
        const bool loaded = !name.empty() && name.back() == '*';
        if (loaded) {
            name.pop_back();
        }
        rows.push_back({name, loaded});
    }
    return rows;
}

const std::vector<FolderRow> kGrid = grid({
    "C-Campaign1*",  // 0
    "C Campaign2",   // 1
    "C-Campaign3*",  // 2
    "E-Exe*",        // 3
    "E-Exe2",        // 4
    "F-Set*",        // 5
    "F-Other",       // 6
    "G-Clouds*",     // 7
    "G-Water",       // 8
    "K-Keys*",       // 9
    "K-Keys2",       // 10
    "M-Missions*",   // 11
    "M-More",        // 12
    "m-Saves*",      // 13
    "m-Other",       // 14
    "Q-Normandy*",   // 15
    "Q-Russia",      // 16
    "T-Alps*",       // 17
    "T-Desert",      // 18
    "T-Islands*",    // 19
    "",              // 20
});

struct Case {
    int edition;
    std::size_t clicked;
    Action action;
    std::optional<std::size_t> replaced;
    bool rebuildIni;
};

TEST(CodeLetterRules, WhichRowGivesWayAndWhetherEawIniIsRebuilt) {
    const Case cases[] = {
        // the newest edition: C exclusive (topmost loaded C row gives way), no eaw.ini
        {45, 1, Action::Load, 0, false},
        {45, 2, Action::Unload, std::nullopt, true},
        // every other letter: the lowest loaded row of the letter gives way
        {45, 18, Action::Load, 19, true},
        {45, 4, Action::Load, 3, true},
        {45, 12, Action::Load, 11, true},
        {45, 14, Action::Load, 13, true},
        {45, 16, Action::Load, 15, true},
        // multi-select letters load beside the others
        {45, 8, Action::Load, std::nullopt, true},
        {45, 10, Action::Load, std::nullopt, true},
        // unloads rebuild eaw.ini only for F
        {45, 5, Action::Unload, std::nullopt, true},
        {45, 7, Action::Unload, std::nullopt, false},
        {45, 3, Action::Unload, std::nullopt, false},
        {45, 13, Action::Unload, std::nullopt, false},
        // a row without a name replaces nothing
        {45, 20, Action::Load, std::nullopt, true},
        // K is exclusive before May 2005; only G loads several at once in June 2004
        {7, 10, Action::Load, 9, true},
        {3, 10, Action::Load, 9, true},
        {3, 8, Action::Load, std::nullopt, true},
        {3, 17, Action::Unload, std::nullopt, true},
        // Q has the exclusive rule in April and May 2006; C is then an ordinary letter
        {34, 16, Action::Load, 15, false},
        {34, 1, Action::Load, 2, true},
        {34, 2, Action::Unload, std::nullopt, false},
        // a campaign folder's unload rebuilds eaw.ini where it takes its aircraft along
        {8, 15, Action::Unload, std::nullopt, true},
        {7, 15, Action::Unload, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const ToggleDecision d =
            decideToggle(kGrid, c.clicked, CodeLetterOptions::of(Edition(c.edition)));
        const std::string where =
            "edition " + std::to_string(c.edition) + ", row " + std::to_string(c.clicked);
        EXPECT_EQ(d.action, c.action) << where;
        EXPECT_EQ(d.replaced, c.replaced) << where;
        EXPECT_EQ(d.rebuildIni, c.rebuildIni) << where;
    }
}

TEST(CodeLetterRules, WhatElseALetterNeeds) {
    const auto newest = CodeLetterOptions::of(Edition(45));
    EXPECT_TRUE(decideToggle(kGrid, 14, newest).toSavedata);
    EXPECT_TRUE(decideToggle(kGrid, 13, newest).toSavedata);  // unloaded from Savedata too
    EXPECT_FALSE(decideToggle(kGrid, 12, newest).toSavedata);
    EXPECT_FALSE(decideToggle(kGrid, 14, CodeLetterOptions::of(Edition(36))).toSavedata);

    EXPECT_TRUE(decideToggle(kGrid, 3, newest).restorePristineExe);
    EXPECT_FALSE(decideToggle(kGrid, 4, newest).restorePristineExe);
    EXPECT_TRUE(decideToggle(kGrid, 6, newest).flightModels);
    EXPECT_TRUE(decideToggle(kGrid, 5, newest).flightModels);

    EXPECT_FALSE(decideToggle(kGrid, 16, newest).swapsSaveFolders);
    EXPECT_TRUE(decideToggle(kGrid, 16, CodeLetterOptions::of(Edition(9))).swapsSaveFolders);
    EXPECT_TRUE(decideToggle(kGrid, 16, CodeLetterOptions::of(Edition(8))).campaignFolder);
    // Only May 2005's campaign folders bring aircraft of their own, loaded or unloaded.
    EXPECT_TRUE(decideToggle(kGrid, 16, CodeLetterOptions::of(Edition(8))).campaignAircraft);
    EXPECT_TRUE(decideToggle(kGrid, 15, CodeLetterOptions::of(Edition(8))).campaignAircraft);
    EXPECT_FALSE(decideToggle(kGrid, 16, CodeLetterOptions::of(Edition(7))).campaignAircraft);
    EXPECT_FALSE(decideToggle(kGrid, 16, CodeLetterOptions::of(Edition(9))).campaignAircraft);
    EXPECT_FALSE(decideToggle(kGrid, 6, CodeLetterOptions::of(Edition(8))).campaignAircraft);
    EXPECT_TRUE(decideToggle(kGrid, 12, CodeLetterOptions::of(Edition(3))).saveCompanion);
    EXPECT_FALSE(decideToggle(kGrid, 14, CodeLetterOptions::of(Edition(3))).saveCompanion);
}

}  // namespace
}  // namespace zek::folders
