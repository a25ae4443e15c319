/*
 * Follows the six target records of eaw.exe from bytes to box texts and back. readTargetTable
 * decodes them, targetRows makes the texts, and targetTablePatch turns the texts into the bytes of
 * a patch; readTargetRows and writeTargetRows do the same on a file. The tests share one synthetic
 * image, so a byte that differs from it after a round trip or a refusal is a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/exe_patch_files.h"
#include "campaign/target_area_table.h"
#include "campaign/town_names.h"
#include "edition/edition.h"
#include "support/byte_images.h"
#include "support/test_dir.h"

namespace zek::campaign {
namespace {

using zek::test::bytesOf;
using zek::test::TestDir;

// Sixteen bytes follow the table, so a write running past its end would alter bytes that the tests
// compare.
constexpr std::size_t kExeSize = kTargetTableOffset + kTargetTableSize + 16;

// An eaw.exe just long enough for the table and a little more, its table holding six records
// that exercise the edges of each field.
std::string exeImage() {
    std::string exe(kExeSize, '\0');
    for (std::size_t i = 0; i < exe.size(); ++i) {
        // Steps of 7 pass through all 256 byte values before repeating, so a read at a slightly
        // shifted offset meets different bytes.
        exe[i] = static_cast<char>(i * 7 + 1);
    }
    // A record takes ten bytes, low byte first: a 16-bit town index, then two signed 32-bit
    // numbers. In the second record 0E 01 is 0x010E, or 270, and 2C 01 00 00 is 300.
    const std::string table = bytesOf({
        0x27, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80,  // 39, -1, INT_MIN
        0x0E, 0x01, 0x2C, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x7F,  // 270, 300, INT_MAX
        0x33, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,  // 307, 0, 1
        0x90, 0x01, 0x05, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00,  // 400: no built-in name
        0xE8, 0x03, 0x07, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00,  // 1000
        0xFF, 0xFF, 0x09, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00,  // 65535, read unsigned
    });
    // The table has to be exactly kTargetTableSize bytes long, or the replacement would change the
    // file's length and move what follows.
    exe.replace(kTargetTableOffset, kTargetTableSize, table);
    return exe;
}

std::vector<std::string> builtInItems() {
    return buildTownList(std::nullopt).items;
}

const TargetAreaOptions kNewest = targetAreaOptions(Edition(34));

TEST(TargetAreaTable, readsSixRecordsUnsignedAndSigned) {
    auto table = readTargetTable(exeImage());
    ASSERT_TRUE(table.ok());
    EXPECT_EQ((*table)[0], (TargetRecord{39, -1, INT32_MIN}));
    EXPECT_EQ((*table)[1], (TargetRecord{270, 300, INT32_MAX}));
    EXPECT_EQ((*table)[5].townIndex, 65535);

    // The built-in list ends at 307. A higher index still gives a row, with its number kept before
    // a placeholder so that it can be written back.
    const TargetRows rows = targetRows(*table, builtInItems());
    EXPECT_EQ(rows[0], (TargetRow{"039: Dunkirk", "-1", "-2147483648"}));
    EXPECT_EQ(rows[1], (TargetRow{"270: Dunkirk", "300", "2147483647"}));
    EXPECT_EQ(rows[2].town, "307: Andrews Field");
    EXPECT_EQ(rows[3].town, "400: (not in the town list)");
    EXPECT_EQ(rows[4].town, "1000: (not in the town list)");
    EXPECT_EQ(rows[5].town, "65535: (not in the town list)");
}

TEST(TargetAreaTable, readingThenWritingGivesTheSixtyBytesBack) {
    const std::string exe = exeImage();
    const TargetRows rows = targetRows(*readTargetTable(exe), builtInItems());
    auto patch = targetTablePatch(exe, rows, kNewest);
    ASSERT_TRUE(patch.ok()) << patch.error().describe();
    EXPECT_EQ(patch->offset, kTargetTableOffset);
    EXPECT_EQ(patch->bytes, exe.substr(kTargetTableOffset, kTargetTableSize));
}

// Row 0 starts at byte 0 and row 3 at byte 30. 307 is 0x0133, stored as 33 01, and " +12 " shows
// that blanks and a plus sign are accepted around a number.
TEST(TargetAreaTable, writesPickedTownsAndTypedNumbersLittleEndian) {
    const std::string exe = exeImage();
    TargetRows rows = targetRows(*readTargetTable(exe), builtInItems());
    rows[0] = {"307: Andrews Field", "-1", "300"};
    rows[3] = {"000: Aachen", " +12 ", "-2147483648"};
    auto patch = targetTablePatch(exe, rows, kNewest);
    ASSERT_TRUE(patch.ok());
    EXPECT_EQ(patch->bytes.substr(0, 10),
              bytesOf({0x33, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x2C, 0x01, 0x00, 0x00}));
    EXPECT_EQ(patch->bytes.substr(30, 10),
              bytesOf({0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}));
    EXPECT_EQ(patch->bytes.substr(10, 20), exe.substr(kTargetTableOffset + 10, 20));
}

// Only the town falls back to the stored value, here 0x0190, or 400; an empty number box is
// refused with these options.
TEST(TargetAreaTable, anEmptyTownBoxKeepsTheStoredIndex) {
    const std::string exe = exeImage();
    TargetRows rows = targetRows(*readTargetTable(exe), builtInItems());
    rows[3].town = "";
    auto patch = targetTablePatch(exe, rows, kNewest);
    ASSERT_TRUE(patch.ok());
    EXPECT_EQ(patch->bytes.substr(30, 2), bytesOf({0x90, 0x01}));
}

// Without number boxes the empty number texts are no error, and the stored numbers stay. Row 1
// starts at byte 10, so town 5 changes bytes 10 and 11 alone.
TEST(TargetAreaTable, theFirstEditionWritesTheTownsOnly) {
    const TargetAreaOptions first = targetAreaOptions(Edition(11));
    EXPECT_FALSE(first.numberBoxes);
    EXPECT_EQ(first.areaNames[2], "North Germany");
    EXPECT_EQ(kNewest.areaNames[2], "Nth Germany");

    const std::string exe = exeImage();
    TargetRows rows;  // no number boxes: they stay empty
    rows[1].town = "005: Antwerp";
    auto patch = targetTablePatch(exe, rows, first);
    ASSERT_TRUE(patch.ok()) << patch.error().describe();
    std::string expected = exe.substr(kTargetTableOffset, kTargetTableSize);
    expected[10] = 0x05;
    expected[11] = 0x00;
    EXPECT_EQ(patch->bytes, expected);
}

struct BadBox {
    const char* name;
    std::size_t row;
    TargetRow box;
    // A piece of the expected message, which names the area (row 4 is London, row 5 Berlin) or the
    // box at fault.
    const char* words;
};

class TargetAreaRefuses : public testing::TestWithParam<BadBox> {};

// Every box is checked before a byte is written: one bad box in the last row refuses all six.
TEST_P(TargetAreaRefuses, oneInvalidBoxWritesNothing) {
    TestDir dir;
    dir.createFile("EAW/eaw.exe", exeImage());
    const std::string exePath = dir.path("EAW/eaw.exe");
    auto rows = readTargetRows(exePath, builtInItems());
    ASSERT_TRUE(rows.ok());
    (*rows)[0] = {"000: Aachen", "1", "2"};
    (*rows)[GetParam().row] = GetParam().box;

    const platform::Status written = writeTargetRows(exePath, *rows, kNewest);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().describe().find(GetParam().words), std::string::npos)
        << written.error().describe();
    // Row 0 was given a valid new town, 0 in place of 39, so a row-by-row write would show up
    // here.
    EXPECT_EQ(dir.read("EAW/eaw.exe"), exeImage());
}

// The numbers lie one step outside their range: 2147483648 is INT32_MAX + 1, -2147483649 is
// INT32_MIN - 1, and 65536 no longer fits the 16-bit index.
INSTANTIATE_TEST_SUITE_P(
    Table, TargetAreaRefuses,
    testing::Values(BadBox{"emptyNumber", 5, {"001: Abbeville", "", "0"}, "Berlin"},
                    BadBox{"notANumber", 5, {"001: Abbeville", "0", "12a"}, "second number"},
                    BadBox{"aboveInt32", 4, {"001: Abbeville", "2147483648", "0"}, "London"},
                    BadBox{"belowInt32", 4, {"001: Abbeville", "-2147483649", "0"}, "first"},
                    BadBox{"signAlone", 5, {"001: Abbeville", "-", "0"}, "first"},
                    BadBox{"townWithoutIndex", 5, {"Aachen", "0", "0"}, "town box"},
                    BadBox{"townIndexTooLarge", 5, {"65536: Far", "0", "0"}, "town box"}),
    [](const testing::TestParamInfo<BadBox>& info) { return std::string(info.param.name); });

TEST(TargetAreaFiles, aMissingOrShortEawExeIsRefusedAndNeverCreatedOrLengthened) {
    TestDir dir;
    TargetRows rows;
    // These boxes are valid, so a refusal below can come only from the file.
    rows.fill({"000: Aachen", "0", "0"});
    EXPECT_FALSE(readTargetRows(dir.path("eaw.exe"), builtInItems()).ok());
    EXPECT_FALSE(writeTargetRows(dir.path("eaw.exe"), rows, kNewest));
    EXPECT_FALSE(dir.exists("eaw.exe"));

    // One byte is cut from the sixth record, the smallest shortage that makes the table
    // incomplete.
    const std::string shortExe = exeImage().substr(0, kTargetTableOffset + kTargetTableSize - 1);
    dir.createFile("eaw.exe", shortExe);
    auto read = readTargetRows(dir.path("eaw.exe"), builtInItems());
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().describe().find("too few"), std::string::npos);
    EXPECT_FALSE(writeTargetRows(dir.path("eaw.exe"), rows, kNewest));
    EXPECT_EQ(dir.read("eaw.exe"), shortExe);
}

// The folder has no tarnames.str. The names do not matter for the result, since the index in the
// text is what gets written.
TEST(TargetAreaFiles, showThenSetLeavesEawExeByteForByte) {
    TestDir dir;
    dir.createFile("EAW/eaw.exe", exeImage());
    const TownList towns = loadTownList(dir.path("EAW"));
    auto rows = readTargetRows(dir.path("EAW/eaw.exe"), towns.items);
    ASSERT_TRUE(rows.ok());
    ASSERT_TRUE(writeTargetRows(dir.path("EAW/eaw.exe"), *rows, kNewest));
    EXPECT_EQ(dir.read("EAW/eaw.exe"), exeImage());
}

}  // namespace
}  // namespace zek::campaign
