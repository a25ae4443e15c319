/*
 * Covers the rules for switching music sets, which work on names and a caller's folder test
 * without touching a disk. listMusicIni sorts the lines of a list into sets on offer, the active
 * set and refused names. planMusicIniSwitch and planMusicTempSwap then give the renames in the
 * order they must run. A plan without steps is either a refusal, with its reason in refusal, or a
 * request that needs nothing done.
 */
#include "core/music_set_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/files/paths.h"

namespace zek::core {
namespace {

using platform::joinPath;

TEST(MusicSetRules, aPlainFolderNameReachesNothingOutsideItsParent) {
    struct Case {
        const char* name;
        bool plain;
    };
    // Both kinds of slash and the drive colon could lead to another folder. Windows drops trailing
    // blanks and dots, so "Jazz." could reach the folder "Jazz"; a dot at the front or in the
    // middle does no harm.
    const Case cases[] = {
        {"Jazz", true},     {"Big Band", true}, {"MUSIC#1", true},   {"Music", true},
        {"", false},        {".", false},       {"..", false},       {"..\\Evil", false},
        {"../Evil", false}, {"Sub/Set", false}, {"Sub\\Set", false}, {"C:Jazz", false},
        {"Jazz*", false},   {"Jazz?", false},   {"Ja\"zz", false},   {"Jazz ", false},
        {"Jazz.", false},   {"Ja|zz", false},   {"Ja\tzz", false},   {".Jazz", true},
        {"Jazz.old", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::isPlainName(c.name), c.plain) << "name: [" << c.name << "]";
    }
    // No file system holds a name of more than 255 characters.
    EXPECT_TRUE(platform::isPlainName(std::string(255, 'x')));
    EXPECT_FALSE(platform::isPlainName(std::string(256, 'x')));
}

// Up to 80 characters are shown whole. A longer name is cut to its first 80 and gets three dots,
// 83 characters in total.
TEST(MusicSetRules, aLongNameIsShownShortened) {
    EXPECT_EQ(shownName("Jazz"), "Jazz");
    EXPECT_EQ(shownName(std::string(80, 'x')), std::string(80, 'x'));
    EXPECT_EQ(shownName(std::string(5000000, 'x')), std::string(80, 'x') + "...");
}

TEST(MusicSetRules, theListingOffersSetsWithFoldersAndTakesTheLastWithoutOneAsActive) {
    const std::set<std::string> folders = {"Jazz", "Swing", "Music"};
    // "Standard" and "Gone" both lack a folder, and the later one wins. The empty line and the
    // refused name still count among the seven names, but neither is offered or taken as active.
    const MusicIniListing listing =
        listMusicIni({"Standard", "Jazz", "", "Swing", "Gone", "..\\Evil", "Music"},
                     [&](const std::string& name) { return folders.count(name) != 0; });
    EXPECT_EQ(listing.names.size(), 7u);
    EXPECT_EQ(listing.inactive, (std::vector<std::string>{"Jazz", "Swing", "Music"}));
    ASSERT_TRUE(listing.active.has_value());
    EXPECT_EQ(*listing.active, "Gone");
    EXPECT_EQ(listing.refused, std::vector<std::string>{"..\\Evil"});
    EXPECT_FALSE(listing.truncated);
}

TEST(MusicSetRules, anEmptyFileListsNothingAndKnowsNoActiveSet) {
    const MusicIniListing listing = listMusicIni({}, [](const std::string&) { return true; });
    EXPECT_TRUE(listing.names.empty());
    EXPECT_TRUE(listing.inactive.empty());
    EXPECT_FALSE(listing.active.has_value());
}

// Set12 is the one set without a folder, but it stands on the thirteenth line. Reading stops after
// Set10, so no active set is found and truncated reports the lines left out.
TEST(MusicSetRules, onlyElevenLinesAreRead) {
    std::vector<std::string> lines;
    for (int k = 0; k < 13; ++k) {
        lines.push_back("Set" + std::to_string(k));
    }
    const MusicIniListing listing =
        listMusicIni(lines, [](const std::string& name) { return name != "Set12"; });
    EXPECT_EQ(listing.names.size(), 11u);
    EXPECT_EQ(listing.inactive.size(), 11u);
    EXPECT_FALSE(listing.active.has_value());
    EXPECT_TRUE(listing.truncated);
}

// The first rename frees the name Music for the second; in reverse order Jazz would meet the
// existing Music folder. The folder test receives full paths, while the steps hold bare names.
TEST(MusicSetRules, theSwitchRenamesMusicBackThenTheChosenSetToMusic) {
    const std::string eaw = "/eaw";
    const std::set<std::string> folders = {joinPath(eaw, "Music"), joinPath(eaw, "Jazz")};
    const MusicSwitchPlan plan = planMusicIniSwitch(
        eaw, "Jazz", "Standard", [&](const std::string& p) { return folders.count(p) != 0; });
    EXPECT_EQ(plan.refusal, "");
    ASSERT_EQ(plan.steps.size(), 2u);
    EXPECT_EQ(plan.steps[0].from, "Music");
    EXPECT_EQ(plan.steps[0].to, "Standard");
    EXPECT_EQ(plan.steps[1].from, "Jazz");
    EXPECT_EQ(plan.steps[1].to, "Music");
}

TEST(MusicSetRules, aSwitchThatCannotSucceedIsRefusedOrIsNothing) {
    const std::string eaw = "/eaw";
    struct Case {
        const char* what;
        std::string chosen;
        std::string active;
        std::set<std::string> folders;
        bool refused;  // else: nothing to do
    };
    // With these two folders "Jazz" for "Standard" would succeed, so the cases that use them fail
    // or do nothing because of the names alone.
    const std::set<std::string> usual = {joinPath(eaw, "Music"), joinPath(eaw, "Jazz")};
    const Case cases[] = {
        {"the music now playing", "Music", "Standard", usual, false},
        {"the music folder in another case", "MUSIC", "Standard", usual, false},
        {"a chosen name with a separator", "..\\Jazz", "Standard", usual, true},
        {"no active set known", "Jazz", "", usual, true},
        {"an active name leading outside", "Jazz", "../Standard", usual, true},
        {"no Music folder", "Jazz", "Standard", {joinPath(eaw, "Jazz")}, true},
        {"the active set's name taken",
         "Jazz",
         "Standard",
         {joinPath(eaw, "Music"), joinPath(eaw, "Jazz"), joinPath(eaw, "Standard")},
         true},
        {"the chosen folder gone", "Jazz", "Standard", {joinPath(eaw, "Music")}, true},
    };
    for (const Case& c : cases) {
        const MusicSwitchPlan plan = planMusicIniSwitch(
            eaw, c.chosen, c.active, [&](const std::string& p) { return c.folders.count(p) != 0; });
        // Neither outcome has steps, so the refusal text is what tells them apart.
        EXPECT_TRUE(plan.steps.empty()) << c.what;
        EXPECT_EQ(!plan.refusal.empty(), c.refused) << c.what << ": " << plan.refusal;
    }
}

// Two folders trade names here, which needs a third name in between: MUSIC#1 moves to Musictemp,
// Music becomes MUSIC#1, and Musictemp becomes Music. The chosen set is passed as a full path,
// unlike in planMusicIniSwitch.
TEST(MusicSetRules, theMusicHashSwapGoesThroughMusictempAndNeedsItFree) {
    const std::string eaw = "/eaw";
    const std::string chosen = joinPath(eaw, "MUSIC#1");
    std::set<std::string> folders = {joinPath(eaw, "Music"), chosen};
    const auto exists = [&](const std::string& p) { return folders.count(p) != 0; };

    MusicSwitchPlan plan = planMusicTempSwap(eaw, chosen, exists);
    ASSERT_EQ(plan.steps.size(), 3u);
    EXPECT_EQ(plan.steps[0].from, "MUSIC#1");
    EXPECT_EQ(plan.steps[0].to, "Musictemp");
    EXPECT_EQ(plan.steps[1].from, "Music");
    EXPECT_EQ(plan.steps[1].to, "MUSIC#1");
    EXPECT_EQ(plan.steps[2].to, "Music");

    // The lambda holds folders by reference, so it sees this insertion. A Musictemp already there
    // blocks the first rename, and the plan is refused before any step.
    folders.insert(joinPath(eaw, "Musictemp"));
    plan = planMusicTempSwap(eaw, chosen, exists);
    EXPECT_TRUE(plan.steps.empty());
    EXPECT_NE(plan.refusal, "");

    // An empty choice is nothing to do rather than a refusal, even while Musictemp is taken.
    EXPECT_TRUE(planMusicTempSwap(eaw, "", exists).refusal.empty());
}

}  // namespace
}  // namespace zek::core
