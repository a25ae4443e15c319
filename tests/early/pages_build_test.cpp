// The category pages as the start-up builds them from the ZEK folder's subfolders: which folders
// a page lists, where its entries stand, the frame and option group they join, and the Graphics
// page's boxes and button.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/control_seams.h"
#include "early/pages_fixture.h"

namespace zek::early {
namespace {

using test::PagesScreen;

TEST(PagesBuild, APageListsTheFoldersOfItsLetterThenDefaultEaw) {
    for (int edition : {1, 2}) {
        SCOPED_TRACE(edition);
        PagesScreen s(edition, [](const zek::test::TestDir& dir) {
            for (const char* name : {"S-Alpha", "s beta", "S", "Sx", "SkinFolder", "T-Hills"}) {
                dir.createDir(std::string("ZEK/") + name);
            }
        });
        auto& skins = s.options(CategoryPage::SkinSets);
        ASSERT_EQ(skins.ubound(), 2);
        // In the folder list's name order, letter case aside (a blank sorts before a dash).
        EXPECT_EQ(skins[0].caption(), "s beta");
        EXPECT_EQ(skins[1].caption(), "S-Alpha");
        EXPECT_EQ(skins[2].caption(), "Default EAW");
        EXPECT_TRUE(skins[2].value());
        const PageState& state = s.state(CategoryPage::SkinSets);
        EXPECT_TRUE(state.PageHasFolders);
        EXPECT_EQ(state.PageCount, 2);
        EXPECT_EQ(state.PageCurrent, 2);

        // A letter without folders: its only option hidden, picks ignored.
        const PageState& sky = s.state(CategoryPage::Sky);
        EXPECT_FALSE(sky.PageHasFolders);
        EXPECT_EQ(sky.PageCount, 0);
        EXPECT_EQ(sky.PageCurrent, -2);
        EXPECT_FALSE(s.options(CategoryPage::Sky)[0].visible());
        EXPECT_EQ(s.options(CategoryPage::Sky).ubound(), 0);
        s.pick(CategoryPage::Sky, 0);
        EXPECT_EQ(sky.PageCurrent, -2);
    }
}

TEST(PagesBuild, EntriesFillTwoColumnsInTheirFrameAndOptionGroup) {
    PagesScreen s(2, [](const zek::test::TestDir& dir) {
        for (const char* name : {"H-1", "H-2", "H-3", "H-4", "H-5", "T-Only"}) {
            dir.createDir(std::string("ZEK/") + name);
        }
    });
    SelectionScreen& screen = s.screen();
    auto& sky = s.options(CategoryPage::Sky);
    const std::vector<std::pair<int, int>> places = {{50, 200},   {2250, 200}, {50, 450},
                                                     {2250, 450}, {50, 700},   {2250, 700}};
    ASSERT_EQ(sky.ubound(), 5);
    for (int i = 0; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sky[i].left(), places[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(sky[i].top(), places[static_cast<std::size_t>(i)].second);
        EXPECT_EQ(sky[i].width(), 2100);
        EXPECT_TRUE(sky[i].visible());
        EXPECT_EQ(sky[i].container(), &screen.PageFrame[static_cast<int>(CategoryPage::Sky)]);
    }
    EXPECT_EQ(sky[5].caption(), "Default EAW");
    // The frames stand on their tabs: Sky on tab 7, Gunsight's frame 7 on tab 9.
    EXPECT_EQ(screen.PageFrame[6].container(), &screen.SSTab1);
    EXPECT_EQ(screen.PageFrame[6].containerPage(), 7);
    EXPECT_EQ(screen.PageFrame[7].containerPage(), 9);
    EXPECT_EQ(screen.PageFrame[6].top(), 720);
    EXPECT_EQ(screen.PageFrame[6].width(), screen.SSTab1.width() - 300);
    // One group per page: selecting an entry in code clears the others of its page only.
    screen.FormReady = false;
    sky[2].setValue(true);
    EXPECT_FALSE(sky[5].value());
    EXPECT_TRUE(s.options(CategoryPage::Terrains)[1].value());
    // The previews stand right of the columns, in the page's frame.
    platform::Image* picture = core::reach(screen, core::seams::kPreviewPictures[6]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->container(), &screen.PageFrame[6]);
    EXPECT_EQ(picture->left(), 4800);
    EXPECT_EQ(picture->top(), 2320);
    EXPECT_EQ(screen.Label9[7].container(), &screen.PageFrame[6]);
    EXPECT_EQ(screen.Label9[7].top(), 180);
}

TEST(PagesBuild, TheFirstEditionsExePageHasNoDefault) {
    for (int edition : {1, 2}) {
        SCOPED_TRACE(edition);
        PagesScreen s(edition, [](const zek::test::TestDir& dir) {
            dir.createDir("ZEK/E-Fast");
            dir.createDir("ZEK/E-Slow");
        });
        auto& exe = s.options(CategoryPage::Exe);
        const PageState& state = s.state(CategoryPage::Exe);
        if (edition == 1) {
            EXPECT_EQ(exe.ubound(), 1);
            EXPECT_EQ(state.PageCount, 1);
            EXPECT_EQ(state.PageCurrent, -2);
        } else {
            EXPECT_EQ(exe.ubound(), 2);
            EXPECT_EQ(exe[2].caption(), "Default EAW");
            EXPECT_EQ(state.PageCurrent, 2);
        }
    }
    // Without E folders the first edition keeps one blank option.
    PagesScreen s(1, [](const zek::test::TestDir&) {});
    EXPECT_TRUE(s.options(CategoryPage::Exe)[0].visible());
    EXPECT_EQ(s.options(CategoryPage::Exe)[0].caption(), "");
    EXPECT_FALSE(s.options(CategoryPage::Fm)[0].visible());
}

TEST(PagesBuild, GraphicsBoxesAndUnloadGrapicsInTheNextCell) {
    PagesScreen s(1, [](const zek::test::TestDir& dir) {
        for (const char* name : {"G-Smoke", "g fire", "G-Water", "GX"}) {
            dir.createDir(std::string("ZEK/") + name);
        }
    });
    GraphicsPage& g = s.graphics();
    ASSERT_EQ(g.Check6.ubound(), 2);
    EXPECT_EQ(g.Check6[0].caption(), "g fire");
    EXPECT_EQ(g.Check6[2].left(), 50);
    EXPECT_EQ(g.Check6[2].top(), 450);
    EXPECT_EQ(s.state(CategoryPage::Graphics).PageCount, 2);
    EXPECT_TRUE(g.Command4.visible());
    EXPECT_EQ(g.Command4.caption(), "Unload Grapics");
    EXPECT_EQ(g.Command4.left(), 2250);
    EXPECT_EQ(g.Command4.top(), 450);
    EXPECT_EQ(g.Command4.width(), 1600);
    EXPECT_EQ(g.Check6[2].container(), &s.screen().PageFrame[4]);

    PagesScreen none(2, [](const zek::test::TestDir&) {});
    EXPECT_FALSE(none.graphics().Command4.visible());
    EXPECT_TRUE(none.graphics().Check6[0].visible());
    EXPECT_EQ(none.graphics().Check6[0].caption(), "");
}

}  // namespace
}  // namespace zek::early
