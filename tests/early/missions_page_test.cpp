// The Missions page: its entries and companion folders at start, and the swap of the game's
// saves with the companions at each pick.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "early/missions_page.h"
#include "early/missions_page_saves.h"
#include "missions_screen.h"
#include "platform/files/file_ops.h"

namespace zek::early {
namespace {

using test::MissionsScreen;

// Starts the selection screen over mission folders and saves on disk, clicks entries of the
// Missions page and checks the files, the marks and the page state afterwards. A pick first copies
// the current saves to the companion of the entry being left, then unloads that entry's mission
// folder, loads the new one and fills the save folder from the new companion. The default entry
// has a companion but no mission folder, so leaving it unloads nothing and returning to it loads
// nothing. The refusal tests check that a pick which cannot be completed leaves the loaded mission
// and the marked entry as they were.
void missionFolders(const zek::test::TestDir& dir) {
    dir.createFile("ZEK/M Battle/misn01.dat", "battle mission");
    dir.createFile("ZEK/M Battle/contents.txt", "The Battle\r\n");
    dir.createFile("ZEK/m-Raid/misn02.dat", "raid mission");
    // No blank or dash follows the M, so this folder must become neither an entry nor the source
    // of a companion C-X.
    dir.createDir("ZEK/MX");
    dir.createDir("ZEK/S-Alpha");
    // This companion exists before start-up, which has to leave its contents alone.
    dir.createFile("ZEK/C-Raid/old.sav", "raid save");
    dir.createFile("EAW/savedata/default1.sav", "first default save");
    dir.createFile("EAW/savedata/default2.sav", "second default save");
    // A file in a subfolder is copied to the companion but, unlike the saves beside it, is not
    // removed when the save folder is emptied.
    dir.createFile("EAW/savedata/Pilots/roster.dat", "roster");
}

// Dereferences the page without a check, so it may be used only on a screen whose Missions page
// was built; the first test asserts that before calling it.
MissionsPage& pageOf(const MissionsScreen& s) {
    return *s.screen().page<MissionsPage>();
}

// Picks entry `index` as a routine does while the window is ready.
void pick(MissionsScreen& s, int index) {
    s.screen().FormReady = true;
    pageOf(s).Option1[index].playerClick();
}

TEST(MissionsPage, ListsTheMissionFoldersInTwoColumnsAndMakesTheirCompanions) {
    for (const int edition : {1, 2}) {
        SCOPED_TRACE(edition);
        MissionsScreen s(edition, missionFolders);
        ASSERT_NE(s.screen().page<MissionsPage>(), nullptr) << s.program->lastUnhandledError();
        MissionsPage& page = pageOf(s);
        // Entries fill the rows from left to right, 2200 apart across and 250 apart down. Entry 2
        // therefore starts the second row at left 50 and top 200 + 250 = 450.
        const std::vector<std::tuple<std::string, int, int>> expected = {
            {"M Battle", 50, 200}, {"m-Raid", 2250, 200}, {"M-Default EAW", 50, 450}};
        ASSERT_EQ(page.Option1.count(), 3);
        for (int i = 0; i < 3; ++i) {
            const auto& [caption, left, top] = expected[static_cast<std::size_t>(i)];
            EXPECT_EQ(page.Option1[i].caption(), caption);
            EXPECT_EQ(page.Option1[i].left(), left) << i;
            EXPECT_EQ(page.Option1[i].top(), top) << i;
            EXPECT_EQ(page.Option1[i].width(), 2100);
            EXPECT_TRUE(page.Option1[i].visible());
            EXPECT_EQ(page.Option1[i].container(), &s.screen().PageFrame[1]);
        }
        EXPECT_TRUE(page.Option1[2].value());
        const PageState& state = s.screen().pageState(CategoryPage::Missions);
        EXPECT_TRUE(state.PageHasFolders);
        // The highest entry index, so three entries give 2, which is also the index of the default
        // entry.
        EXPECT_EQ(state.PageCount, 2);
        EXPECT_EQ(state.PageCurrent, 2);
        for (const char* folder : {"ZEK/C-Battle", "ZEK/C-Raid", "ZEK/C-Default EAW"}) {
            EXPECT_TRUE(platform::folderExists(s.dir.path(folder))) << folder;
        }
        EXPECT_EQ(s.dir.read("ZEK/C-Raid/old.sav"), "raid save");
        EXPECT_FALSE(s.dir.exists("ZEK/C-X"));
        // The start-up marks only: nothing is loaded and no save moves.
        EXPECT_TRUE(s.moves.empty());
        EXPECT_TRUE(s.dir.exists("EAW/savedata/default1.sav"));
    }
}

TEST(MissionsPage, WithoutMissionFoldersShowsOneEmptyEntryAndMakesNoFolder) {
    MissionsScreen s(2, [](const zek::test::TestDir& dir) { dir.createDir("ZEK/S-Alpha"); });
    MissionsPage& page = pageOf(s);
    ASSERT_EQ(page.Option1.count(), 1);
    EXPECT_EQ(page.Option1[0].caption(), "");
    EXPECT_TRUE(page.Option1[0].visible());
    const PageState& state = s.screen().pageState(CategoryPage::Missions);
    EXPECT_FALSE(state.PageHasFolders);
    EXPECT_EQ(state.PageCount, 0);
    // No entry has this index, so the blank entry does not count as current even though it is
    // shown.
    EXPECT_EQ(state.PageCurrent, -2);
    EXPECT_FALSE(s.dir.exists("ZEK/C-Default EAW"));
    EXPECT_FALSE(s.dir.exists("EAW/savedata"));
    pick(s, 0);
    EXPECT_TRUE(s.moves.empty());
    EXPECT_EQ(s.loadedListBuilt, 0);
}

TEST(MissionsPage, APickSwapsTheSavesWithTheCompanionsAndLoadsTheMission) {
    MissionsScreen s(1, missionFolders);
    // Set beforehand so that the kGeneralTab check after the pick does not depend on the tab shown
    // at start-up.
    s.screen().SSTab1.setTab(2);

    // From "M-Default EAW" to M Battle: nothing to unload, the default saves go to their
    // companion, the save folder is emptied (its subfolder stays) and filled from C-Battle.
    s.dir.createFile("ZEK/C-Battle/battle.sav", "battle save");
    pick(s, 0);
    EXPECT_EQ(s.moves, (std::vector<std::string>{"in M Battle"}));
    EXPECT_EQ(s.dir.read("EAW/misn01.dat"), "battle mission");
    EXPECT_EQ(s.dir.read("ZEK/C-Default EAW/default1.sav"), "first default save");
    EXPECT_EQ(s.dir.read("ZEK/C-Default EAW/Pilots/roster.dat"), "roster");
    // The default saves are gone from here only after their copies were made in C-Default EAW;
    // Pilots is in both places.
    EXPECT_EQ(zek::test::allEntries(s.dir.path("EAW/savedata")),
              (std::vector<std::string>{"Pilots", "battle.sav"}));
    EXPECT_EQ(s.dir.read("EAW/savedata/Pilots/roster.dat"), "roster");
    EXPECT_EQ(s.screen().pageState(CategoryPage::Missions).PageCurrent, 0);
    EXPECT_EQ(s.screen().CopyCaptionName, "M Battle");
    EXPECT_EQ(s.loadedListBuilt, 1);
    EXPECT_EQ(s.screen().SSTab1.tab(), SelectionScreen::kGeneralTab);

    // A save deleted while M Battle is loaded is still in its companion: copying out never
    // deletes from a companion.
    ASSERT_TRUE(platform::deleteFile(s.dir.path("EAW/savedata/battle.sav")));
    s.dir.createFile("EAW/savedata/battle2.sav", "second battle save");

    // Back to the default: M Battle is unloaded, its saves go to C-Battle and the default ones
    // come back.
    s.moves.clear();
    pick(s, 2);
    EXPECT_EQ(s.moves, (std::vector<std::string>{"out M Battle"}));
    EXPECT_FALSE(s.dir.exists("EAW/misn01.dat"));
    // The companion gathers saves over time: battle.sav is left from before and battle2.sav is
    // added, so it now holds both although the save folder had only the second.
    EXPECT_EQ(s.dir.read("ZEK/C-Battle/battle.sav"), "battle save");
    EXPECT_EQ(s.dir.read("ZEK/C-Battle/battle2.sav"), "second battle save");
    EXPECT_EQ(s.dir.read("EAW/savedata/default1.sav"), "first default save");
    EXPECT_EQ(s.dir.read("EAW/savedata/default2.sav"), "second default save");
    EXPECT_FALSE(s.dir.exists("EAW/savedata/battle2.sav"));
    EXPECT_EQ(s.screen().pageState(CategoryPage::Missions).PageCurrent, 2);

    // M Battle again: the deleted save comes back with the other one.
    pick(s, 0);
    EXPECT_EQ(s.dir.read("EAW/savedata/battle.sav"), "battle save");
    EXPECT_EQ(s.dir.read("EAW/savedata/battle2.sav"), "second battle save");
    EXPECT_TRUE(s.desktop.messages().empty()) << s.lastMessage();
}

TEST(MissionsPage, DoesNothingUntilTheWindowIsReady) {
    MissionsScreen s(2, missionFolders);
    s.screen().FormReady = false;
    pageOf(s).Option1[0].playerClick();
    EXPECT_TRUE(s.moves.empty());
    EXPECT_FALSE(s.dir.exists("ZEK/C-Default EAW/default1.sav"));
    EXPECT_EQ(s.screen().pageState(CategoryPage::Missions).PageCurrent, 2);
}

// A save whose copy cannot be made stays in the save folder, and so does every other: the
// pick stops before anything changes and says why.
TEST(MissionsPage, AFailedCopyOfTheSavesStopsThePickWithEverySaveInPlace) {
    MissionsScreen s(2, missionFolders);
    s.dir.createFile("ZEK/C-Default EAW/default2.sav", "older copy");
    // The older copy has to exist to be made read-only; the pick then cannot overwrite it, and the
    // copying fails at default2.sav.
    ASSERT_TRUE(platform::makeReadOnly(s.dir.path("ZEK/C-Default EAW/default2.sav")));
    pick(s, 0);
    EXPECT_NE(s.lastMessage().find("default2.sav"), std::string::npos) << s.lastMessage();
    EXPECT_EQ(s.dir.read("EAW/savedata/default1.sav"), "first default save");
    EXPECT_EQ(s.dir.read("EAW/savedata/default2.sav"), "second default save");
    // The saves are copied out before the mission is loaded, so a failure there leaves the game
    // folder untouched.
    EXPECT_TRUE(s.moves.empty());
    EXPECT_FALSE(s.dir.exists("EAW/misn01.dat"));
    EXPECT_EQ(s.screen().pageState(CategoryPage::Missions).PageCurrent, 2);
    // The click had selected M Battle, so the page has to move the mark back to the entry that is
    // still current.
    EXPECT_TRUE(pageOf(s).Option1[2].value());
    EXPECT_FALSE(pageOf(s).Option1[0].value());
    // Windows does not delete a read-only file, so the attribute is taken off again before the
    // test ends.
    ASSERT_TRUE(platform::clearAttributes(s.dir.path("ZEK/C-Default EAW/default2.sav")));
}

TEST(MissionsPage, AMissionFolderThatHasGoneLeavesEverythingAsItWas) {
    MissionsScreen s(2, missionFolders);
    pick(s, 0);
    ASSERT_EQ(s.screen().pageState(CategoryPage::Missions).PageCurrent, 0);
    s.moves.clear();
    // The folder picked has gone.
    ASSERT_TRUE(platform::deleteFile(s.dir.path("ZEK/m-Raid/misn02.dat")));
    // This call removes only an empty folder, which is why the file inside is deleted first.
    std::filesystem::remove(s.dir.path("ZEK/m-Raid"));
    pick(s, 1);
    EXPECT_NE(s.lastMessage().find("m-Raid is no longer there"), std::string::npos)
        << s.lastMessage();
    // Both folders are looked for before anything moves. If M Battle were unloaded first, the
    // missing m-Raid would leave the game with no mission at all.
    EXPECT_TRUE(s.moves.empty());
    EXPECT_EQ(s.dir.read("EAW/misn01.dat"), "battle mission");
    EXPECT_EQ(s.screen().pageState(CategoryPage::Missions).PageCurrent, 0);
    EXPECT_TRUE(pageOf(s).Option1[0].value());
    // The folder loaded has gone: it cannot be unloaded, so it stays marked.
    ASSERT_TRUE(platform::deleteFile(s.dir.path("ZEK/M Battle/misn01.dat")));
    ASSERT_TRUE(platform::deleteFile(s.dir.path("ZEK/M Battle/contents.txt")));
    std::filesystem::remove(s.dir.path("ZEK/M Battle"));
    // Even the default entry, which has no folder of its own to load, is refused here, because
    // leaving M Battle needs its folder to know which files to take out of the game.
    pick(s, 2);
    EXPECT_NE(s.lastMessage().find("M Battle is no longer there"), std::string::npos);
    EXPECT_TRUE(s.moves.empty());
    EXPECT_EQ(s.screen().pageState(CategoryPage::Missions).PageCurrent, 0);
    EXPECT_TRUE(pageOf(s).Option1[0].value());
}

TEST(MissionsPage, AnEntryWhoseCompanionWouldLeaveTheZekFolderIsRefused) {
    MissionsScreen s(2, missionFolders);
    // The caption is changed in memory because a Windows folder name cannot contain a backslash,
    // so no real folder could give this entry.
    pageOf(s).Option1[1].setCaption("M-..\\..\\Outside");
    pick(s, 1);
    EXPECT_NE(s.lastMessage().find("cannot keep its saves"), std::string::npos) << s.lastMessage();
    EXPECT_TRUE(s.moves.empty());
    EXPECT_FALSE(s.dir.exists("Outside"));
    EXPECT_TRUE(pageOf(s).Option1[2].value());
}

TEST(MissionsPage, CompanionNames) {
    // The first two characters give way to "C-", whatever the letter's case and whether a blank or
    // a dash follows. "M-Battle" and "M Battle" therefore share the companion C-Battle. A slash or
    // backslash in the rest gives no name, even without dots, as "M-a/b" shows.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"M-Battle", "C-Battle"},
        {"M Battle", "C-Battle"},
        {"m-x", "C-x"},
        {"M-Default EAW", "C-Default EAW"},
        {"M-", "C-"},
        {"M-..\\..\\Outside", std::nullopt},
        {"M-a/b", std::nullopt},
    };
    for (const auto& [caption, companion] : cases) {
        EXPECT_EQ(missionCompanionName(caption), companion) << caption;
    }
}

TEST(MissionsPage, HoverShowsTheFolderButNotTheDefaultEntry) {
    MissionsScreen s(1, missionFolders);
    std::vector<std::pair<std::string, int>> shown;
    // Replaces the preview routine with one that notes the caption and the preview number of each
    // call, so no picture is needed.
    s.screen().MouseoverRB.replace([&](platform::OptionButton& option, int, int preview) {
        shown.emplace_back(option.caption(), preview);
    });
    MissionsPage& page = pageOf(s);
    // The default entry comes between the two folders, which shows that skipping it does not stop
    // the hover after it.
    for (const int i : {0, 2, 1}) {
        page.Option1[i].onMouseMove(platform::MouseArgs{});
    }
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"M Battle", 2}, {"m-Raid", 2}}));
}

}  // namespace
}  // namespace zek::early
