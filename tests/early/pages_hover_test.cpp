// Hovering over a page's entry shows its folder's description and picture; the hooks that move
// folders by path reach only the ZEK folder's own folders.

#include <gtest/gtest.h>

#include <string>

#include "core/control_seams.h"
#include "early/pages_fixture.h"

namespace zek::early {
namespace {

using test::PagesScreen;

void hover(const PagesScreen& s, platform::Control& control) {
    s.program->dispatch([&] { control.playerHover(); });
}

TEST(PagesHover, ContentsLinesEndLineFeedThenReturnAndMypicIsShown) {
    PagesScreen s(2, [](const zek::test::TestDir& dir) {
        dir.createFile("ZEK/T-Hills/CONTENTS.TXT", "a\r\nb\r\n");
        dir.createFile("ZEK/T-Hills/MyPic", "GIF89a");
        dir.createFile("ZEK/T-Plain/hills.ter", "h");
        dir.createFile("ZEK/G-Fire/contents.txt", "fire");
    });
    SelectionScreen& screen = s.screen();
    platform::Image* picture = core::reach(screen, core::seams::kPreviewPictures[3]);
    ASSERT_NE(picture, nullptr);
    auto& terrains = s.options(CategoryPage::Terrains);
    hover(s, terrains[0]);
    EXPECT_EQ(screen.Label9[4].caption(), "a\n\rb\n\r");
    EXPECT_EQ(picture->picture(), s.dir.path("ZEK/T-Hills/MyPic"));
    EXPECT_TRUE(picture->visible());
    // No mypic and no background picture: the picture hovered before stays.
    hover(s, terrains[1]);
    EXPECT_EQ(screen.Label9[4].caption(), "");
    EXPECT_EQ(picture->picture(), s.dir.path("ZEK/T-Hills/MyPic"));
    // "Default EAW" leaves the preview as it is.
    hover(s, terrains[0]);
    hover(s, terrains[2]);
    EXPECT_EQ(screen.Label9[4].caption(), "a\n\rb\n\r");
    // A Graphics box previews in preview 5.
    hover(s, s.graphics().Check6[0]);
    EXPECT_EQ(screen.Label9[5].caption(), "fire\n\r");
}

TEST(PagesHover, WithoutMypicTheBackgroundPictureIsShown) {
    PagesScreen s(1, [](const zek::test::TestDir& dir) { dir.createDir("ZEK/H-Clouds"); });
    s.program->state().BackgroundPicture = s.dir.path("EAW/background");
    hover(s, s.options(CategoryPage::Sky)[0]);
    platform::Image* picture = core::reach(s.screen(), core::seams::kPreviewPictures[6]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->picture(), s.dir.path("EAW/background"));
}

TEST(PagesMover, TheHooksMoveOnlyFoldersOfTheZekFolder) {
    PagesScreen s(2, [](const zek::test::TestDir& dir) {
        dir.createFile("ZEK/S-Alpha/alpha.tpc", "a");
        dir.createFile("Elsewhere/evil.tpc", "e");
        dir.createFile("ZEK/Skinfolder/A-01 Red/red.tpc", "r");
    });
    SelectionScreen& screen = s.screen();
    s.program->dispatch([&] {
        screen.MoveIn(s.dir.path("Elsewhere"));
        screen.MoveIn(s.dir.path("ZEK/Skinfolder/A-01 Red"));
    });
    EXPECT_FALSE(s.dir.exists("EAW/evil.tpc"));
    EXPECT_FALSE(s.dir.exists("EAW/red.tpc"));
    EXPECT_EQ(s.messageCount(), 2U);
    screen.CopyCaptionName = "S-Alpha";
    s.program->dispatch([&] { screen.MoveIn(s.dir.path("ZEK/S-Alpha")); });
    EXPECT_TRUE(s.dir.exists("EAW/alpha.tpc"));
    // Udel takes the files out and the page back to its default.
    s.pick(CategoryPage::SkinSets, 0);
    s.program->dispatch([&] { screen.Udel(s.dir.path("ZEK/S-Alpha")); });
    EXPECT_FALSE(s.dir.exists("EAW/alpha.tpc"));
    EXPECT_EQ(s.state(CategoryPage::SkinSets).PageCurrent, 1);
    EXPECT_TRUE(s.options(CategoryPage::SkinSets)[1].value());
}

}  // namespace
}  // namespace zek::early
