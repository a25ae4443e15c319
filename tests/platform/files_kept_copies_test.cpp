#include "platform/files/kept_copies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/work_record.h"
#include "support/test_dir.h"

namespace zek::platform {
namespace {

using zek::test::TestDir;

// The hidden copies in the game folder.
std::vector<std::string> keptFiles(const TestDir& dir) {
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path("EAW"))) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".kept")) {
            kept.push_back(name);
        }
    }
    return kept;
}

struct Fixture {
    TestDir dir;
    std::string zek;
    std::string eaw;
    Fixture() {
        dir.createDir("ZEK");
        dir.createFile("EAW/planes.dat", "planes");
        dir.createFile("EAW/pnames.str", "names");
        dir.createFile("EAW/loadout.dat", "loadout");
        zek = dir.path("ZEK");
        eaw = dir.path("EAW");
    }
};

const std::vector<std::string> kChanging = {"planes.dat", "pnames.str", "loadout.dat", "p51.flt"};

// A crash while the copies are made, at each boundary: the record written (1) and each copy
// (2 to 4). The record names every copy before the first is made, so the next start leaves
// none behind and every game file as it was.
TEST(KeptCopies, ACrashWhileTheCopiesAreMadeLeavesNoCopyBehind) {
    for (int boundary = 1; boundary <= 3; ++boundary) {
        Fixture f;
        armCrashAtBoundary(boundary);
        EXPECT_THROW((void)beginKeptCopies(f.zek, f.eaw, "the installation of X", kChanging),
                     SimulatedCrash)
            << boundary;
        armCrashAtBoundary(0);
        EXPECT_EQ(keptFiles(f.dir).size(), static_cast<std::size_t>(boundary - 1)) << boundary;
        EXPECT_TRUE(f.dir.exists("ZEK/.zek-work-copies")) << boundary;

        EXPECT_EQ(recoverKeptCopies(f.zek, f.eaw),
                  "The installation of X was interrupted; it was undone, and the game files are "
                  "as before.");
        EXPECT_TRUE(keptFiles(f.dir).empty()) << boundary;
        EXPECT_FALSE(f.dir.exists("ZEK/.zek-work-copies")) << boundary;
        EXPECT_EQ(f.dir.read("EAW/planes.dat"), "planes");
        EXPECT_EQ(f.dir.read("EAW/pnames.str"), "names");
        EXPECT_EQ(f.dir.read("EAW/loadout.dat"), "loadout");
        EXPECT_FALSE(f.dir.exists("EAW/p51.flt"));
    }
}

// The whole round: the copies exist while the files are written; a crash then puts the files
// back from them; the end of the work removes them with the record.
TEST(KeptCopies, PutBackAfterACrashAndGoneWhenTheWorkEnds) {
    Fixture f;
    ASSERT_TRUE(beginKeptCopies(f.zek, f.eaw, "the installation of X", kChanging).ok());
    EXPECT_EQ(keptFiles(f.dir).size(), 3u);
    f.dir.createFile("EAW/planes.dat", "new planes");
    f.dir.createFile("EAW/p51.flt", "flight");
    EXPECT_EQ(recoverKeptCopies(f.zek, f.eaw),
              "The installation of X was interrupted; it was undone, and the game files are as "
              "before.");
    EXPECT_EQ(f.dir.read("EAW/planes.dat"), "planes");
    EXPECT_FALSE(f.dir.exists("EAW/p51.flt"));
    EXPECT_TRUE(keptFiles(f.dir).empty());

    ASSERT_TRUE(beginKeptCopies(f.zek, f.eaw, "the installation of X", kChanging).ok());
    f.dir.createFile("EAW/planes.dat", "new planes");
    endKeptCopies(f.zek, f.eaw);
    EXPECT_TRUE(keptFiles(f.dir).empty());
    EXPECT_FALSE(f.dir.exists("ZEK/.zek-work-copies"));
    EXPECT_EQ(f.dir.read("EAW/planes.dat"), "new planes");
    EXPECT_EQ(recoverKeptCopies(f.zek, f.eaw), "");
}

}  // namespace
}  // namespace zek::platform
