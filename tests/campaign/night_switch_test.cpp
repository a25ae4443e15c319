/*
 * Checks that writeNightBytes changes two bytes at an offset that depends on the program version,
 * and leaves the file alone when it cannot. Switching on writes EB 5F and switching off writes 94
 * 07, whatever stood there before, so a repeated call changes nothing more.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/exe_patch_files.h"
#include "campaign/night_switch.h"
#include "support/test_dir.h"

namespace zek::campaign {
namespace {

using zek::test::TestDir;

// The bytes change from one offset to the next, so a write at a wrong place would show in the
// comparison of whole files.
std::string exeImage(std::size_t size) {
    std::string exe(size, '\0');
    for (std::size_t i = 0; i < exe.size(); ++i) {
        exe[i] = static_cast<char>(i * 11 + 3);
    }
    return exe;
}

TEST(NightSwitch, eachVersionWritesItsTwoBytesAndNothingElse) {
    const std::size_t offsets[] = {0x912B7, 0x8E241, 0xAAC03, 0x9B6DB};
    const std::string original = exeImage(0xB0000);
    for (std::size_t version = 0; version < kNightVersions.size(); ++version) {
        SCOPED_TRACE(kNightVersions[version].caption);
        TestDir dir;
        dir.createFile("eaw.exe", original);
        ASSERT_TRUE(writeNightBytes(dir.path("eaw.exe"), version, true));
        ASSERT_TRUE(writeNightBytes(dir.path("eaw.exe"), version, true));  // twice as once
        std::string expected = original;
        expected[offsets[version]] = '\xEB';
        expected[offsets[version] + 1] = '\x5F';
        EXPECT_EQ(dir.read("eaw.exe"), expected);

        // Off does not bring back what the image held: at 0x912B7 that was E0 EB, and 94 07 is
        // expected instead.
        ASSERT_TRUE(writeNightBytes(dir.path("eaw.exe"), version, false));
        expected[offsets[version]] = '\x94';
        expected[offsets[version] + 1] = '\x07';
        EXPECT_EQ(dir.read("eaw.exe"), expected);
    }
}

TEST(NightSwitch, writesOnlyIntoAnEawExeLongEnough) {
    TestDir dir;
    EXPECT_FALSE(writeNightBytes(dir.path("eaw.exe"), 0, true));
    EXPECT_FALSE(dir.exists("eaw.exe"));

    const std::string shortExe = exeImage(0x912B8);  // ends between the two bytes
    dir.createFile("eaw.exe", shortExe);
    // The first byte, at 0x912B7, would still fit, but it must not be written without the second.
    EXPECT_FALSE(writeNightBytes(dir.path("eaw.exe"), 0, true));
    EXPECT_EQ(dir.read("eaw.exe"), shortExe);
    EXPECT_TRUE(writeNightBytes(dir.path("eaw.exe"), 1, true));  // 1.1 lies inside it
}

}  // namespace
}  // namespace zek::campaign
