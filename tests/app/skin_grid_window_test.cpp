/*
 * Drives the skin grid of a complete main window over folders in a temporary directory. The window
 * starts with four skins listed in name order; a test then loads, renames, refreshes or switches
 * sets, and reads the outcome from the marks in the grid, the files in EAW and the messages on the
 * scripted desktop. Rows are addressed by number, so the expectations rest on that order: 1
 * Mustang, 2 Mustang Blue, 3 Spitfire, 4 B-plain. The later tests cover skins linked to an
 * aircraft, which decide the rows in sight or collect clicked skins in a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft/linked_skins.h"
#include "aircraft/skin_grid.h"
#include "app/main_window_under_test.h"
#include "core/program.h"
#include "core/skin_set_list.h"
#include "platform/desktop/scripted_desktop.h"
#include "platform/files/file_ops.h"
#include "support/test_dir.h"

namespace zek::aircraft {
namespace {

using Names = std::vector<std::string>;

// A main window over a collection with four skins: two Mustangs of one model code, a
// Spitfire and a skin without a code. The loaded-state writer is stood in for by a recorder
// of the names it would write.
struct SkinWindow {
    // The skin folders and both directory settings must be in place before SkinRefresh fills the
    // grid. Both Mustangs hold a pp51d.3dz, so they compete for one file in EAW and loading one
    // pushes out the other.
    explicit SkinWindow(int edition = 45) : program(Edition(edition), desktop), main(program) {
        dir.createFile("ZEK/Skinfolder/A-05 Mustang/pp51d.3dz", "olive");
        dir.createFile("ZEK/Skinfolder/A-05 Mustang Blue/pp51d.3dz", "blue");
        dir.createFile("ZEK/Skinfolder/A-12 Spitfire/psp14.tpc", "spit");
        dir.createFile("ZEK/Skinfolder/B-plain/plain.dds", "plain");
        dir.createDir("EAW");
        program.state().EAWDir = dir.path("EAW");
        program.state().ZEKDir = dir.path("ZEK");
        // Replaced before the refresh, so no write reaches the real writer. The recorder takes the
        // marks as they stand at the moment of the call, which shows whether the grid was updated
        // before the write.
        main.window.WriteFoldersLoaded.replace([this] { written.push_back(marked()); });
        main.window.SkinRefresh();
    }
    SkinGrid& skins() const { return *main.window.page<SkinGrid>(); }
    platform::Grid& grid() const { return skins().f.SK1; }
    // Row 0 is the header, so the search starts at 1. Names come back in row order, not loading
    // order: after clicks on rows 1, 3 and 2 the result is row 2, then row 3.
    Names marked() const {
        Names names;
        for (int r = 1; r < grid().rows(); ++r) {
            if (grid().textMatrix(r, 1) == "S") {
                names.push_back(grid().textMatrix(r, 0));
            }
        }
        return names;
    }
    // The row is turned into a name at the time of the call, so after a refresh the same number
    // may mean another skin.
    void toggle(int row) {
        program.dispatch([&] { main.window.ToggleSkinFolder(grid().textMatrix(row, 0)); });
    }

    test::TestDir dir;
    platform::ScriptedDesktop desktop;
    core::Program program;
    test::MainWindowUnderTest main;
    // One entry for each call of the replaced writer, oldest first. An empty entry means that the
    // writer ran with nothing marked, which differs from no entry at all.
    std::vector<Names> written;
};

TEST(SkinGridWindow, EveryChangeRewritesTheLoadedStateFromTheMarks) {
    SkinWindow w;
    w.toggle(1);
    w.toggle(3);
    w.toggle(2);              // pushes out row 1
    w.toggle(3);              // unloads
    w.program.dispatch([&] {  // renames the loaded skin
        w.grid().setRow(2);
        w.skins().f.Text3.setText("A-05 Mustang C");
        w.skins().RenameSkinFolder();
    });
    w.program.dispatch([&] { w.main.window.Skinkill(); });
    w.program.dispatch([&] { w.main.window.Skinkill(); });  // nothing loaded: written all the same
    EXPECT_EQ(w.written, (std::vector<Names>{{"A-05 Mustang"},
                                             {"A-05 Mustang", "A-12 Spitfire"},
                                             {"A-05 Mustang Blue", "A-12 Spitfire"},
                                             {"A-05 Mustang Blue"},
                                             {"A-05 Mustang C"},
                                             {},
                                             {}}));
    EXPECT_EQ(test::allEntries(w.dir.path("EAW")), Names{});
    EXPECT_TRUE(w.desktop.messages().empty());
}

TEST(SkinGridWindow, AnEmptySkinFolderLeavesTheGridHidden) {
    SkinWindow w;
    EXPECT_TRUE(w.grid().visible());
    ASSERT_TRUE(platform::renamePath(w.dir.path("ZEK/Skinfolder"), w.dir.path("ZEK/Elsewhere")));
    w.dir.createDir("ZEK/Skinfolder");
    w.program.dispatch([&] { w.main.window.SkinRefresh(); });
    EXPECT_EQ(w.grid().rows(), 1);
    EXPECT_FALSE(w.grid().visible());
}

TEST(SkinGridWindow, ARefreshKeepsTheMarksOfSkinsStillListed) {
    SkinWindow w;
    w.toggle(1);
    w.toggle(3);
    // Another program renames a loaded skin's folder: that skin's row is gone after the
    // refresh, the other keeps its mark and colour.
    ASSERT_TRUE(platform::renamePath(w.dir.path("ZEK/Skinfolder/A-12 Spitfire"),
                                     w.dir.path("ZEK/Skinfolder/A-12 Spitfire XIV")));
    w.program.dispatch([&] { w.main.window.SkinRefresh(); });
    EXPECT_EQ(w.marked(), Names{"A-05 Mustang"});
    EXPECT_EQ(w.grid().cellBackColor(1, 0), SkinGrid::kLoadedColour);
    // The new name sorts into row 3, where the loaded Spitfire stood. Marks kept by row number
    // instead of by name would therefore show this skin as loaded.
    EXPECT_EQ(w.grid().textMatrix(3, 0), "A-12 Spitfire XIV");
    EXPECT_EQ(w.grid().cellBackColor(3, 0), 0);
}

// Skin 1 is loaded before its folder goes, skin 3 is clicked only afterwards. Loading 3 must fail
// with the first message; unloading 1 clears its mark but leaves pp51d.3dz in EAW, and the second
// message says so.
TEST(SkinGridWindow, AFolderMovedAwayIsToldAndNeverMarkedLoaded) {
    SkinWindow w;
    w.toggle(1);
    const auto moveAway = [&](const std::string& name) {
        ASSERT_TRUE(
            platform::renamePath(w.dir.path("ZEK/Skinfolder/" + name), w.dir.path("ZEK/" + name)));
    };
    moveAway("A-05 Mustang");
    moveAway("A-12 Spitfire");
    w.toggle(3);
    w.toggle(1);
    EXPECT_EQ(w.marked(), Names{});
    ASSERT_EQ(w.desktop.messages().size(), 2u);
    EXPECT_EQ(w.desktop.messages()[0].text,
              "The skin \"A-12 Spitfire\" was not loaded: its folder is no longer in Skinfolder.");
    EXPECT_NE(w.desktop.messages()[1].text.find("they stay there"), std::string::npos);
    EXPECT_EQ(w.dir.read("EAW/pp51d.3dz"), "olive");
}

TEST(SkinGridWindow, ADescriptionIsSavedOnlyForAChosenSkin) {
    SkinWindow w;
    w.skins().f.Text10.setText("Nothing chosen\r\n");
    w.program.dispatch([&] { w.skins().SaveSkinContents(); });
    // With no skin chosen the folder name is empty, and a path built from it would put
    // contents.txt directly into Skinfolder.
    EXPECT_FALSE(w.dir.exists("ZEK/Skinfolder/contents.txt"));
    ASSERT_EQ(w.desktop.messages().size(), 1u);
    EXPECT_EQ(w.desktop.messages()[0].text,
              "Click a skin first: its description is saved into its folder.");
}

TEST(SkinGridWindow, ASwitchUnloadsTheSkinsOfTheSetThatLeavesAndRewritesTheLoadedState) {
    SkinWindow w;
    // The first line names the set now lying in Skinfolder, the second a set waiting in a folder
    // of its own name.
    w.dir.createFile("ZEK/Skins.ini", "Original Skins\r\nDesert\r\n");
    w.dir.createFile("ZEK/Desert/A-05 Mustang/pp51d.3dz", "desert");
    core::ReadSkinSets(w.main.window);
    w.toggle(1);
    w.program.dispatch([&] { w.skins().f.skinSets->List8.playerSelect(0); });
    EXPECT_EQ(w.skins().f.skinSets->Label48.caption(), "Desert");
    // The new set has a skin of the same name, which is not the one loaded.
    EXPECT_EQ(w.grid().textMatrix(1, 0), "A-05 Mustang");
    EXPECT_EQ(w.marked(), Names{});
    EXPECT_EQ(w.written, (std::vector<Names>{{"A-05 Mustang"}, {}}));
    EXPECT_FALSE(w.dir.exists("EAW/pp51d.3dz"));
}

TEST(SkinGridWindow, NoSwitchWhileTheActiveSetHasNoName) {
    SkinWindow w;
    // The only line is Desert, and ZEK/Desert exists, so no name is left for the set in
    // Skinfolder. The switch must leave both folders where they are, and the message asks for the
    // missing line.
    w.dir.createFile("ZEK/Skins.ini", "Desert\r\n");
    w.dir.createFile("ZEK/Desert/A-05 Mustang/pp51d.3dz", "desert");
    core::ReadSkinSets(w.main.window);
    w.program.dispatch([&] { w.skins().f.skinSets->List8.playerSelect(0); });
    EXPECT_TRUE(w.dir.exists("ZEK/Desert/A-05 Mustang"));
    EXPECT_TRUE(w.dir.exists("ZEK/Skinfolder/A-12 Spitfire"));
    ASSERT_EQ(w.desktop.messages().size(), 1u);
    EXPECT_NE(w.desktop.messages()[0].text.find("Add a line naming the active set"),
              std::string::npos);
}

// Mode "Active": the aircraft's skins.txt names one skin that exists and one that does not.
void activeNarrowsTheGrid(int edition) {
    SkinWindow w(edition);
    LinkedSkins& linked = *w.skins().linkedSkins();
    w.dir.createFile("ZEK/F-Set/P-05 Mustang/skins.txt", "A-05 Mustang Blue\r\nA-99 Gone\r\n");
    w.dir.createDir("ZEK/F-Set/P-12 Spitfire");
    w.program.dispatch([&] { linked.Option6[1].setValue(true); });
    // Put in so that the count of 0 below proves the list was cleared, not that it was never
    // filled.
    linked.List1.addItem("left over");

    linked.AircraftInstalled(w.dir.path("ZEK/F-Set/P-05 Mustang"));
    EXPECT_EQ(linked.List1.listCount(), 0);
    std::vector<int> heights;
    for (int r = 1; r < w.grid().rows(); ++r) {
        heights.push_back(w.grid().rowHeight(r));
    }
    const int shown = w.grid().rowHeight(0);
    // Hidden rows have height 0 but stay in the grid; a row in sight is as high as the header. Of
    // the names in skins.txt only row 2 exists, and A-99 Gone matches no row and is passed over.
    EXPECT_EQ(heights, (std::vector<int>{0, shown, 0, 0}));

    // An aircraft without skins.txt shows every skin again.
    linked.AircraftInstalled(w.dir.path("ZEK/F-Set/P-12 Spitfire"));
    for (int r = 1; r < w.grid().rows(); ++r) {
        EXPECT_EQ(w.grid().rowHeight(r), shown);
    }
}

TEST(LinkedSkinsWindow, ActiveNarrowsTheGridToTheAircraftsSkins) {
    for (int edition : {38, 39}) {
        SCOPED_TRACE(edition);
        activeNarrowsTheGrid(edition);
    }
}

TEST(LinkedSkinsWindow, AddListsClickedSkinsAndSavesThemForTheAircraft) {
    SkinWindow w(39);
    LinkedSkins& linked = *w.skins().linkedSkins();
    w.dir.createFile("ZEK/F-Set/P-05 Mustang/skins.txt", "A-05 Mustang\r\n");
    w.program.dispatch([&] { linked.Option6[2].setValue(true); });
    linked.AircraftInstalled(w.dir.path("ZEK/F-Set/P-05 Mustang"));
    ASSERT_EQ(linked.List1.listCount(), 1);

    // A click adds the skin and loads nothing; the same skin twice is listed twice.
    for (int row : {2, 2}) {
        w.program.dispatch([&] { w.grid().playerCell(row, 0); });
    }
    EXPECT_TRUE(w.skins().PictureSelectsSkin);
    EXPECT_EQ(w.marked(), Names{});
    EXPECT_EQ(w.skins().f.skinname.caption(), "");
    w.program.dispatch([&] { linked.SaveLinkedSkins(); });
    EXPECT_EQ(w.dir.read("ZEK/F-Set/P-05 Mustang/skins.txt"),
              "A-05 Mustang\r\nA-05 Mustang Blue\r\nA-05 Mustang Blue\r\n");

    // "Clr", then a save of the empty list leaves the file as it is.
    w.program.dispatch([&] { linked.Label45.playerClick(); });
    w.program.dispatch([&] { linked.SaveLinkedSkins(); });
    EXPECT_EQ(w.dir.read("ZEK/F-Set/P-05 Mustang/skins.txt"),
              "A-05 Mustang\r\nA-05 Mustang Blue\r\nA-05 Mustang Blue\r\n");
}

TEST(LinkedSkinsWindow, HiddenInTheLaterEditions) {
    SkinWindow w(45);
    LinkedSkins& linked = *w.skins().linkedSkins();
    EXPECT_FALSE(linked.Frame11.visible());
    EXPECT_TRUE(linked.Option6[0].value());
    w.dir.createFile("ZEK/F-Set/P-05 Mustang/skins.txt", "A-05 Mustang\r\n");
    // In mode "Active" this file would leave only row 1 in sight. Here Option6[0] stays chosen, so
    // the rows keep their height.
    linked.AircraftInstalled(w.dir.path("ZEK/F-Set/P-05 Mustang"));
    for (int r = 1; r < w.grid().rows(); ++r) {
        EXPECT_NE(w.grid().rowHeight(r), 0);
    }
}

}  // namespace
}  // namespace zek::aircraft
