// "Reset Completely" of the selection screen on a game folder that lacks what the reset may
// write: nothing is made, and nothing is told.

#include <gtest/gtest.h>

#include "pages_fixture.h"
#include "platform/files/file_ops.h"

namespace zek::early {
namespace {

using test::PagesScreen;

TEST(Start02Reset, AGameFolderWithoutFltCdfGetsNoneAndTheResetTellsNothing) {
    for (const int edition : {1, 2}) {
        SCOPED_TRACE(edition);
        PagesScreen s(edition, [](const zek::test::TestDir& dir) {
            dir.createFile("ZEK/S-Alpha/a.spt", "a");
            dir.createFile("ZEK/G-Smoke/smoke.spt", "smoke");
        });
        s.pick(CategoryPage::SkinSets, 0);
        s.tick(0);
        ASSERT_TRUE(s.dir.exists("EAW/a.spt"));
        const std::size_t before = s.messageCount();
        s.program->dispatch([&] { s.screen().ResetAll(); });
        EXPECT_EQ(s.messageCount(), before);
        EXPECT_FALSE(s.dir.exists("EAW/flt.cdf"));
        EXPECT_FALSE(s.dir.exists("EAW/a.spt"));
        EXPECT_FALSE(s.dir.exists("EAW/smoke.spt"));
        EXPECT_EQ(s.state(CategoryPage::SkinSets).PageCurrent, 1);
        EXPECT_FALSE(s.graphics().Check6[0].ticked());
        EXPECT_TRUE(s.screen().FormReady);
        EXPECT_EQ(s.dir.read("ZEK/FoldersLoaded.txt"), edition == 2 ? "\r\n" : "");
        EXPECT_EQ(s.dir.read("ZEK/PlanesLoaded.txt"), "");
    }
}

}  // namespace
}  // namespace zek::early
