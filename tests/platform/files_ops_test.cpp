/*
 * Exercises the helpers that read, patch, write, copy, move, rename and delete files, on real
 * folders built afresh by each test. Paths are often given in another letter case than on disk,
 * because the helpers must find the existing entry and not create a second one beside it. After an
 * operation the tests look at the content and often at the complete folder listing, which also
 * exposes leftover temporary files. Refusals are checked twice over: the error sentence must name
 * path and cause, and the files must be as they were.
 */
#include "platform/files/file_ops.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/listing.h"
#include "support/test_dir.h"

namespace zek::platform {
namespace {

namespace fs = std::filesystem;
using zek::test::allEntries;
using zek::test::TestDir;
using Names = std::vector<std::string>;

// Takes the write bit from owner, group and others through the standard library, so the tests that
// need a read-only file do not depend on the platform function of the same name. Inside this
// unnamed namespace the plain name means this helper.
void makeReadOnly(const std::string& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

::testing::AssertionResult failsMentioning(const Status& status, const std::string& path,
                                           const std::string& reason) {
    // A success has no error to describe, so it is answered before error() is called.
    if (status.ok()) {
        return ::testing::AssertionFailure() << "succeeded";
    }
    // The sentence the player reads names the path and the cause, each once.
    const std::string sentence = status.error().describe();
    const std::size_t at = sentence.find(path);
    // The order matters: when the path is absent, the first condition ends the test before at +
    // path.size() is computed from npos. The second search for the path starts behind the first
    // hit, so any hit is a repetition. "Could not" is searched from index 1, which allows it as
    // the opening words but not again from a nested message.
    if (at == std::string::npos || sentence.find(reason) == std::string::npos ||
        sentence.find(path, at + path.size()) != std::string::npos ||
        sentence.find("Could not", 1) != std::string::npos) {
        return ::testing::AssertionFailure() << "sentence: " << sentence;
    }
    return ::testing::AssertionSuccess();
}

// Existence and listing differ on purpose in one point: a dot file is left out of listings but
// does exist here. An empty path is neither a file nor a folder.
TEST(FileExistence, SeesHiddenFilesAndTellsFilesFromFolders) {
    TestDir dir;
    dir.createFile("ZEK/.hidden", "x");
    dir.createFile("ZEK/Skins.ini", "x");
    dir.createDir("ZEK/Skinfolder");
    EXPECT_TRUE(fileExists(dir.path("ZEK/.hidden")));
    EXPECT_TRUE(fileExists(dir.path() + "\\zek\\SKINS.INI"));
    EXPECT_FALSE(fileExists(dir.path("ZEK/Skinfolder")));
    EXPECT_FALSE(fileExists(dir.path("ZEK/missing")));
    EXPECT_FALSE(fileExists(""));
    EXPECT_TRUE(folderExists(dir.path() + "/zek/skinFOLDER"));
    EXPECT_FALSE(folderExists(dir.path("ZEK/Skins.ini")));
    EXPECT_FALSE(folderExists(dir.path("ZEK/missing")));
    EXPECT_FALSE(folderExists(""));
}

TEST(FileStamps, ChangeWithTheSizeOrTheModificationTimeOnly) {
    TestDir dir;
    dir.createFile("EAW/pnames.str", "abc");
    dir.createDir("EAW/Music");
    const std::string path = dir.path("EAW/pnames.str");
    // The stamp is taken through another spelling and with backslashes, yet must equal the one
    // taken below through the exact path.
    const std::optional<FileStamp> first = fileStamp(dir.path() + "\\eaw\\PNAMES.STR");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size, 3u);
    EXPECT_EQ(fileStamp(path), first);
    EXPECT_FALSE(fileStamp(dir.path("EAW/Music")).has_value());
    EXPECT_FALSE(fileStamp(dir.path("EAW/missing")).has_value());
    EXPECT_FALSE(fileStamp("").has_value());

    // The same size written again later is another version; so is another size at the same time.
    const fs::file_time_type written = fs::last_write_time(path);
    { std::ofstream(path, std::ios::binary) << "xyz"; }
    // The time is set by hand because two quick writes could get the same clock value. The stream
    // above is already closed by then; a later flush would move the time again.
    fs::last_write_time(path, written + std::chrono::seconds(2));
    const std::optional<FileStamp> rewritten = fileStamp(path);
    ASSERT_TRUE(rewritten.has_value());
    EXPECT_NE(rewritten, first);
    { std::ofstream(path, std::ios::binary) << "abcd"; }
    // With the old time restored, only the size differs: 4 bytes against 3.
    fs::last_write_time(path, written);
    EXPECT_NE(fileStamp(path), first);
    { std::ofstream(path, std::ios::binary) << "abc"; }
    // Size and time are both back at their first values, so the stamps are equal although the file
    // has been rewritten three times. A stamp therefore says nothing about writes that restore
    // both.
    fs::last_write_time(path, written);
    EXPECT_EQ(fileStamp(path), first);
}

TEST(FileReading, ReadsWholeFilesAndExactRanges) {
    TestDir dir;
    // The length 9 is given because the text begins with a zero byte, at which a plain C string
    // would end. The bytes also include a line ending that must come back untranslated.
    const std::string bytes("\x00\x01\xFF\r\nrest", 9);
    dir.createFile("EAW/flt.cdf", bytes);
    Result<std::string> whole = readFile(dir.path("eaw/FLT.CDF"));
    ASSERT_TRUE(whole.ok()) << whole.error().message;
    EXPECT_EQ(*whole, bytes);

    // Offset 2 and length 3 cover bytes 2, 3 and 4: FF, carriage return and line feed.
    Result<std::string> range = readFileRange(dir.path("EAW/flt.cdf"), 2, 3);
    ASSERT_TRUE(range.ok());
    EXPECT_EQ(*range, "\xFF\r\n");
    EXPECT_EQ(readFileRange(dir.path("EAW/flt.cdf"), 5, 4).valueOr("?"), "rest");
    // An empty range right at the end is valid. The fallback "?" keeps a failure apart from a
    // successful empty read.
    EXPECT_EQ(readFileRange(dir.path("EAW/flt.cdf"), 9, 0).valueOr("?"), "");
}

TEST(FileReading, RefusesMissingFilesFoldersAndRangesPastTheEnd) {
    TestDir dir;
    dir.createFile("EAW/V1V1.FLT", "12345");
    dir.createDir("EAW/Music");
    const std::string missing = dir.path("EAW/none.dat");
    EXPECT_FALSE(readFile(missing).ok());
    EXPECT_NE(readFile(missing).error().describe().find(missing), std::string::npos);
    EXPECT_FALSE(readFile(dir.path("EAW/Music")).ok());
    // The file has 5 bytes. Offset 3 plus length 3 ends at 6, one too far; the next call starts at
    // 6, so it fails even with length 0.
    EXPECT_FALSE(readFileRange(dir.path("EAW/V1V1.FLT"), 3, 3).ok());
    EXPECT_FALSE(readFileRange(dir.path("EAW/V1V1.FLT"), 6, 0).ok());
    // In 64-bit arithmetic this offset plus 2 wraps round to 1, which would look like a valid end.
    // The check must not rely on that sum.
    EXPECT_FALSE(readFileRange(dir.path("EAW/V1V1.FLT"), ~0ULL, 2).ok());
}

// A patch overwrites only its own bytes: "ab" at 2 changes 2 and 3, and "YZ" at 8 ends exactly at
// the length of 10. An empty patch at offset 10 is still inside the limit.
TEST(FilePatching, WritesInPlaceWithoutShorteningTheFile) {
    TestDir dir;
    dir.createFile("EAW/eaw.exe", "0123456789");
    ASSERT_TRUE(patchFile(dir.path("EAW/EAW.EXE"), 2, "ab").ok());
    ASSERT_TRUE(patchFile(dir.path("EAW/eaw.exe"), 8, "YZ").ok());  // up to the last byte
    ASSERT_TRUE(patchFile(dir.path("EAW/eaw.exe"), 10, "").ok());
    EXPECT_EQ(dir.read("EAW/eaw.exe"), "01ab4567YZ");
    EXPECT_EQ(allEntries(dir.path("EAW")), Names{"eaw.exe"});
}

TEST(FilePatching, RefusesPatchesPastTheEndAndMissingFiles) {
    TestDir dir;
    dir.createFile("EAW/eaw.exe", "0123456789");
    // Offset 9 plus 2 bytes ends at 11 in a file of 10. Refusal is complete: byte 9, which would
    // have fitted, is not written either.
    EXPECT_TRUE(failsMentioning(patchFile(dir.path("EAW/eaw.exe"), 9, "ab"),
                                dir.path("EAW/eaw.exe"), "past the end"));
    EXPECT_FALSE(patchFile(dir.path("EAW/eaw.exe"), 11, "").ok());
    // The largest offset plus one byte wraps round to 0, so a bare comparison of the sum with the
    // size would let it through.
    EXPECT_FALSE(patchFile(dir.path("EAW/eaw.exe"), ~0ULL, "a").ok());
    EXPECT_EQ(dir.read("EAW/eaw.exe"), "0123456789");

    // Without Growth::Allow a missing file is an error and is not created.
    EXPECT_TRUE(failsMentioning(patchFile(dir.path("EAW/loadout.dat"), 0, "a"),
                                dir.path("EAW/loadout.dat"), "does not exist"));
    EXPECT_FALSE(dir.exists("EAW/loadout.dat"));
}

TEST(FilePatching, GrowthAllowedCreatesAndExtendsWithZeroBytes) {
    TestDir dir;
    dir.createDir("EAW");
    // Nothing exists yet, so offsets 0 to 2 become zero bytes and "AB" follows, 5 bytes in all.
    // The next patch at 7 fills 5 and 6 with zeros and makes the length 8.
    ASSERT_TRUE(patchFile(dir.path("EAW/planes.dat"), 3, "AB", Growth::Allow).ok());
    EXPECT_EQ(dir.read("EAW/planes.dat"), std::string("\0\0\0AB", 5));
    ASSERT_TRUE(patchFile(dir.path("EAW/PLANES.DAT"), 7, "C", Growth::Allow).ok());
    EXPECT_EQ(dir.read("EAW/planes.dat"), std::string("\0\0\0AB\0\0C", 8));
    // Permission to grow does not mean truncation: a one-byte patch at the start keeps the other
    // seven.
    ASSERT_TRUE(patchFile(dir.path("EAW/planes.dat"), 0, "x", Growth::Allow).ok());
    EXPECT_EQ(dir.read("EAW/planes.dat"), std::string("x\0\0AB\0\0C", 8));
    EXPECT_EQ(allEntries(dir.path("EAW")), Names{"planes.dat"});
    // Growth creates the file but not its folder.
    EXPECT_FALSE(patchFile(dir.path("nowhere/planes.dat"), 0, "x", Growth::Allow).ok());
}

TEST(FilePatching, ReadOnlyFilesAreRefusedUntilMadeWritable) {
    TestDir dir;
    dir.createFile("EAW/eaw.ini", "abc");
    makeReadOnly(dir.path("EAW/eaw.ini"));
    EXPECT_TRUE(failsMentioning(patchFile(dir.path("EAW/eaw.ini"), 0, "x"), dir.path("EAW/eaw.ini"),
                                "read-only"));
    EXPECT_EQ(dir.read("EAW/eaw.ini"), "abc");
    // The other spelling must reach the same file; only then does the patch that was refused above
    // succeed.
    ASSERT_TRUE(clearAttributes(dir.path("EAW/EAW.INI")).ok());
    ASSERT_TRUE(patchFile(dir.path("EAW/eaw.ini"), 0, "x").ok());
    EXPECT_EQ(dir.read("EAW/eaw.ini"), "xbc");
}

TEST(AtomicWrite, ReplacesTheFileInTheSpellingFoundOnDisk) {
    TestDir dir;
    dir.createFile("ZEK/FoldersLoaded.txt", "old content that is longer");
    // The content arrives by way of a temporary file, so the old file's permissions have to be
    // carried over. The unusual mode 0640 shows whether that happened.
    fs::permissions(dir.path("ZEK/FoldersLoaded.txt"), fs::perms(0640));
    ASSERT_TRUE(writeFileAtomically(dir.path("zek/FOLDERSLOADED.TXT"), "new").ok());
    EXPECT_EQ(allEntries(dir.path("ZEK")), Names{"FoldersLoaded.txt"});
    EXPECT_EQ(dir.read("ZEK/FoldersLoaded.txt"), "new");
    EXPECT_EQ(fs::status(dir.path("ZEK/FoldersLoaded.txt")).permissions(), fs::perms(0640));
}

// Existing parts of the path keep their spelling on disk, while the new last part takes the
// caller's: "eaw" resolves to EAW, and LastZEKDir is created as written.
TEST(AtomicWrite, CreatesANewFileWithTheCallersSpelling) {
    TestDir dir;
    dir.createDir("EAW");
    ASSERT_TRUE(writeFileAtomically(dir.path("eaw/LastZEKDir"), "None\r\n").ok());
    EXPECT_EQ(allEntries(dir.path("EAW")), Names{"LastZEKDir"});
    EXPECT_EQ(dir.read("EAW/LastZEKDir"), "None\r\n");
    // Empty content still produces a file, not a skipped write.
    ASSERT_TRUE(writeFileAtomically(dir.path("EAW/empty"), "").ok());
    EXPECT_TRUE(dir.exists("EAW/empty"));
}

TEST(AtomicWrite, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    TestDir dir;
    dir.createFile("ZEK/FoldersLoaded.txt", "F-Set\r\n");
    // Files this process writes may not grow past 4 KiB: the write of the temporary file
    // fails half-way, as on a full disk.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default this signal ends the process when the size limit is crossed. Ignored, it lets the
    // write return an error that the helper can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    // Only the soft limit is lowered. The hard limit stays, so an unprivileged process can raise
    // the soft one again afterwards.
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const Status status =
        writeFileAtomically(dir.path("ZEK/FoldersLoaded.txt"), std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Limit and handler belong to the whole process, so both are restored before the checks and
    // the tests that follow.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(failsMentioning(status, dir.path("ZEK/FoldersLoaded.txt"), "too large"));
    EXPECT_EQ(dir.read("ZEK/FoldersLoaded.txt"), "F-Set\r\n");
    EXPECT_EQ(allEntries(dir.path("ZEK")), Names{"FoldersLoaded.txt"});
}

TEST(AtomicWrite, RefusesTargetsThatCannotBeFiles) {
    TestDir dir;
    dir.createFile("ZEK/zek.ini", "Skins:S\r\n");
    dir.createDir("ZEK/Skinfolder");
    dir.createFile("ZEK/locked.txt", "keep");
    makeReadOnly(dir.path("ZEK/locked.txt"));

    // The four refusals have different causes: the parent is a file, the parent is missing, the
    // target is a folder, the target is read-only. Each sentence quotes the path as the caller
    // spelt it, even where the entry on disk is spelt differently.
    EXPECT_TRUE(failsMentioning(writeFileAtomically(dir.path("ZEK/zek.ini/child.txt"), "x"),
                                dir.path("ZEK/zek.ini/child.txt"), "not a folder"));
    EXPECT_TRUE(failsMentioning(writeFileAtomically(dir.path("ZEK/none/child.txt"), "x"),
                                dir.path("ZEK/none/child.txt"), "folder does not exist"));
    EXPECT_TRUE(failsMentioning(writeFileAtomically(dir.path("ZEK/skinfolder"), "x"),
                                dir.path("ZEK/skinfolder"), "is a folder"));
    EXPECT_TRUE(failsMentioning(writeFileAtomically(dir.path("ZEK/LOCKED.TXT"), "x"),
                                dir.path("ZEK/LOCKED.TXT"), "read-only"));
    EXPECT_EQ(dir.read("ZEK/zek.ini"), "Skins:S\r\n");
    EXPECT_EQ(dir.read("ZEK/locked.txt"), "keep");
    // Here capitals come before small letters, unlike the case-blind order of listFiles. Expected
    // lists for allEntries must be written in this order.
    EXPECT_EQ(allEntries(dir.path("ZEK")), (Names{"Skinfolder", "locked.txt", "zek.ini"}));
}

// Renaming a temporary file onto the link's own path would replace the link with a plain file and
// leave the store out of date. The write has to go to the file the link points to.
TEST(AtomicWrite, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TestDir dir;
    dir.createFile("store/eaw.ini", "old");
    dir.createDir("EAW");
    fs::create_symlink(dir.path("store/eaw.ini"), dir.path("EAW/eaw.ini"));
    ASSERT_TRUE(writeFileAtomically(dir.path("EAW/EAW.INI"), "new").ok());
    EXPECT_TRUE(fs::is_symlink(dir.path("EAW/eaw.ini")));
    EXPECT_EQ(dir.read("store/eaw.ini"), "new");
}

// On a file system that tells letter case apart, PLANES.DAT could be created beside planes.dat.
// The copy must resolve both paths first, then replace the content under the old name.
TEST(FileCopy, ReplacesAnExistingFileInAnySpellingAndNeverAddsASecond) {
    TestDir dir;
    dir.createFile("ZEK/F-Set/PLANES.DAT", "new planes");
    dir.createFile("EAW/planes.dat", "old planes");
    ASSERT_TRUE(copyFile(dir.path("ZEK/f-set/planes.dat"), dir.path("EAW/PLANES.DAT")).ok());
    EXPECT_EQ(allEntries(dir.path("EAW")), Names{"planes.dat"});
    EXPECT_EQ(dir.read("EAW/planes.dat"), "new planes");
    EXPECT_EQ(dir.read("ZEK/F-Set/PLANES.DAT"), "new planes");
}

TEST(FileCopy, ANewCopyTakesTheCallersSpellingAndTheModificationTime) {
    TestDir dir;
    dir.createFile("ZEK/Set/Skin.TPC", std::string(200000, '\x7F'));
    // The time lies 400 days back, so a copy stamped with the current time cannot pass by chance.
    const auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    fs::last_write_time(dir.path("ZEK/Set/Skin.TPC"), stamp);
    dir.createDir("EAW");
    ASSERT_TRUE(copyFile(dir.path("ZEK/Set/Skin.TPC"), dir.path("eaw/skin.tpc")).ok());
    EXPECT_EQ(allEntries(dir.path("EAW")), Names{"skin.tpc"});
    EXPECT_EQ(dir.read("EAW/skin.tpc"), std::string(200000, '\x7F'));
    EXPECT_EQ(fs::last_write_time(dir.path("EAW/skin.tpc")), stamp);
}

// Opening the target for writing before reading the source would empty the file when both are the
// same. The first call hides this behind a different spelling, the second uses identical paths.
TEST(FileCopy, CopyingAFileOntoItselfKeepsIt) {
    TestDir dir;
    dir.createFile("EAW/eaw.exe", "game");
    ASSERT_TRUE(copyFile(dir.path("EAW/eaw.exe"), dir.path("EAW/EAW.EXE")).ok());
    ASSERT_TRUE(copyFile(dir.path("EAW/eaw.exe"), dir.path("EAW/eaw.exe")).ok());
    EXPECT_EQ(dir.read("EAW/eaw.exe"), "game");
    EXPECT_EQ(allEntries(dir.path("EAW")), Names{"eaw.exe"});
}

TEST(FileCopy, RefusesMissingSourcesFoldersAndReadOnlyTargets) {
    TestDir dir;
    dir.createDir("ZEK/Set");
    dir.createFile("ZEK/a.dat", "a");
    dir.createFile("EAW/a.dat", "old");
    makeReadOnly(dir.path("EAW/a.dat"));
    // The path in the sentence is the one that caused the failure: the source when it is missing,
    // the target when it is read-only.
    EXPECT_TRUE(failsMentioning(copyFile(dir.path("ZEK/none.dat"), dir.path("EAW/none.dat")),
                                dir.path("ZEK/none.dat"), "does not exist"));
    EXPECT_FALSE(copyFile(dir.path("ZEK/Set"), dir.path("EAW/Set")).ok());
    EXPECT_TRUE(failsMentioning(copyFile(dir.path("ZEK/a.dat"), dir.path("EAW/A.DAT")),
                                dir.path("EAW/A.DAT"), "read-only"));
    EXPECT_EQ(dir.read("EAW/a.dat"), "old");
    // The refused copies leave neither a new entry nor a partial one in the target folder.
    EXPECT_EQ(allEntries(dir.path("EAW")), Names{"a.dat"});
}

// On POSIX systems the folder's permissions decide about removing a file, not the file's own.
// Refusing a read-only file is therefore a rule of deleteFile itself, lifted by clearAttributes.
TEST(FileDeletion, DeletesInAnySpellingAndRefusesWhatIsNoFile) {
    TestDir dir;
    dir.createFile("EAW/Skin.TPC", "x");
    dir.createDir("EAW/Music");
    dir.createFile("EAW/locked.dat", "x");
    makeReadOnly(dir.path("EAW/locked.dat"));

    ASSERT_TRUE(deleteFile(dir.path("eaw/SKIN.tpc")).ok());
    EXPECT_FALSE(dir.exists("EAW/Skin.TPC"));
    EXPECT_TRUE(failsMentioning(deleteFile(dir.path("EAW/Skin.TPC")), dir.path("EAW/Skin.TPC"),
                                "does not exist"));
    EXPECT_TRUE(
        failsMentioning(deleteFile(dir.path("EAW/Music")), dir.path("EAW/Music"), "is a folder"));
    EXPECT_TRUE(failsMentioning(deleteFile(dir.path("EAW/locked.dat")), dir.path("EAW/locked.dat"),
                                "read-only"));
    EXPECT_TRUE(dir.exists("EAW/Music"));
    EXPECT_TRUE(dir.exists("EAW/locked.dat"));
    ASSERT_TRUE(clearAttributes(dir.path("EAW/locked.dat")).ok());
    EXPECT_TRUE(deleteFile(dir.path("EAW/locked.dat")).ok());
}

// The source is gone afterwards, and its content sits under the name the target folder already
// had, CAREER.SVE, not under the requested Career.sve.
TEST(FileMove, MovesIntoAnotherFolderReplacingAnyExistingSpelling) {
    TestDir dir;
    dir.createFile("EAW/Savedata/Career.sve", "career");
    dir.createFile("ZEK/C-Camp/CAREER.SVE", "older");
    ASSERT_TRUE(
        moveFile(dir.path("EAW/Savedata/career.sve"), dir.path("zek/c-camp/Career.sve")).ok());
    EXPECT_FALSE(dir.exists("EAW/Savedata/Career.sve"));
    EXPECT_EQ(allEntries(dir.path("ZEK/C-Camp")), Names{"CAREER.SVE"});
    EXPECT_EQ(dir.read("ZEK/C-Camp/CAREER.SVE"), "career");
}

// Here the requested name also finds an existing entry, but it is the source itself. Keeping the
// spelling on disk, as for a different file, would turn the move into nothing.
TEST(FileMove, ChangesOnlyTheLetterCaseOfTheSameFile) {
    TestDir dir;
    dir.createFile("EAW/pnames.str", "names");
    ASSERT_TRUE(moveFile(dir.path("EAW/pnames.str"), dir.path("EAW/Pnames.str")).ok());
    EXPECT_EQ(allEntries(dir.path("EAW")), Names{"Pnames.str"});
    EXPECT_EQ(dir.read("EAW/Pnames.str"), "names");
}

TEST(FileMove, RefusesMissingSourcesFoldersAndMissingTargetFolders) {
    TestDir dir;
    dir.createFile("EAW/a.dat", "a");
    dir.createDir("EAW/Music");
    dir.createDir("EAW/Target");
    EXPECT_FALSE(moveFile(dir.path("EAW/none.dat"), dir.path("EAW/b.dat")).ok());
    EXPECT_FALSE(moveFile(dir.path("EAW/Music"), dir.path("EAW/Music2")).ok());
    // The lower-case name finds the folder Target, so the file is neither moved into it nor put
    // beside it.
    EXPECT_FALSE(moveFile(dir.path("EAW/a.dat"), dir.path("EAW/target")).ok());
    EXPECT_TRUE(failsMentioning(moveFile(dir.path("EAW/a.dat"), dir.path("EAW/none/a.dat")),
                                dir.path("EAW/a.dat"), "folder does not exist"));
    EXPECT_EQ(dir.read("EAW/a.dat"), "a");
}

// A plain rename cannot cross file systems, so this needs a second one to reach the
// copy-and-delete route. Where none is available the test is skipped.
TEST(FileMove, AcrossDisksTheFileIsCopiedAndTheOriginalDeleted) {
    TestDir dir;
    const fs::path otherDisk =
        fs::path("/dev/shm") / ("zek-move-" + fs::path(dir.path()).filename().string());
    std::error_code ec;
    // create_directory also returns false, without an error, when the folder is already there. In
    // that case the test skips and leaves the folder alone.
    if (!fs::create_directory(otherDisk, ec) ||
        fs::status(otherDisk).type() != fs::file_type::directory) {
        GTEST_SKIP() << "no second file system at /dev/shm";
    }
    struct stat here {};
    struct stat there {};
    ::stat(dir.path().c_str(), &here);
    ::stat(otherDisk.c_str(), &there);
    // Equal device numbers mean both folders share a file system, where a rename would succeed and
    // the copy would go untested.
    if (here.st_dev == there.st_dev) {
        fs::remove_all(otherDisk, ec);
        GTEST_SKIP() << "/dev/shm is on the same file system";
    }
    dir.createFile("EAW/Savedata/career.sve", "career");
    std::ofstream(otherDisk / "CAREER.SVE") << "older";
    // The result is only stored here. A failing ASSERT leaves the function at once, and this
    // second folder is outside the TestDir, so names and content are collected and the folder
    // removed before anything is asserted.
    const Status status =
        moveFile(dir.path("EAW/Savedata/career.sve"), (otherDisk / "Career.sve").string());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(otherDisk)) {
        names.push_back(entry.path().filename().string());
    }
    std::ifstream moved(otherDisk / "CAREER.SVE");
    const std::string content((std::istreambuf_iterator<char>(moved)),
                              std::istreambuf_iterator<char>());
    fs::remove_all(otherDisk, ec);

    ASSERT_TRUE(status.ok()) << status.error().message;
    EXPECT_EQ(names, Names{"CAREER.SVE"});
    EXPECT_EQ(content, "career");
    EXPECT_FALSE(dir.exists("EAW/Savedata/career.sve"));
}

// Unlike moveFile, renamePath accepts folders and does not replace an existing entry, whatever its
// spelling.
TEST(PathRename, RenamesFoldersAndRefusesToReplaceAnything) {
    TestDir dir;
    dir.createFile("ZEK/Skinfolder/p38h/skin.tpc", "s");
    dir.createDir("ZEK/Desert");
    ASSERT_TRUE(renamePath(dir.path("ZEK/skinfolder"), dir.path("ZEK/Summer")).ok());
    EXPECT_EQ(dir.read("ZEK/Summer/p38h/skin.tpc"), "s");
    EXPECT_FALSE(dir.exists("ZEK/Skinfolder"));

    EXPECT_TRUE(failsMentioning(renamePath(dir.path("ZEK/Summer"), dir.path("ZEK/DESERT")),
                                dir.path("ZEK/DESERT"), "already exists"));
    EXPECT_TRUE(dir.exists("ZEK/Summer/p38h/skin.tpc"));
    // A folder cannot be moved inside itself, a missing source cannot be renamed, and ".." is no
    // name for a new entry. Each attempt must fail.
    EXPECT_FALSE(renamePath(dir.path("ZEK/Summer"), dir.path("ZEK/Summer/inner")).ok());
    EXPECT_FALSE(renamePath(dir.path("ZEK/none"), dir.path("ZEK/other")).ok());
    EXPECT_FALSE(renamePath(dir.path("ZEK/Summer"), dir.path("ZEK/..")).ok());
}

TEST(PathRename, ALetterCaseChangeOfTheSameEntryIsAllowed) {
    TestDir dir;
    dir.createFile("EAW/music/track.wav", "t");
    ASSERT_TRUE(renamePath(dir.path("EAW/music"), dir.path("EAW/Music")).ok());
    EXPECT_EQ(allEntries(dir.path("EAW")), Names{"Music"});
    // Renaming to the identical name counts as success, not as a clash with an existing entry.
    EXPECT_TRUE(renamePath(dir.path("EAW/Music"), dir.path("EAW/Music")).ok());
    EXPECT_EQ(dir.read("EAW/Music/track.wav"), "t");
}

// B.TXT finds b.txt, which is not the source, so this is a collision and not a change of case.
// Without the refusal, a case-sensitive disk would end up with two names that differ only in case.
TEST(PathRename, RefusesAFileOfAnotherSpellingThatIsAnotherEntry) {
    TestDir dir;
    dir.createFile("EAW/a.txt", "lower");
    dir.createFile("EAW/b.txt", "other");
    EXPECT_FALSE(renamePath(dir.path("EAW/a.txt"), dir.path("EAW/B.TXT")).ok());
    EXPECT_EQ(dir.read("EAW/a.txt"), "lower");
    EXPECT_EQ(dir.read("EAW/b.txt"), "other");
}

TEST(FolderCreation, CreatesParentsAndReusesExistingSpellings) {
    TestDir dir;
    dir.createDir("EAW");
    // One call reuses EAW for "eaw" and creates both missing levels below it. Asking again for an
    // existing folder in another spelling succeeds and adds nothing.
    ASSERT_TRUE(createFolder(dir.path("eaw/Savedata/Sub")).ok());
    EXPECT_TRUE(fs::is_directory(dir.path("EAW/Savedata/Sub")));
    EXPECT_EQ(allEntries(dir.path()), Names{"EAW"});
    EXPECT_TRUE(createFolder(dir.path("EAW/SAVEDATA")).ok());
    EXPECT_EQ(allEntries(dir.path("EAW")), Names{"Savedata"});

    dir.createFile("EAW/Music", "a file");
    // A file blocks the path both as its last part and as a parent. An empty path is refused too.
    EXPECT_TRUE(failsMentioning(createFolder(dir.path("EAW/music")), dir.path("EAW/music"),
                                "file of that name"));
    EXPECT_FALSE(createFolder(dir.path("EAW/Music/inner")).ok());
    EXPECT_FALSE(createFolder("").ok());
}

TEST(Attributes, ClearingMakesAReadOnlyFileWritable) {
    TestDir dir;
    dir.createFile("EAW/eaw.ini", "x");
    makeReadOnly(dir.path("EAW/eaw.ini"));
    EXPECT_FALSE(writeFileAtomically(dir.path("EAW/eaw.ini"), "y").ok());
    ASSERT_TRUE(clearAttributes(dir.path("eaw/EAW.INI")).ok());
    // Only the owner's write bit is required; the test leaves open what happens to the bits of
    // group and others.
    EXPECT_TRUE((fs::status(dir.path("EAW/eaw.ini")).permissions() & fs::perms::owner_write) !=
                fs::perms::none);
    ASSERT_TRUE(writeFileAtomically(dir.path("EAW/eaw.ini"), "y").ok());
    EXPECT_EQ(dir.read("EAW/eaw.ini"), "y");
    EXPECT_FALSE(clearAttributes(dir.path("EAW/none")).ok());
}

TEST(Attributes, AFileMadeReadOnlyRefusesWritesAndDeletion) {
    TestDir dir;
    dir.createFile("EAW/eaw.ini", "x");
    // The qualified name selects the function under test; unqualified, it would call the local
    // helper. Its Status result shows failure for a missing file further down.
    ASSERT_TRUE(platform::makeReadOnly(dir.path("eaw/EAW.INI")).ok());
    // The mask keeps just the three write bits, so the comparison holds whatever the read bits
    // are.
    EXPECT_EQ(fs::status(dir.path("EAW/eaw.ini")).permissions() &
                  (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write),
              fs::perms::none);
    EXPECT_FALSE(writeFileAtomically(dir.path("EAW/eaw.ini"), "y").ok());
    EXPECT_FALSE(deleteFile(dir.path("EAW/eaw.ini")).ok());
    EXPECT_EQ(dir.read("EAW/eaw.ini"), "x");
    EXPECT_FALSE(platform::makeReadOnly(dir.path("EAW/none")).ok());
    ASSERT_TRUE(clearAttributes(dir.path("EAW/eaw.ini")).ok());
}

}  // namespace
}  // namespace zek::platform
