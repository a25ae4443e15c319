// The second edition's replay of its loaded list at start-up: which lines it takes, and what it
// does with a line it cannot apply.

#include <gtest/gtest.h>

#include <string>

#include "early/restore_full_paths.h"
#include "early/skin_slots.h"
#include "pages_fixture.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::early {
namespace {

using test::PagesScreen;

// A line must name an existing folder directly in the collection or directly in its skin folder.
// The kinds keep apart a folder that would belong there but is gone (Gone) and a path that is no
// such place at all (Elsewhere), even when, like Other/S-Alpha, it exists on the disk.
TEST(Start02Restore, ALineIsTakenOnlyForAFolderOfTheCollectionThatIsThere) {
    zek::test::TestDir dir;
    dir.createFile("ZEK/S-Alpha/a.spt", "a");
    dir.createFile("ZEK/Skinfolder/A-05 Spit/s.tpc", "s");
    dir.createFile("Other/S-Alpha/a.spt", "a");
    const std::string zek = dir.path("ZEK");
    using Kind = LoadedLine::Kind;
    const struct {
        std::string line;
        Kind kind;
        std::string folder;
    } cases[] = {
        {"", Kind::Empty, ""},
        {zek + "/S-Alpha", Kind::Folder, zek + "/S-Alpha"},
        // Letter case and the separator of the other system do not matter; the folder is the
        // collection's own spelling of it.
        {zek + "\\s-alpha", Kind::Folder, zek + "/s-alpha"},
        {zek + "/", Kind::Elsewhere, ""},
        {zek + "/SkinFolder/A-05 Spit", Kind::Skin, zek + "/Skinfolder/A-05 Spit"},
        {zek + "/skinfolder/A-05 Spit", Kind::Skin, zek + "/Skinfolder/A-05 Spit"},
        {zek + "/S-Gone", Kind::Gone, ""},
        {zek + "/SkinFolder/A-06 Gone", Kind::Gone, ""},
        // Anything outside the collection, though a folder of the same name is there.
        {dir.path("Other") + "/S-Alpha", Kind::Elsewhere, ""},
        {zek + "/S-Alpha/..", Kind::Elsewhere, ""},
        {zek + "/F-Set/S-Alpha", Kind::Elsewhere, ""},
        {"S-Alpha", Kind::Elsewhere, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const LoadedLine resolved = resolveLoadedLine(c.line, zek);
        EXPECT_EQ(resolved.kind, c.kind);
        // The folder is compared without regard to letter case, as its spelling may come from the
        // line or from the disk. For the other kinds the folder is left unchecked.
        if (c.kind == Kind::Folder || c.kind == Kind::Skin) {
            EXPECT_TRUE(platform::equalsNoCase(resolved.folder, c.folder)) << resolved.folder;
        }
    }
}

TEST(Start02Restore, MissingStateFilesReplayNothingAndTellNothing) {
    PagesScreen s(2, [](const zek::test::TestDir& dir) {
        dir.createFile("ZEK/S-Alpha/a.spt", "a");
        dir.createFile("ZEK/F-Set/f.dat", "f");
    });
    // The files are deleted once the screen is set up, so that the two replays below are what
    // meets their absence.
    ASSERT_TRUE(platform::deleteFile(s.dir.path("ZEK/FoldersLoaded.txt")));
    ASSERT_TRUE(platform::deleteFile(s.dir.path("ZEK/PlanesLoaded.txt")));
    const std::size_t before = s.messageCount();
    s.program->dispatch([&] {
        // Copying is asked for here, so the absence of a.spt afterwards shows that no entry was
        // replayed.
        ReplayFoldersLoaded(s.screen(), true);
        ReplayPlanesLoaded(s.screen());
    });
    EXPECT_EQ(s.messageCount(), before);
    EXPECT_EQ(s.state(CategoryPage::SkinSets).PageCurrent, 1);
    EXPECT_FALSE(s.screen().FormReady);
    EXPECT_FALSE(platform::fileExists(s.dir.path("EAW/a.spt")));
}

// Marks only: the handlers the marks raise stay idle, and the page's current entry follows.
TEST(Start02Restore, TheReplayMarksEveryEntryOfTheNameAndCopiesOnlyAfterACleanUp) {
    PagesScreen s(2, [](const zek::test::TestDir& dir) {
        dir.createFile("ZEK/S-Alpha/a.spt", "a");
        dir.createFile("ZEK/S-Beta/b.spt", "b");
        dir.createFile("ZEK/G-Smoke/smoke.spt", "smoke");
    });
    const std::string zek = s.dir.path("ZEK");
    // The list is written after the screen is set up and names S-Beta and G-Smoke but not S-Alpha.
    // Its closing empty line must be passed over without ending the replay in an error.
    ASSERT_TRUE(platform::writeFileAtomically(platform::joinPath(zek, "FoldersLoaded.txt"),
                                              zek + "/S-Beta\r\n" + zek + "/G-Smoke\r\n\r\n"));
    // With false the entries are marked and no file reaches the game folder.
    s.program->dispatch([&] { ReplayFoldersLoaded(s.screen(), false); });
    EXPECT_EQ(s.state(CategoryPage::SkinSets).PageCurrent, 1);
    EXPECT_TRUE(s.options(CategoryPage::SkinSets)[1].value());
    EXPECT_FALSE(s.options(CategoryPage::SkinSets)[2].value());
    EXPECT_TRUE(s.graphics().Check6[0].ticked());
    EXPECT_FALSE(platform::fileExists(s.dir.path("EAW/b.spt")));
    EXPECT_FALSE(platform::fileExists(s.dir.path("EAW/smoke.spt")));

    // The entries are still marked from the first replay, yet b.spt and smoke.spt are now copied:
    // copying must not depend on a mark changing. S-Alpha is not in the list, so a.spt stays out.
    // FormReady is still false after both replays.
    s.program->dispatch([&] { ReplayFoldersLoaded(s.screen(), true); });
    EXPECT_TRUE(platform::fileExists(s.dir.path("EAW/b.spt")));
    EXPECT_TRUE(platform::fileExists(s.dir.path("EAW/smoke.spt")));
    EXPECT_FALSE(platform::fileExists(s.dir.path("EAW/a.spt")));
    EXPECT_FALSE(s.screen().FormReady);
}

}  // namespace
}  // namespace zek::early
