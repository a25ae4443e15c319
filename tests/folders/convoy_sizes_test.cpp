/*
 * Converts the text of a size box into a byte and stores it at a fixed place in eaw.exe, one place
 * for each kind of convoy. Writing, resetting and reading all work on the program file in the game
 * folder. The tests compare the whole file with an expected image, so a byte changed in the wrong
 * place shows up as well.
 */
#include "folders/convoy_sizes.h"

#include <gtest/gtest.h>

#include <string>

#include "support/byte_images.h"
#include "support/test_dir.h"

namespace zek::folders {
namespace {

using zek::test::programImage;
using zek::test::TestDir;

// Offsets of the three size bytes from the start of the program file. The trucks' byte lies
// furthest in, so the images below are sized by it: a file long enough for the trucks holds the
// other two as well.
constexpr std::size_t kShips = 0x942F2;
constexpr std::size_t kWagons = 0x9433A;
constexpr std::size_t kTrucks = 0x94391;

TEST(ConvoySizes, BoxTextToByte) {
    struct Case {
        const char* text;
        int size;
    };
    // The leading number counts and blanks inside it are ignored: " 1 2" is 12. Halves round to
    // the even neighbour, so 12.5 gives 12 but 13.5 gives 14. Text without a number is 0.
    const Case cases[] = {
        {"10", 10},   {"abc", 0},    {"", 0},      {"12 ships", 12}, {" 1 2", 12},
        {"12.5", 12}, {"13.5", 14},  {"255", 255}, {"0", 0},         {"254.5", 254},
        {"-0.4", 0},  {"&HFF", 255}, {"6e1", 60},
    };
    for (const Case& c : cases) {
        auto size = convoySizeOf(c.text, Convoy::Ships);
        ASSERT_TRUE(size) << c.text << ": " << size.error().describe();
        EXPECT_EQ(*size, c.size) << c.text;
    }
    // The range is checked after rounding: 255.5 becomes 256 and is refused, while 254.5 above
    // becomes 254 and passes. Likewise -0.6 rounds to -1, but -0.4 to 0.
    for (const char* text : {"256", "-1", "255.5", "-0.6", "1e10"}) {
        auto size = convoySizeOf(text, Convoy::Trucks);
        ASSERT_FALSE(size) << text;
        EXPECT_NE(size.error().describe().find("trucks must be from 0 to 255"), std::string::npos)
            << size.error().describe();
    }
    EXPECT_EQ(convoySizeText(0), "0");
    EXPECT_EQ(convoySizeText(255), "255");
}

TEST(ConvoySizes, EachWriteChangesOnlyItsByte) {
    struct Case {
        Convoy convoy;
        std::size_t offset;
    };
    for (const Case& c : {Case{Convoy::Ships, kShips}, Case{Convoy::TrainWagons, kWagons},
                          Case{Convoy::Trucks, kTrucks}}) {
        TestDir dir;
        const std::string image = programImage(kTrucks + 16);
        dir.createFile("EAW/eaw.exe", image);
        ASSERT_TRUE(writeConvoySize(dir.path("EAW"), c.convoy, 0x0A));
        std::string expected = image;
        expected[c.offset] = 0x0A;
        EXPECT_EQ(dir.read("EAW/eaw.exe"), expected) << c.offset;
    }
}

TEST(ConvoySizes, DefaultsThenRead) {
    TestDir dir;
    const std::string image = programImage(kTrucks + 16);
    dir.createFile("EAW/EAW.EXE", image);
    ASSERT_TRUE(resetConvoySizes(dir.path("EAW")));
    std::string expected = image;
    expected[kShips] = 4;
    expected[kWagons] = 6;
    expected[kTrucks] = 8;
    EXPECT_EQ(dir.read("EAW/EAW.EXE"), expected);

    auto sizes = readConvoySizes(dir.path("EAW"));
    ASSERT_TRUE(sizes) << sizes.error().describe();
    EXPECT_EQ(*sizes, (ConvoySizes{4, 6, 8}));

    // 255 has to come back as 255 and not as a negative number, and the two neighbouring sizes
    // keep their defaults.
    ASSERT_TRUE(writeConvoySize(dir.path("EAW"), Convoy::TrainWagons, 255));
    sizes = readConvoySizes(dir.path("EAW"));
    ASSERT_TRUE(sizes);
    EXPECT_EQ(*sizes, (ConvoySizes{4, 255, 8}));
}

TEST(ConvoySizes, ShortOrMissingProgramIsRefusedUntouched) {
    TestDir dir;
    // Holds the ships' and the wagons' bytes, not the trucks'.
    const std::string image = programImage(kTrucks);
    dir.createFile("EAW/eaw.exe", image);
    // A single write needs just its own byte, so the wagons can be set although the trucks' byte
    // is one past the end.
    EXPECT_TRUE(writeConvoySize(dir.path("EAW"), Convoy::TrainWagons, 6));
    std::string written = image;
    written[kWagons] = 6;
    EXPECT_FALSE(writeConvoySize(dir.path("EAW"), Convoy::Trucks, 8));
    // The reset writes none of its three bytes when one is out of reach, as the comparison below
    // shows.
    EXPECT_FALSE(resetConvoySizes(dir.path("EAW")));
    EXPECT_FALSE(readConvoySizes(dir.path("EAW")));
    EXPECT_EQ(dir.read("EAW/eaw.exe"), written);

    TestDir empty;
    empty.createDir("EAW");
    auto missing = writeConvoySize(empty.path("EAW"), Convoy::Ships, 4);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().describe().find("eaw.exe"), std::string::npos);
    EXPECT_FALSE(resetConvoySizes(empty.path("EAW")));
    EXPECT_FALSE(readConvoySizes(empty.path("EAW")));
    // A refused write does not leave a new program file behind.
    EXPECT_FALSE(empty.exists("EAW/eaw.exe"));
}

}  // namespace
}  // namespace zek::folders
