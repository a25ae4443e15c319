/*
 * Checks copyFolderInto, which merges the content of one folder into another that already exists.
 * The tests build both trees in a temporary folder, copy, and then compare the full listing of the
 * destination as well as the bytes, so that a duplicate in another spelling or a stray file shows
 * up. They cover merging, copies that have nothing to do, refusals, a failure halfway and symbolic
 * links.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/file_ops.h"
#include "support/test_dir.h"

namespace zek::platform {
namespace {

namespace fs = std::filesystem;
using zek::test::allEntries;
using zek::test::TestDir;
using Names = std::vector<std::string>;

::testing::AssertionResult failsNaming(const Status& status, const std::string& part) {
    // Success counts as a failure here, and has to be ruled out before error() is read.
    if (status.ok()) {
        return ::testing::AssertionFailure() << "succeeded";
    }
    if (status.error().describe().find(part) == std::string::npos) {
        return ::testing::AssertionFailure() << "message: " << status.error().describe();
    }
    return ::testing::AssertionSuccess();
}

// Names are matched without regard to case at three levels: the two folders given to the call, the
// file Default1.msn against DEFAULT1.MSN, and the subfolder Pilots against pilots. On a
// case-sensitive file system a plain copy would put a second entry beside each of them.
TEST(FolderCopy, MergesIntoTheDestinationInAnySpelling) {
    TestDir dir;
    dir.createFile("C-Battle/Default1.msn", "battle save");
    dir.createFile("C-Battle/.hidden", "h");
    dir.createFile("C-Battle/Pilots/Ace.plt", "ace");
    dir.createFile("C-Battle/Pilots/Deep/Log.txt", "log");
    dir.createFile("EAW/SAVEDATA/DEFAULT1.MSN", "old save");
    dir.createFile("EAW/SAVEDATA/Other.msn", "stays");
    dir.createFile("EAW/SAVEDATA/pilots/Rookie.plt", "stays too");
    // Five hours back is far enough from the moment of the test that a copy stamped with the
    // current time cannot match by accident.
    const auto modified =
        fs::last_write_time(dir.path("C-Battle/Default1.msn")) - std::chrono::hours(5);
    fs::last_write_time(dir.path("C-Battle/Default1.msn"), modified);

    ASSERT_TRUE(copyFolderInto(dir.path("c-battle"), dir.path("EAW/Savedata")).ok());

    // The existing spellings receive the files; nothing is made twice.
    EXPECT_EQ(allEntries(dir.path("EAW/SAVEDATA")),
              (Names{".hidden", "DEFAULT1.MSN", "Other.msn", "pilots"}));
    EXPECT_EQ(dir.read("EAW/SAVEDATA/DEFAULT1.MSN"), "battle save");
    EXPECT_EQ(fs::last_write_time(dir.path("EAW/SAVEDATA/DEFAULT1.MSN")), modified);
    EXPECT_EQ(dir.read("EAW/SAVEDATA/Other.msn"), "stays");
    EXPECT_EQ(allEntries(dir.path("EAW/SAVEDATA/pilots")),
              (Names{"Ace.plt", "Deep", "Rookie.plt"}));
    // The folder Deep had no counterpart in the destination, so it must have been created inside
    // the existing pilots and not in a new Pilots.
    EXPECT_EQ(dir.read("EAW/SAVEDATA/pilots/Deep/Log.txt"), "log");
    // The source is left as it was.
    EXPECT_EQ(allEntries(dir.path("C-Battle")), (Names{".hidden", "Default1.msn", "Pilots"}));
}

TEST(FolderCopy, AnEmptySourceOrTheSameFolderChangesNothing) {
    TestDir dir;
    dir.createDir("C-Default EAW");
    dir.createFile("EAW/Savedata/a.msn", "a");
    ASSERT_TRUE(copyFolderInto(dir.path("C-Default EAW"), dir.path("EAW/Savedata")).ok());
    // Another case and a trailing slash still name the same folder. This has to count as a success
    // without work, unlike a copy into a folder below the source, which the next test expects to
    // be refused.
    ASSERT_TRUE(copyFolderInto(dir.path("EAW/Savedata"), dir.path("eaw/SAVEDATA/")).ok());
    EXPECT_EQ(allEntries(dir.path("EAW/Savedata")), Names{"a.msn"});
    EXPECT_EQ(dir.read("EAW/Savedata/a.msn"), "a");
}

TEST(FolderCopy, RefusesMissingFoldersAndACopyIntoItself) {
    TestDir dir;
    dir.createFile("ZEK/C-Battle/a.msn", "a");
    dir.createFile("ZEK/file.txt", "f");
    struct Case {
        const char* source;
        const char* destination;
        const char* reason;
    };
    // A file standing where a folder is needed is reported in the same words as a missing folder.
    // In the last row the destination lies inside the source, where a copy could go on meeting its
    // own output.
    const Case cases[] = {
        {"ZEK/None", "ZEK", "the folder does not exist"},
        {"ZEK/file.txt", "ZEK", "the folder does not exist"},
        {"ZEK/C-Battle", "ZEK/None", "the destination folder does not exist"},
        {"ZEK/C-Battle", "ZEK/file.txt", "the destination folder does not exist"},
        {"ZEK", "ZEK/C-Battle", "cannot be copied into itself"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(
            failsNaming(copyFolderInto(dir.path(c.source), dir.path(c.destination)), c.reason))
            << c.source << " -> " << c.destination;
    }
    EXPECT_EQ(allEntries(dir.path("ZEK/C-Battle")), Names{"a.msn"});
    // An empty source path must be refused and not be taken for some default folder.
    EXPECT_FALSE(copyFolderInto("", dir.path("ZEK")).ok());
}

// Each row puts one obstacle in the destination: a read-only file, a folder where a file should
// go, or a file where a folder should go. The copy must stop there with a message naming the
// obstacle, and it does not roll back what it had already done.
TEST(FolderCopy, TheFirstFailureNamesItsFileAndKeepsWhatWasCopied) {
    struct Case {
        const char* blocker;  // what stands in the destination
        // True makes the blocker a folder, false a file containing "old".
        bool folder;
        bool readOnly;
        const char* named;
    };
    const Case cases[] = {
        {"b.msn", false, true, "b.msn: the file is read-only"},
        {"b.msn", true, false, "b.msn: it is a folder"},
        {"sub", false, false, "sub: a file of that name exists"},
    };
    for (const Case& c : cases) {
        TestDir dir;
        dir.createFile("from/a.msn", "new a");
        dir.createFile("from/b.msn", "new b");
        dir.createFile("from/sub/c.msn", "new c");
        dir.createDir("to");
        const std::string blocker = dir.path("to/" + std::string(c.blocker));
        if (c.folder) {
            dir.createDir("to/" + std::string(c.blocker));
        } else {
            dir.createFile("to/" + std::string(c.blocker), "old");
        }
        if (c.readOnly) {
            ASSERT_TRUE(makeReadOnly(blocker).ok());
        }
        EXPECT_TRUE(failsNaming(copyFolderInto(dir.path("from"), dir.path("to")), c.named))
            << c.blocker;
        // This relies on a.msn being handled before b.msn and sub; a copy that went through the
        // names in another order could stop before reaching it.
        EXPECT_EQ(dir.read("to/a.msn"), "new a") << c.blocker;
        if (!c.folder) {
            EXPECT_EQ(dir.read("to/" + std::string(c.blocker)), "old") << c.blocker;
        }
        // Takes the read-only mark off again before the folder goes out of scope. It runs for the
        // other rows too, where it has to succeed although there is nothing to clear.
        ASSERT_TRUE(clearAttributes(blocker).ok());
    }
}

// A link is followed only if it leads to a file inside the source. Links to a file or folder
// outside, to a parent folder or to nothing are left out silently, and the copy still succeeds.
TEST(FolderCopy, NeverFollowsALinkOutOfTheSource) {
    TestDir dir;
    dir.createFile("outside/secret.txt", "secret");
    dir.createFile("outside/Folder/inner.txt", "inner");
    dir.createFile("from/real.msn", "real");
    dir.createFile("from/Sub/deep.msn", "deep");
    fs::create_symlink(dir.path("outside/secret.txt"), dir.path("from/secret.txt"));
    fs::create_directory_symlink(dir.path("outside/Folder"), dir.path("from/Folder"));
    fs::create_symlink(dir.path("from/real.msn"), dir.path("from/alias.msn"));
    // This link leads from Sub back up to from, so a walk that entered it would go round without
    // end.
    fs::create_directory_symlink(dir.path("from"), dir.path("from/Sub/loop"));
    fs::create_symlink(dir.path("from/missing"), dir.path("from/dangling"));
    dir.createDir("to");

    ASSERT_TRUE(copyFolderInto(dir.path("from"), dir.path("to")).ok());
    // The links secret.txt, Folder and dangling are missing from the list, while alias.msn is
    // there because it points to real.msn within the source.
    EXPECT_EQ(allEntries(dir.path("to")), (Names{"Sub", "alias.msn", "real.msn"}));
    // The copy must be a file of its own; a copied link would still depend on the source folder.
    EXPECT_FALSE(fs::is_symlink(dir.path("to/alias.msn")));
    EXPECT_EQ(dir.read("to/alias.msn"), "real");
    EXPECT_EQ(allEntries(dir.path("to/Sub")), Names{"deep.msn"});

    // The source folder itself may be reached through a link.
    fs::create_directory_symlink(dir.path("from/Sub"), dir.path("linked"));
    dir.createDir("to2");
    ASSERT_TRUE(copyFolderInto(dir.path("linked"), dir.path("to2")).ok());
    EXPECT_EQ(allEntries(dir.path("to2")), Names{"deep.msn"});
}

}  // namespace
}  // namespace zek::platform
