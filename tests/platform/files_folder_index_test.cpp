/*
 * Checks FolderIndex, which lists a folder once and then finds, copies in and removes files by
 * name without regard to case. The index has to stay in step with its own changes, so the tests
 * make several calls on one object and compare its answers with what is really on disk. The last
 * test follows a replaced file that is set aside under a kept name until the caller either
 * restores or drops it.
 */
#include "platform/files/folder_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/file_io.h"
#include "support/test_dir.h"

namespace zek::platform {
namespace {

namespace fs = std::filesystem;
using zek::test::allEntries;
using zek::test::TestDir;
using Names = std::vector<std::string>;

// Takes away only the write bits and leaves the others, so the file can still be read as the
// source of a copy.
void makeReadOnly(const std::string& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

TEST(FolderIndex, FindsNamesCaseBlindFromOneListing) {
    TestDir dir;
    dir.createFile("EAW/Planes.dat");
    dir.createFile("EAW/.hidden");
    dir.createDir("EAW/SaveData");
    // Opened as "eaw" although the folder is called EAW; path() must then give the spelling on
    // disk.
    auto index = FolderIndex::open(dir.path() + "/eaw");
    ASSERT_TRUE(index.ok()) << index.error().describe();
    EXPECT_EQ(index->path(), dir.path("EAW"));
    EXPECT_EQ(index->find("PLANES.DAT"), "Planes.dat");
    EXPECT_EQ(index->find("savedata"), "SaveData");
    EXPECT_EQ(index->find(".HIDDEN"), ".hidden");
    // Only whole names match: "planes" without its extension is not Planes.dat.
    EXPECT_FALSE(index->find("planes"));
    EXPECT_EQ(index->pathOf("planes.DAT"), dir.path("EAW/Planes.dat"));
    // A name that is not in the folder gives a path in the spelling asked for, which is where a
    // new file would go.
    EXPECT_EQ(index->pathOf("new.dat"), dir.path("EAW/new.dat"));

    const auto missing = FolderIndex::open(dir.path("Nowhere"));
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().describe().find("does not exist"), std::string::npos);
}

TEST(FolderIndex, CopiesReplaceAnyExistingSpellingAndNeverAddASecond) {
    TestDir dir;
    // 3 << 20 is 3145728 bytes, large enough that a copy working in blocks is likely to need
    // several of them.
    std::string big(3 << 20, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) {
        // The values repeat after 1792 bytes, since 1792 * 31 / 7 is 7936, or 31 times 256. No
        // power of two is a multiple of 1792, so a block of such a size that was lost or misplaced
        // would change the content.
        big[i] = static_cast<char>(i * 31 / 7);
    }
    dir.createFile("ZEK/F-Set/planes.dat", big);
    dir.createFile("ZEK/F-Set/empty.dat", "");
    dir.createFile("EAW/PLANES.DAT", "old");
    fs::last_write_time(dir.path("ZEK/F-Set/planes.dat"),
                        fs::file_time_type(std::chrono::seconds(1'000'000'000)));
    // The source is read-only on purpose: the copy takes over its time but must not take over this
    // mark, or the next copy over it would be refused.
    makeReadOnly(dir.path("ZEK/F-Set/planes.dat"));

    auto index = FolderIndex::open(dir.path("EAW"));
    ASSERT_TRUE(index.ok());
    ASSERT_TRUE(index->copyIn(dir.path("ZEK/F-Set/planes.dat"), "planes.dat").ok());
    ASSERT_TRUE(index->copyIn(dir.path("ZEK/F-Set/empty.dat"), "empty.dat").ok());
    // The new file is in the index at once: a second copy replaces it, spelt as first made.
    ASSERT_TRUE(index->copyIn(dir.path("ZEK/F-Set/empty.dat"), "EMPTY.DAT").ok());
    // PLANES.DAT keeps the spelling it had, and empty.dat the one from its first copy, although
    // the second asked for EMPTY.DAT.
    EXPECT_EQ(allEntries(dir.path("EAW")), (Names{"PLANES.DAT", "empty.dat"}));
    EXPECT_EQ(dir.read("EAW/PLANES.DAT"), big);
    EXPECT_EQ(dir.read("EAW/empty.dat"), "");
    EXPECT_EQ(fs::last_write_time(dir.path("EAW/PLANES.DAT")),
              fs::last_write_time(dir.path("ZEK/F-Set/planes.dat")));
    EXPECT_NE(fs::status(dir.path("EAW/PLANES.DAT")).permissions() & fs::perms::owner_write,
              fs::perms::none);
}

TEST(FolderIndex, RefusedCopiesLeaveTheTargetAndNoStrayFile) {
    TestDir dir;
    dir.createFile("ZEK/a.dat", "new");
    dir.createFile("EAW/A.DAT", "kept");
    dir.createDir("EAW/sub");
    makeReadOnly(dir.path("EAW/A.DAT"));
    auto index = FolderIndex::open(dir.path("EAW"));
    ASSERT_TRUE(index.ok());

    // The request says a.dat, but the message has to name A.DAT, the file the user will find in
    // the folder.
    const auto readOnly = index->copyIn(dir.path("ZEK/a.dat"), "a.dat");
    ASSERT_FALSE(readOnly.ok());
    EXPECT_NE(readOnly.error().describe().find("read-only"), std::string::npos);
    EXPECT_NE(readOnly.error().describe().find("A.DAT"), std::string::npos);
    // Three more refusals: a folder holds the name, the source does not exist, and ".." is not the
    // name of a file in this folder.
    EXPECT_FALSE(index->copyIn(dir.path("ZEK/a.dat"), "SUB").ok());
    EXPECT_FALSE(index->copyIn(dir.path("ZEK/missing.dat"), "missing.dat").ok());
    EXPECT_FALSE(index->copyIn(dir.path("ZEK/a.dat"), "..").ok());
    // The exact listing also shows that no refused copy left a half-written or temporary file
    // behind.
    EXPECT_EQ(allEntries(dir.path("EAW")), (Names{"A.DAT", "sub"}));
    EXPECT_EQ(dir.read("EAW/A.DAT"), "kept");

    // A copy of a file onto itself changes nothing.
    auto zek = FolderIndex::open(dir.path("ZEK"));
    ASSERT_TRUE(zek.ok());
    // Source and target are one file in two spellings. A copy that emptied its target before
    // reading the source would lose the content here.
    EXPECT_TRUE(zek->copyIn(dir.path("ZEK/a.dat"), "A.dat").ok());
    EXPECT_EQ(dir.read("ZEK/a.dat"), "new");
}

TEST(FolderIndex, RemovesFilesInAnySpellingAndRefusesWhatItMustKeep) {
    TestDir dir;
    dir.createFile("EAW/Terrain.ter", "t");
    dir.createFile("EAW/locked.tm", "l");
    dir.createDir("EAW/Music");
    makeReadOnly(dir.path("EAW/locked.tm"));
    auto index = FolderIndex::open(dir.path("EAW"));
    ASSERT_TRUE(index.ok());

    // The value tells whether a file was removed. The fallback is the opposite of the expected
    // value, so that a failed call cannot pass for the right answer.
    EXPECT_EQ(index->remove("TERRAIN.TER").valueOr(false), true);
    EXPECT_FALSE(index->find("terrain.ter"));
    // Removing a name that is already gone is no error; it just gives false.
    EXPECT_EQ(index->remove("terrain.ter").valueOr(true), false);

    const auto locked = index->remove("LOCKED.TM");
    ASSERT_FALSE(locked.ok());
    EXPECT_NE(locked.error().describe().find("locked.tm"), std::string::npos);
    // remove() is for files and must leave a folder alone.
    EXPECT_FALSE(index->remove("music").ok());
    EXPECT_EQ(allEntries(dir.path("EAW")), (Names{"Music", "locked.tm"}));
}

TEST(FolderIndex, AKeepingCopyHoldsTheReplacedFileUntilItIsPutBackOrDropped) {
    TestDir dir;
    dir.createFile("ZEK/a.dat", "new a");
    dir.createFile("ZEK/b.dat", "new b");
    dir.createFile("ZEK/c.dat", "new c");
    dir.createFile("EAW/A.DAT", "old a");
    dir.createFile("EAW/b.dat", "old b");
    auto index = FolderIndex::open(dir.path("EAW"));
    ASSERT_TRUE(index.ok());
    std::string keptA;
    std::string keptB;
    std::string keptC;
    // The third argument receives the name under which the old file was set aside, or stays empty
    // if there was none. The caller needs it later for restoreKept or dropKept.
    ASSERT_TRUE(index->copyInKeeping(dir.path("ZEK/a.dat"), "a.dat", keptA).ok());
    ASSERT_TRUE(index->copyInKeeping(dir.path("ZEK/b.dat"), "b.dat", keptB).ok());
    ASSERT_TRUE(index->copyInKeeping(dir.path("ZEK/c.dat"), "c.dat", keptC).ok());
    EXPECT_TRUE(keptA.starts_with(".zek-") && keptA.ends_with(".kept")) << keptA;
    EXPECT_TRUE(keptC.empty());  // nothing was replaced
    EXPECT_EQ(dir.read("EAW/A.DAT"), "new a");
    EXPECT_EQ(dir.read("EAW/" + keptA), "old a");

    // Put back: the old bytes under the old spelling; dropped: only the copy stays.
    ASSERT_TRUE(index->restoreKept(keptA, "a.dat").ok());
    ASSERT_TRUE(index->dropKept(keptB).ok());
    EXPECT_EQ(dir.read("EAW/A.DAT"), "old a");
    EXPECT_EQ(dir.read("EAW/b.dat"), "new b");
    // Neither kept file remains: the one of A.DAT has its old name back and the one of b.dat is
    // deleted.
    EXPECT_EQ(allEntries(dir.path("EAW")), (Names{"A.DAT", "b.dat", "c.dat"}));
    // The sweep of temporary files leaves kept files alone.
    EXPECT_FALSE(detail::isTemporaryName(keptA));
    // The kept name must be a plain name in this folder; a path that climbs out of it is refused.
    EXPECT_FALSE(index->restoreKept("../x", "a.dat").ok());
}

}  // namespace
}  // namespace zek::platform
