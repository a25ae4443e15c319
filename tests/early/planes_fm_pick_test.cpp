// The FM/DMs page's pick changes the loaded set and, with it, the Planes tab.

#include <gtest/gtest.h>

#include "early/planes_grid.h"
#include "early/planes_set_fixture.h"

namespace zek::early {
namespace {

using test::SetsScreen;
using Calls = std::vector<std::string>;

// Runs picks on the FM/DMs page and checks what they do to the game folder, PlanesLoaded.txt, the
// grids and the Planes tab. The entries are F-Alpha (0), which has P-folders, F-Beta (1), which
// has none, and "Default EAW" (2). s.calls records the main steps in the order they run, so the
// tests can check the sequence as well as the end state. MoveOut has to come before MoveIn: both
// sets bring a planes.dat, and a later MoveOut would take away the new one.
TEST(PlanesFmPick, AnotherSetRemovesTheOldSetsSkinsAircraftAndFilesBeforeTheNewOnesCome) {
    SetsScreen s;
    SelectionScreen& screen = s.screen();
    PlanesPage& p = s.planes();
    // Old text is put in the file so that finding it empty afterwards shows that the pick cleared
    // it.
    s.dir.createFile("ZEK/PlanesLoaded.txt", "left from the last run\r\n");
    s.pickFm(0);
    // There is no MoveOut, because the page stood on "Default EAW" and no set was loaded.
    EXPECT_EQ(s.calls, (Calls{"Skinkill", "MoveIn F-Alpha", "ShowWhatsLoaded"}));
    EXPECT_EQ(s.dir.read("ZEK/PlanesLoaded.txt"), "");
    EXPECT_EQ(screen.pageState(CategoryPage::Fm).PageCurrent, 0);
    EXPECT_EQ(screen.CopyCaptionName, "F-Alpha");
    s.clickCell(5, 2);
    // Makes sure the click installed the aircraft; otherwise the later check that p51d.flt is gone
    // would pass for nothing.
    ASSERT_TRUE(s.dir.exists("EAW/p51d.flt"));
    s.dir.createFile("ZEK/PlanesLoaded.txt", s.pFolder("F-Alpha", "P-Mustang") + "\r\n");

    s.calls.clear();
    s.pickFm(1);
    EXPECT_EQ(s.calls, (Calls{"Skinkill", "MoveOut F-Alpha", "MoveIn F-Beta", "ShowWhatsLoaded"}));
    EXPECT_FALSE(s.dir.exists("EAW/p51d.flt"));
    EXPECT_FALSE(s.dir.exists("EAW/loadout.dat"));
    EXPECT_EQ(s.dir.read("EAW/planes.dat"), test::planesDat());
    EXPECT_EQ(s.dir.read("ZEK/PlanesLoaded.txt"), "");
    // One column is the empty grid: only the slot names are left.
    EXPECT_EQ(p.G1.cols(), 1);
    EXPECT_EQ(p.Fuel.textMatrix(1, 2), "");
    EXPECT_TRUE(p.installedEntries().empty());
    EXPECT_FALSE(screen.SSTab1.tabEnabled(SelectionScreen::kPlanesTab));
    EXPECT_EQ(screen.CopyCaptionName, "F-Beta");
}

// The start-up picks the loaded set again: its files are copied in again and the grid is
// rebuilt, while the installed aircraft and their list stay to be installed again.
TEST(PlanesFmPick, TheLoadedSetPickedAgainKeepsItsInstalledAircraft) {
    SetsScreen s;
    PlanesPage& p = s.planes();
    s.pickFm(0);
    s.clickCell(5, 2);
    const std::string listed = s.pFolder("F-Alpha", "P-Mustang") + "\r\n";
    s.dir.createFile("ZEK/PlanesLoaded.txt", listed);
    s.calls.clear();
    s.pickFm(0);
    // Skinkill is missing because the set does not change, so its skins may stay.
    EXPECT_EQ(s.calls, (Calls{"MoveOut F-Alpha", "MoveIn F-Alpha", "ShowWhatsLoaded"}));
    EXPECT_EQ(s.dir.read("ZEK/PlanesLoaded.txt"), listed);
    // This file came from the P-folder by the click, not with the set's own files, and it outlives
    // the MoveOut.
    EXPECT_EQ(s.dir.read("EAW/p51d.flt"), "FLIGHT-MUSTANG");
    EXPECT_EQ(p.G1.textMatrix(5, 2), "Mustang III");
    // The rebuilt grid has lost the installed mark, so until the aircraft is installed again only
    // the list tells of it.
    EXPECT_EQ(p.G1.cellBackColor(5, 2), 0);
    EXPECT_TRUE(s.screen().SSTab1.tabEnabled(SelectionScreen::kPlanesTab));
    EXPECT_EQ(s.screen().SSTab1.tab(), SelectionScreen::kGeneralTab);
}

TEST(PlanesFmPick, DefaultEawUnloadsTheSetAndCopiesNothing) {
    SetsScreen s;
    s.pickFm(0);
    s.clickCell(10, 1);
    s.calls.clear();
    s.pickFm(2);
    EXPECT_EQ(s.calls, (Calls{"Skinkill", "MoveOut F-Alpha", "ShowWhatsLoaded"}));
    // MoveOut took the set's planes.dat and no MoveIn followed to bring another.
    EXPECT_FALSE(s.dir.exists("EAW/planes.dat"));
    EXPECT_FALSE(s.screen().SSTab1.tabEnabled(SelectionScreen::kPlanesTab));
    EXPECT_EQ(s.screen().pageState(CategoryPage::Fm).PageCurrent, 2);
    EXPECT_EQ(s.screen().CopyCaptionName, "Default EAW");
}

TEST(PlanesFmPick, NothingHappensWhileTheScreenIsNotReadyOrThePageHasNoSet) {
    SetsScreen s;
    s.screen().FormReady = false;
    s.pickFm(0);
    s.screen().FormReady = true;
    PageState& page = s.screen().pageState(CategoryPage::Fm);
    // FormReady is true again, so this tries the second condition by itself: a count of 0 stops
    // the pick.
    page.PageCount = 0;
    s.pickFm(0);
    EXPECT_TRUE(s.calls.empty());
    EXPECT_FALSE(s.dir.exists("EAW/planes.dat"));
    EXPECT_EQ(page.PageCurrent, 2);
}

// The first edition's pick swaps the sets' files and builds its own Planes grid: a cell per
// aircraft file, the file's path behind it, closed by a spare empty column.
TEST(PlanesFmPick, TheFirstEditionsPickSwapsTheSetsFilesAndBuildsItsOwnGrid) {
    SetsScreen s(1);
    s.pickFm(0);
    EXPECT_TRUE(s.screen().SSTab1.tabEnabled(SelectionScreen::kPlanesTab));
    EXPECT_EQ(s.planes().G1.textMatrix(5, 1), "Apache");
    EXPECT_EQ(s.planes().G2.textMatrix(5, 1),
              platform::joinPath(s.pFolder("F-Alpha", "P-Apache"), "apache.zek"));
    // Four columns are the names, the two alternatives of slot 5 and the spare one.
    EXPECT_EQ(s.planes().G1.cols(), 4);
    s.pickFm(1);
    // The calls of both picks are listed, and the first edition makes no Skinkill in either.
    EXPECT_EQ(s.calls, (Calls{"MoveIn F-Alpha", "ShowWhatsLoaded", "MoveOut F-Alpha",
                              "MoveIn F-Beta", "ShowWhatsLoaded"}));
    EXPECT_FALSE(s.screen().SSTab1.tabEnabled(SelectionScreen::kPlanesTab));
    EXPECT_EQ(s.screen().pageState(CategoryPage::Fm).PageCurrent, 1);
    EXPECT_EQ(s.planes().G1.cols(), 1);
    EXPECT_EQ(s.planes().Text3, nullptr);
}

}  // namespace
}  // namespace zek::early
