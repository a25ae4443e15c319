/*
 * Checks that file operations stay bounded and leave no debris: reads and copies refuse pipes,
 * devices and oversized files, a sweep deletes abandoned temporary files, and writes still work on
 * existing files in a locked folder. Each test builds its own small folder tree, and most check
 * both what the call returned and what is on disk afterwards. It relies on POSIX features such as
 * mkfifo and /dev/zero.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/files/file_ops.h"
#include "platform/files/folder_index.h"
#include "platform/files/temp_sweep.h"
#include "platform/files/text_file.h"
#include "support/test_dir.h"
#include "support/write_protected.h"

namespace zek::platform {
namespace {

namespace fs = std::filesystem;
using zek::test::TestDir;

::testing::AssertionResult refusedWith(const Status& status, const std::string& reason) {
    if (status) {
        return ::testing::AssertionFailure() << "succeeded";
    }
    if (status.error().describe().find(reason) == std::string::npos) {
        return ::testing::AssertionFailure() << status.error().describe();
    }
    return ::testing::AssertionSuccess();
}

// Drops the value and keeps only success or the error, so that refusedWith can take the result of
// any read.
template <typename T>
Status statusOf(const Result<T>& result) {
    return result ? Status() : Status(result.error());
}

// Policy under test: a pipe or a device in place of a game file is refused at once instead of
// blocking the program or reading without end; so is a file larger than its format allows.
TEST(ReadingOnlyOrdinaryFiles, aPipeOrADeviceIsRefusedWithoutWaiting) {
    TestDir dir;
    dir.createDir("EAW");
    // Opening a pipe for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(::mkfifo(dir.path("EAW/eaw.ini").c_str(), 0644), 0);
    // The device is reached through a link, so the check must look at what the link leads to.
    // /dev/zero never ends, so reading it to the end would never finish.
    fs::create_symlink("/dev/zero", dir.path("EAW/KC"));
    const auto started = std::chrono::steady_clock::now();
    for (const char* name : {"EAW/eaw.ini", "EAW/KC"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(refusedWith(statusOf(readFile(dir.path(name))), "not an ordinary file"));
        EXPECT_TRUE(refusedWith(statusOf(readLines(dir.path(name))), "not an ordinary file"));
        EXPECT_TRUE(
            refusedWith(statusOf(readFileRange(dir.path(name), 0, 1)), "not an ordinary file"));
        EXPECT_TRUE(refusedWith(copyFile(dir.path(name), dir.path("copy")), "not an ordinary"));
    }
    // A refused copy must not leave an empty or partial target behind.
    EXPECT_FALSE(dir.exists("copy"));
    // The index opens although the folder holds a pipe and a device; only copying from one of them
    // is refused.
    auto index = FolderIndex::open(dir.path("EAW"));
    ASSERT_TRUE(index);
    EXPECT_TRUE(
        refusedWith(index->copyIn(dir.path("EAW/eaw.ini"), "copied.ini"), "not an ordinary"));
    EXPECT_FALSE(dir.exists("EAW/copied.ini"));
    // Each refusal is immediate; a blocked open would never get here at all.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST(ReadingOnlyOrdinaryFiles, aFileLargerThanItsLimitIsRefusedAndOneAtTheLimitIsRead) {
    TestDir dir;
    // The limit is inclusive: 100 bytes are refused at a limit of 99 and read whole at 100.
    dir.createFile("Music.ini", std::string(100, 'x'));
    EXPECT_TRUE(refusedWith(statusOf(readFile(dir.path("Music.ini"), 99)),
                            "holds 100 bytes, more than the 99 bytes"));
    EXPECT_TRUE(refusedWith(statusOf(readLines(dir.path("Music.ini"), 99)), "more than"));
    EXPECT_EQ(readFile(dir.path("Music.ini"), 100).valueOr(""), std::string(100, 'x'));
}

TEST(ReadingOnlyOrdinaryFiles,
     aTextFileIsReadUpToAMegabyteAndAPathWithAnOverlongNameReachesNothing) {
    TestDir dir;
    dir.createFile("KC", std::string(kTextFileLimit, 'x'));
    EXPECT_TRUE(readLines(dir.path("KC")));
    dir.createFile("KC", std::string(kTextFileLimit + 1, 'x'));
    EXPECT_TRUE(refusedWith(statusOf(readLines(dir.path("KC"))), "more than the 1 MB"));
    // The same file one byte over is read here, since the 1 MB limit is the default of readLines
    // and not of readFile.
    EXPECT_TRUE(readFile(dir.path("KC")));

    // File names are usually limited to 255 bytes, so the system reports an error for 256 rather
    // than "not found". Both queries must answer false for it, also when the long name is a folder
    // in the middle of the path.
    const std::string overlong = dir.path(std::string(256, 'x'));
    EXPECT_FALSE(folderExists(overlong));
    EXPECT_FALSE(fileExists(overlong + "/KC"));
}

TEST(TemporaryFileSweep, removesOnlyTheAtomicWritersLeftoversInEveryFolderBelow) {
    TestDir dir;
    dir.createFile("EAW/.zek-0123456789ab.tmp", "torn");
    dir.createFile("EAW/Savedata/.zek-fedcba987654.tmp", "torn");
    // The GUP folder of Autoscripts and a skin folder lie two levels down.
    dir.createFile("EAW/Autoscripts/GUPS/.zek-aaaaaaaaaaaa.tmp", "torn");
    dir.createFile("EAW/Skinfolder/Spit/.zek-cccccccccccc.tmp", "torn");
    // The names from here on each miss the pattern in one way. A leftover is ".zek-", twelve
    // lower-case hexadecimal digits and ".tmp", and nothing looser may be deleted.
    dir.createFile("EAW/.zek-0123456789AB.tmp", "kept: upper case");
    dir.createFile("EAW/.zek-0123.tmp", "kept: short");
    dir.createFile("EAW/zek-0123456789ab.tmp", "kept: not hidden");
    dir.createFile("EAW/.zek-swap", "kept: a journal");
    dir.createFile("EAW/.zek-dddddddddddd.kept", "kept: a replaced file a load keeps");
    // The name fits, but this is a folder, and only files are removed.
    dir.createDir("EAW/.zek-bbbbbbbbbbbb.tmp");
    EXPECT_EQ(sweepTemporaryFiles(dir.path("EAW")), 4);
    for (const char* gone : {"EAW/.zek-0123456789ab.tmp", "EAW/Savedata/.zek-fedcba987654.tmp",
                             "EAW/Autoscripts/GUPS/.zek-aaaaaaaaaaaa.tmp",
                             "EAW/Skinfolder/Spit/.zek-cccccccccccc.tmp"}) {
        EXPECT_FALSE(dir.exists(gone)) << gone;
    }
    for (const char* kept :
         {"EAW/.zek-0123456789AB.tmp", "EAW/.zek-0123.tmp", "EAW/zek-0123456789ab.tmp",
          "EAW/.zek-swap", "EAW/.zek-dddddddddddd.kept", "EAW/.zek-bbbbbbbbbbbb.tmp"}) {
        EXPECT_TRUE(dir.exists(kept)) << kept;
    }
    // A folder that does not exist counts as nothing to sweep, not as an error.
    EXPECT_EQ(sweepTemporaryFiles(dir.path("missing")), 0);
}

// The ZEK folder is swept for itself and the subfolders it is told to enter, each of those to
// the bottom; a ZEK folder inside the game folder is left out of the game folder's sweep.
TEST(TemporaryFileSweep, entersOnlyTheSubfoldersItIsToldOf) {
    TestDir dir;
    dir.createFile("EAW/ZEK/.zek-000000000001.tmp", "torn");
    dir.createFile("EAW/ZEK/Skinfolder/Spit/Sub/.zek-000000000002.tmp", "torn");
    dir.createFile("EAW/ZEK/GAddon/Sub/.zek-000000000003.tmp", "left: not entered");
    dir.createFile("EAW/Addon/a/b/c/d/e/.zek-000000000004.tmp", "torn");
    // The second argument is the folder to leave out, matched here despite its trailing slash. Of
    // the four leftovers only the one deep under Addon is removed, so the result is 1.
    EXPECT_EQ(sweepTemporaryFiles(dir.path("EAW"), dir.path("EAW/ZEK/")), 1);
    EXPECT_FALSE(dir.exists("EAW/Addon/a/b/c/d/e/.zek-000000000004.tmp"));
    EXPECT_TRUE(dir.exists("EAW/ZEK/.zek-000000000001.tmp"));

    // The filter applies only to the first level. Spit and Sub would fail this test by name, yet
    // the sweep goes through them once Skinfolder has been entered.
    const auto enter = [](std::string_view name) { return name == "Skinfolder"; };
    EXPECT_EQ(sweepTemporaryFiles(dir.path("EAW/ZEK"), enter), 2);
    EXPECT_FALSE(dir.exists("EAW/ZEK/.zek-000000000001.tmp"));
    EXPECT_FALSE(dir.exists("EAW/ZEK/Skinfolder/Spit/Sub/.zek-000000000002.tmp"));
    EXPECT_TRUE(dir.exists("EAW/ZEK/GAddon/Sub/.zek-000000000003.tmp"));
}

TEST(WritingInAWriteProtectedFolder, aWritableFileIsRewrittenInPlace) {
    TestDir dir;
    dir.createFile("EAW/eaw.ini", "[GRAPHICS]\r\nWidth=640\r\nHeight=480\r\n");
    dir.createFile("ZEK/eaw.ini", "[GRAPHICS]\r\n");
    // The lock comes after the files are created, because nothing new can be made in the folder
    // once it holds.
    test::WriteProtected lock(dir.path("EAW"));
    if (!lock.locked()) {
        GTEST_SKIP() << "the folder cannot be write-protected here";
    }
    // A new file needs an entry in the locked folder, so this write must fail. The later writes
    // succeed because their target already exists and can be changed without touching the folder.
    ASSERT_FALSE(writeFileAtomically(dir.path("EAW/new.txt"), "x"));
    ASSERT_TRUE(writeLines(dir.path("EAW/eaw.ini"), {"[GRAPHICS]", "Width=800"}));
    // The new text is shorter than the old, so a rewrite in place must also cut the file;
    // otherwise the end of the old Height line would remain.
    EXPECT_EQ(dir.read("EAW/eaw.ini"), "[GRAPHICS]\r\nWidth=800\r\n");
    ASSERT_TRUE(copyFile(dir.path("ZEK/eaw.ini"), dir.path("EAW/eaw.ini")));
    EXPECT_EQ(dir.read("EAW/eaw.ini"), "[GRAPHICS]\r\n");
    EXPECT_FALSE(dir.exists("EAW/new.txt"));
}

}  // namespace
}  // namespace zek::platform
