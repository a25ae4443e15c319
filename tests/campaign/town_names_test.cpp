/*
 * Checks how the town list is built and read back. buildTownList takes the optional bytes of a
 * tarnames.str and gives numbered items, falling back to 308 built-in names when there are no
 * bytes or they are damaged; damage also sets a message. loadTownList does this for a folder, and
 * townIndexOfItem recovers the index from an item's text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/exe_patch_files.h"
#include "campaign/town_names.h"
#include "gamedata/string_file.h"
#include "support/test_dir.h"

namespace zek::campaign {
namespace {

using zek::test::TestDir;

// A tarnames.str laid out by hand: size field, count, offsets, zero-terminated strings.
std::string stringFile(const std::vector<std::string>& names) {
    auto bytes = gamedata::writeStringFile(names, gamedata::SizeField::DataSize, "tarnames.str");
    // A failure here marks the test as failed but does not stop it; the caller then goes on with
    // empty bytes.
    EXPECT_TRUE(bytes.ok());
    return bytes.valueOr("");
}

// Writes the low byte first, so 500 (0x01F4) becomes F4 01. The string must already reach offset +
// 1, as nothing is appended.
void putU16(std::string& bytes, std::size_t offset, unsigned value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

// An item's position is its index, so the NA entries have to keep their places. Dunkirk stands at
// both 39 and 270, which is why the index is read from the number and not looked up by name.
TEST(TownNames, theBuiltInListHas308NamedTowns) {
    const TownList list = buildTownList(std::nullopt);
    EXPECT_TRUE(list.message.empty());
    ASSERT_EQ(list.items.size(), 308u);
    EXPECT_EQ(list.items[0], "000: Aachen");
    EXPECT_EQ(list.items[39], "039: Dunkirk");
    EXPECT_EQ(list.items[270], "270: Dunkirk");
    EXPECT_EQ(list.items[141], "141: NA");
    EXPECT_EQ(list.items[154], "154: NA");
    EXPECT_EQ(list.items[163], "163: NA");
    EXPECT_EQ(list.items[307], "307: Andrews Field");
    EXPECT_EQ(townIndexOfItem(list.items[270]), 270);
}

// Three digits are a minimum width, not a limit. 65535 is the highest index a 16-bit field can
// hold, so 65536 gives no index, and neither does a text without digits.
TEST(TownNames, indexesOfAThousandAndMoreAreShownAndReadWhole) {
    EXPECT_EQ(townItemText(7, "x"), "007: x");
    EXPECT_EQ(townItemText(1000, "Far"), "1000: Far");
    EXPECT_EQ(townIndexOfItem("1000: Far"), 1000);
    EXPECT_EQ(townIndexOfItem("65535: Last"), 65535);
    EXPECT_EQ(townIndexOfItem("65536: Beyond"), std::nullopt);
    EXPECT_EQ(townIndexOfItem(": none"), std::nullopt);
}

TEST(TownNames, aSyntheticTarnamesGivesItsOwnTowns) {
    // The empty name keeps its slot; dropping it would move Gamma from index 2 to 1.
    const TownList list = buildTownList(stringFile({"Alpha", "", "Gamma"}));
    EXPECT_TRUE(list.message.empty());
    EXPECT_EQ(list.items, (std::vector<std::string>{"000: Alpha", "001: ", "002: Gamma"}));

    TestDir dir;
    dir.createFile("EAW/TARNAMES.STR", stringFile({"Solo"}));
    EXPECT_EQ(loadTownList(dir.path("EAW")).items, std::vector<std::string>{"000: Solo"});
}

struct BadTarnames {
    const char* name;
    std::string bytes;
};

class TownNamesFallBack : public testing::TestWithParam<BadTarnames> {};

TEST_P(TownNamesFallBack, toTheBuiltInNamesWithAMessage) {
    const TownList list = buildTownList(GetParam().bytes);
    EXPECT_EQ(list.items.size(), 308u);
    EXPECT_NE(list.message.find("built-in town names"), std::string::npos);
    EXPECT_NE(list.message.find("tarnames.str"), std::string::npos) << list.message;
}

// Damages one 16-bit field of a sound two-town file: offset 0 is the size field, 4 the count, and
// 12 lies past both, among the string offsets.
std::string withField(std::size_t offset, unsigned value) {
    std::string bytes = stringFile({"Alpha", "Beta"});
    putU16(bytes, offset, value);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Table, TownNamesFallBack,
                         testing::Values(BadTarnames{"empty", ""},
                                         BadTarnames{"headerCutShort", "\x10\x00\x00"},
                                         BadTarnames{"noTown", std::string(8, '\0')},
                                         BadTarnames{"countPastTheFile", withField(4, 500)},
                                         BadTarnames{"countAbove32767", withField(4, 40000)},
                                         BadTarnames{"sizeAbove32767", withField(0, 0x8000)},
                                         BadTarnames{"offsetPastTheFile", withField(12, 2000)}),
                         [](const testing::TestParamInfo<BadTarnames>& info) {
                             return std::string(info.param.name);
                         });

// A size of 3000 exceeds this small file but not 32767, so it is no reason to fall back: both
// towns are still read.
TEST(TownNames, aSizeFieldBeyondTheFileReadsNoBytePastIt) {
    const TownList list = buildTownList(withField(0, 3000));
    EXPECT_EQ(list.items, (std::vector<std::string>{"000: Alpha", "001: Beta"}));
}

}  // namespace
}  // namespace zek::campaign
