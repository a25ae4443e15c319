#include "platform/files/listing_cache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/file_ops.h"
#include "platform/files/folder_index.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/files/temp_sweep.h"
#include "support/test_dir.h"

namespace zek::platform {
namespace {

namespace fs = std::filesystem;
using zek::test::allEntries;
using zek::test::TestDir;
using Names = std::vector<std::string>;

// Gives the folder a modification time of its own, as a change a moment later would.
void moveFolderTime(const std::string& folder, long seconds) {
    const timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
}

// Inside one operation the folder is listed once; every change the file helpers make is in
// the listing at once, so a name is found in any spelling and never made twice.
TEST(ListingScope, KeepsTheListingInStepWithTheHelpersChanges) {
    TestDir dir;
    dir.createFile("EAW/Planes.dat", "p");
    const std::string eaw = dir.path("EAW");
    const ListingScope scope;

    EXPECT_FALSE(fileExists(joinPath(eaw, "ALPHA.txt")));  // lists EAW
    ASSERT_TRUE(writeFileAtomically(joinPath(eaw, "Alpha.TXT"), "a"));
    EXPECT_TRUE(fileExists(joinPath(eaw, "alpha.txt")));
    ASSERT_TRUE(writeFileAtomically(joinPath(eaw, "ALPHA.TXT"), "b"));
    ASSERT_TRUE(copyFile(joinPath(eaw, "planes.DAT"), joinPath(eaw, "Beta.dat")));
    ASSERT_TRUE(patchFile(joinPath(eaw, "Gamma.bin"), 0, "g", Growth::Allow));
    ASSERT_TRUE(createFolder(joinPath(eaw, "Saves/Deep")));
    EXPECT_TRUE(folderExists(joinPath(eaw, "SAVES/deep")));
    EXPECT_EQ(listFiles(eaw, "*"), (Names{"Alpha.TXT", "Beta.dat", "Gamma.bin", "Planes.dat"}));
    EXPECT_EQ(listFiles(eaw, "BETA.DAT"), (Names{"Beta.dat"}));
    EXPECT_EQ(listFolders(eaw), (Names{"Saves"}));
    EXPECT_EQ(dir.read("EAW/Alpha.TXT"), "b");

    ASSERT_TRUE(renamePath(joinPath(eaw, "beta.dat"), joinPath(eaw, "Delta.dat")));
    EXPECT_FALSE(fileExists(joinPath(eaw, "BETA.dat")));
    EXPECT_TRUE(fileExists(joinPath(eaw, "delta.DAT")));
    ASSERT_TRUE(moveFile(joinPath(eaw, "DELTA.dat"), joinPath(eaw, "Saves/delta.dat")));
    ASSERT_TRUE(deleteFile(joinPath(eaw, "ALPHA.txt")));
    EXPECT_FALSE(fileExists(joinPath(eaw, "alpha.txt")));
    EXPECT_EQ(listFiles(eaw, "*"), (Names{"Gamma.bin", "Planes.dat"}));

    auto index = FolderIndex::open(eaw);
    ASSERT_TRUE(index);
    ASSERT_TRUE(index->copyIn(joinPath(eaw, "Planes.dat"), "Epsilon.DAT"));
    EXPECT_TRUE(fileExists(joinPath(eaw, "EPSILON.dat")));
    ASSERT_TRUE(writeFileAtomically(joinPath(eaw, "epsilon.dat"), "e"));
    ASSERT_TRUE(index->remove("gamma.BIN"));
    EXPECT_FALSE(fileExists(joinPath(eaw, "Gamma.bin")));
    EXPECT_EQ(allEntries(eaw), (Names{"Epsilon.DAT", "Planes.dat", "Saves"}));
    EXPECT_EQ(dir.read("EAW/Epsilon.DAT"), "e");
}

// A folder changed by someone else is listed again once its modification time has moved.
TEST(ListingScope, ListsAFolderAgainWhenItChangedOutside) {
    TestDir dir;
    dir.createFile("EAW/Planes.dat");
    const std::string eaw = dir.path("EAW");
    const ListingScope scope;
    moveFolderTime(eaw, 1000);
    EXPECT_FALSE(fileExists(joinPath(eaw, "other.TXT")));

    std::ofstream(fs::path(eaw) / "Other.txt") << "o";
    moveFolderTime(eaw, 2000);
    EXPECT_TRUE(fileExists(joinPath(eaw, "other.TXT")));
    EXPECT_EQ(listFiles(eaw, "*.txt"), (Names{"Other.txt"}));

    fs::remove(fs::path(eaw) / "Other.txt");
    moveFolderTime(eaw, 3000);
    EXPECT_FALSE(fileExists(joinPath(eaw, "other.TXT")));
    EXPECT_EQ(listFiles(eaw, "*.txt"), Names{});
}

// Outside a scope nothing is kept: every look reads the folder as it is.
// The start-up's pattern: the sweep of temporary files, then the skin grid's look-ups in each
// skin folder (its files, a missing contents.txt) list each folder once in all.
TEST(ListingScope, TheSweepAndTheLookUpsAfterItListEachFolderOnce) {
    TestDir dir;
    dir.createFile("ZEK/Skinfolder/Skin01/p0001.3dz", "");
    dir.createFile("ZEK/Skinfolder/Skin02/p0002.TPC", "");
    dir.createFile("ZEK/GAddon/file.dat", "");
    ListingScope scope;
    const detail::ListingRecorder recorder;
    const std::uint64_t before = detail::listingsMade();
    sweepTemporaryFiles(dir.path("ZEK"),
                        [](std::string_view name) { return name == "Skinfolder"; });
    for (const char* skin : {"Skin01", "Skin02"}) {
        const std::string folder = dir.path("ZEK/Skinfolder/") + skin;
        EXPECT_EQ(listFiles(folder, "p*.*").size(), 1u);
        EXPECT_FALSE(fileExists(joinPath(folder, "contents.txt")));
    }
    EXPECT_EQ(listFolders(dir.path("ZEK/Skinfolder")).size(), 2u);
    // ZEK, Skinfolder and the two skins; GAddon is not entered.
    EXPECT_EQ(detail::listingsMade() - before, 4u);
    EXPECT_EQ(recorder.listed().size(), 4u);
    EXPECT_EQ(recorder.listed().count(fs::canonical(dir.path("ZEK/Skinfolder/Skin02")).string()),
              1u);
    EXPECT_EQ(recorder.listedMoreThanOnce(), Names{});
}

// A folder is found in its listing whichever way its path is spelt, and listed once for all
// the spellings; a missing one lists nothing.
TEST(ListingScope, EverySpellingOfAFolderReachesItsOneListing) {
    TestDir dir;
    dir.createFile("ZEK/Skinfolder/A-05 Mustang/pP51d.3dz", "");
    dir.createFile("ZEK/Skinfolder/A-05 Mustang/contents.txt", "");
    const ListingScope scope;
    const detail::ListingRecorder recorder;
    for (const char* spelt : {"ZEK/Skinfolder/A-05 Mustang", "zek/SKINFOLDER/a-05 mustang",
                              "ZEK/Skinfolder/./A-05 Mustang", "ZEK/Skinfolder/A-05 Mustang/"}) {
        SCOPED_TRACE(spelt);
        EXPECT_EQ(listFiles(dir.path(spelt), "p*.3dz"), Names{"pP51d.3dz"});
        EXPECT_EQ(listFiles(dir.path(spelt), "*.*"), (Names{"contents.txt", "pP51d.3dz"}));
    }
    EXPECT_EQ(listFiles(dir.path("ZEK/Skinfolder/A-06 Missing"), "*.*"), Names{});
    EXPECT_EQ(recorder.listedMoreThanOnce(), Names{});
}

TEST(ListingScope, KeepsNothingOutsideAScope) {
    TestDir dir;
    dir.createFile("EAW/Planes.dat");
    const std::string eaw = dir.path("EAW");
    {
        const ListingScope scope;
        EXPECT_FALSE(fileExists(joinPath(eaw, "other.TXT")));
    }
    std::ofstream(fs::path(eaw) / "Other.txt") << "o";
    EXPECT_TRUE(fileExists(joinPath(eaw, "other.TXT")));
}

}  // namespace
}  // namespace zek::platform
