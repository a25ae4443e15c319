/*
 * Pins down how path text is joined and split, how a path in any letter case is matched to the
 * names really on disk, and which mounts are offered as drives. The text tests and the mount table
 * test work on strings alone, while the resolution tests build real folders in a TestDir. Resolved
 * paths come back as Windows-1252 bytes, even where the disk holds a name in UTF-8. Two tests
 * change the working directory of the whole process, and both put it back before they check their
 * results.
 */
#include "platform/files/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_dir.h"

namespace zek::platform {
namespace {

using zek::test::TestDir;

TEST(PathText, JoinPathPutsExactlyOneSeparatorBetween) {
    const std::string sep(1, pathSeparator());
    EXPECT_EQ(joinPath("/games/eaw", "planes.dat"), "/games/eaw" + sep + "planes.dat");
    EXPECT_EQ(joinPath("/games/eaw/", "planes.dat"), "/games/eaw" + sep + "planes.dat");
    // Separators on both sides of the seam collapse, whatever their kind: two slashes and a
    // backslash become one separator.
    EXPECT_EQ(joinPath("/games/eaw//", "\\planes.dat"), "/games/eaw" + sep + "planes.dat");
    // Only the seam is touched; a backslash inside either part stays as it is.
    EXPECT_EQ(joinPath("C:\\EAW", "Savedata\\x.sve"), "C:\\EAW" + sep + "Savedata\\x.sve");
    EXPECT_EQ(joinPath("/", "media"), "/media");
    // A root keeps its own separator, so the result begins with the caller's backslash on every
    // platform.
    EXPECT_EQ(joinPath("\\", "media"), "\\media");
    // An empty first part adds no separator, which would turn a relative name into an absolute
    // path.
    EXPECT_EQ(joinPath("", "planes.dat"), "planes.dat");
}

TEST(PathText, NameAndParentSplitAtTheLastSeparatorOfEitherKind) {
    struct Case {
        const char* path;
        const char* name;
        const char* parent;
    };
    // A root keeps its separator when it is the parent: "/eaw" gives "/" and "C:\eaw" gives "C:\".
    // A separator at the end leaves the name empty, and a run of them is dropped whole, so the
    // parent of "/a//b" is "/a".
    const Case cases[] = {
        {"C:\\ZEK\\F-Set\\planes.dat", "planes.dat", "C:\\ZEK\\F-Set"},
        {"/home/p/ZEK/F-Set/planes.dat", "planes.dat", "/home/p/ZEK/F-Set"},
        {"/home/p\\mixed", "mixed", "/home/p"},
        {"/eaw", "eaw", "/"},
        {"C:\\eaw", "eaw", "C:\\"},
        {"eaw.ini", "eaw.ini", ""},
        {"/a/b/", "", "/a/b"},
        {"/a//b", "b", "/a"},
        {"/", "", "/"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(parentFolder(c.path), c.parent) << c.path;
    }
}

TEST(PathResolution, EveryExistingComponentIsFoundInAnyLetterCase) {
    TestDir dir;
    dir.createFile("EAW/Savedata/Career1.sve", "x");
    const std::string expected = dir.path("EAW/Savedata/Career1.sve");
    EXPECT_EQ(resolvePath(dir.path() + "/eaw/SAVEDATA/career1.SVE"), expected);
    EXPECT_EQ(resolvePath(dir.path() + "\\Eaw\\savedata\\CAREER1.sve"), expected);
    // The "." and the "savedata/.." pair vanish from the result, which is spelled just like the
    // direct path.
    EXPECT_EQ(resolvePath(dir.path() + "/eaw/./savedata/../Savedata/career1.sve"), expected);
}

TEST(PathResolution, MissingComponentsKeepTheCallersSpelling) {
    TestDir dir;
    dir.createDir("EAW");
    // "eaw" exists and is corrected to "EAW"; the two parts after it do not exist and come back as
    // typed, so the result can name something still to be created.
    EXPECT_EQ(resolvePath(dir.path() + "/eaw/New Folder/New.File"),
              dir.path("EAW/New Folder/New.File"));
}

// Needs a file system that tells letter case apart; on one that does not, the three createFile
// calls would write to a single file.
TEST(PathResolution, ExactSpellingWinsThenTheFirstInCaseBlindOrder) {
    TestDir dir;
    dir.createFile("a/planes.dat", "lower");
    dir.createFile("a/PLANES.DAT", "upper");
    dir.createFile("a/Planes.dat", "mixed");
    EXPECT_EQ(resolvePath(dir.path() + "/a/Planes.dat"), dir.path("a/Planes.dat"));
    EXPECT_EQ(resolvePath(dir.path() + "/a/planes.dat"), dir.path("a/planes.dat"));
    // No exact match: of the three spellings the first in the case-blind order (raw bytes
    // break the tie) is taken, the same every time.
    EXPECT_EQ(resolvePath(dir.path() + "/a/pLANES.DAT"), dir.path("a/PLANES.DAT"));
}

TEST(PathResolution, NonAsciiNamesMatchCaseBlindThroughWindows1252) {
    TestDir dir;
    dir.createFile("\u00C9t\u00E9.txt", "x");  // "Été.txt" on disk in UTF-8
    // The answer takes its letter case from the disk but its encoding from the caller: C9 and E9
    // are single Windows-1252 bytes, not the UTF-8 pairs stored on disk.
    EXPECT_EQ(resolvePath(dir.path() + "/\xE9T\xC9.TXT"), dir.path() + "/\xC9t\xE9.txt");
}

TEST(PathResolution, NamesStoredInWindows1252BytesAreReachedToo) {
    TestDir dir;
    // A name written on disk as raw Windows-1252 bytes, not as UTF-8.
    std::ofstream(std::filesystem::path(dir.path() + "/caf\xE9.txt")) << "x";
    EXPECT_EQ(resolvePath(dir.path() + "/caf\xE9.txt"), dir.path() + "/caf\xE9.txt");
    // A lone E9 byte is not valid UTF-8, so this name has to be matched by its raw bytes, still
    // without regard to case.
    EXPECT_EQ(resolvePath(dir.path() + "/CAF\xC9.TXT"), dir.path() + "/caf\xE9.txt");
}

TEST(PathResolution, RelativePathsAreTakenFromTheCurrentDirectory) {
    TestDir dir;
    dir.createFile("Game/eaw.ini", "x");
    const std::string before = currentDirectory();
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    const std::string current = currentDirectory();
    const std::string resolved = resolvePath("game\\EAW.INI");
    // An empty path stays empty and does not turn into the current directory.
    const std::string empty = resolvePath("");
    // Restored before any result is checked, so that a failed check cannot leave later tests
    // running in this folder.
    ASSERT_EQ(::chdir(before.c_str()), 0);
    EXPECT_EQ(current, dir.path());
    EXPECT_EQ(resolved, dir.path("Game/eaw.ini"));
    EXPECT_EQ(empty, "");
}

TEST(PathResolution, SettingTheCurrentDirectoryFindsTheFolderCaseBlind) {
    TestDir dir;
    dir.createFile("Game/eaw.ini", "x");
    const std::string before = currentDirectory();
    const Status entered = setCurrentDirectory(dir.path() + "/GAME/");
    const std::string current = currentDirectory();
    // Neither a missing folder nor a plain file can be entered, and both failures must leave the
    // current directory where it was, as "after" shows.
    const Status missing = setCurrentDirectory(dir.path("None"));
    const Status file = setCurrentDirectory(dir.path("Game/eaw.ini"));
    const std::string after = currentDirectory();
    ASSERT_EQ(::chdir(before.c_str()), 0);
    ASSERT_TRUE(entered.ok()) << entered.error().describe();
    EXPECT_EQ(current, dir.path("Game"));
    EXPECT_FALSE(missing.ok());
    ASSERT_FALSE(file.ok());
    EXPECT_NE(file.error().describe().find("eaw.ini"), std::string::npos);
    EXPECT_EQ(after, dir.path("Game"));
    EXPECT_FALSE(setCurrentDirectory("").ok());
}

TEST(DriveList, OffersRootThenRealVolumesAndHomeInCaseBlindOrder) {
    // Kept are the volumes below /media, /mnt and /run/media. Left out are proc, the tmpfs mounts,
    // the squashfs image, /srv/data, the line with too few fields, and /mediax, which merely
    // begins with the same letters as /media. In a mount table \040 is the octal escape for a
    // blank, hence "USB STICK".
    const std::string mounts =
        "/dev/sda1 / ext4 rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "/dev/sdb1 /media/player/USB\\040STICK vfat rw 0 0\n"
        "/dev/sdc1 /mnt/games ntfs3 rw 0 0\n"
        "tmpfs /mnt/ram tmpfs rw 0 0\n"
        "/dev/sdd1 /run/media/player/Backup ext4 rw 0 0\n"
        "/dev/loop0 /media/cdrom squashfs ro 0 0\n"
        "/dev/sde1 /srv/data ext4 rw 0 0\n"
        "/dev/sdf1 /mediax ext4 rw 0 0\n"
        "broken line\n";
    const std::vector<std::string> expected = {"/", "/home/player", "/media/player/USB STICK",
                                               "/mnt/games", "/run/media/player/Backup"};
    EXPECT_EQ(drivesFromMounts(mounts, "/home/player"), expected);
    // The root is offered even without a mount table, and an empty home folder adds no entry.
    EXPECT_EQ(drivesFromMounts("", ""), std::vector<std::string>{"/"});
}

// The other entries depend on the machine running the test, so only the first is checked.
TEST(DriveList, TheRealListStartsWithTheRoot) {
    const std::vector<std::string> drives = listDrives();
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front(), "/");
}

}  // namespace
}  // namespace zek::platform
