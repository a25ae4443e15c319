/*
 * Exercises a patch format from raw bytes to a changed program image and back. Parsing yields
 * records, each with a start, an inclusive end and the bytes for that range; applying copies them
 * into the program, and undoing copies the same ranges from a pristine image. Parse errors refuse
 * the whole file, and a range that does not fit refuses the whole operation. Both apply and undo
 * therefore have to check the ranges before the first byte is written.
 */
#include "folders/ldr_file.h"
#include "support/byte_images.h"

#include <gtest/gtest.h>

#include <string>

namespace zek::folders {
namespace {

using zek::test::bytesOf;
using zek::test::programImage;

// Offsets are three bytes, lowest first, so 00 10 00 reads as 0x1000. The end is inclusive: 0x1000
// to 0x1001 takes two data bytes, and equal offsets take one.
TEST(LdrReader, ReadsRecordsBackToBack) {
    // One record patching 0x1000..0x1001, then one patching the single byte 0x123456.
    const auto ldr = parseLdr(bytesOf({0x00, 0x10, 0x00, 0x01, 0x10, 0x00, 0x90, 0x90,  //
                                       0x56, 0x34, 0x12, 0x56, 0x34, 0x12, 0xEB}));
    ASSERT_TRUE(ldr.ok()) << ldr.error().message;
    ASSERT_EQ(ldr->records.size(), 2u);
    EXPECT_EQ(ldr->records[0].start(), 0x1000u);
    EXPECT_EQ(ldr->records[0].end(), 0x1001u);
    EXPECT_EQ(ldr->records[0].bytes(), bytesOf({0x90, 0x90}));
    EXPECT_EQ(ldr->records[1].start(), 0x123456u);
    EXPECT_EQ(ldr->records[1].end(), 0x123456u);
    EXPECT_EQ(ldr->records[1].bytes(), bytesOf({0xEB}));
    // The reach is one past the highest patched offset, 0x123456 + 1, which makes it the smallest
    // program size that fits.
    EXPECT_EQ(ldr->reach(), 0x123457u);
}

TEST(LdrReader, RefusesEveryMalformedFileWhole) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // One complete seven-byte record. Whatever is appended to it must be reported as record 2,
    // since records are counted from one.
    const std::string good = bytesOf({0x00, 0x10, 0x00, 0x00, 0x10, 0x00, 0x90});
    // The reversed ranges give a length of zero (0x1001 - 0x1002 + 1), so comparing the length
    // with the bytes left would not catch them; start and end have to be compared directly.
    const Case cases[] = {
        {"empty file", "", "the file is empty"},
        {"header cut short", bytesOf({0x00, 0x10, 0x00, 0x01, 0x10}),
         "record 1 is cut short: its start and end need 6 bytes, the file has only 5 bytes left"},
        {"start after end", bytesOf({0x02, 0x10, 0x00, 0x01, 0x10, 0x00, 0x90}),
         "record 1 ends (offset 0x1001) before it starts (offset 0x1002)"},
        {"bytes cut short", bytesOf({0x00, 0x10, 0x00, 0x02, 0x10, 0x00, 0x90, 0x90}),
         "record 1 is cut short: it patches 3 bytes, the file has only 2 bytes after its start"},
        {"second record without bytes", good + bytesOf({0x00, 0x20, 0x00, 0x00, 0x20, 0x00}),
         "record 2 is cut short: it patches 1 byte, the file has only 0 bytes after"},
        {"stray bytes after the last record", good + bytesOf({0x00, 0x20}),
         "record 2 is cut short: its start and end need 6 bytes, the file has only 2 bytes left"},
        {"second record reversed", good + bytesOf({0x00, 0x00, 0x01, 0xFF, 0xFF, 0x00, 0x90}),
         "record 2 ends (offset 0xFFFF) before it starts (offset 0x10000)"},
    };
    for (const Case& c : cases) {
        const auto ldr = parseLdr(c.bytes);
        ASSERT_FALSE(ldr.ok()) << c.name;
        EXPECT_NE(ldr.error().message.find(c.reason), std::string::npos)
            << c.name << ": " << ldr.error().message;
    }
}

// The second record sits at 0x2FFF in an image of 0x3000 bytes, so it also proves that the last
// valid offset is accepted.
TEST(LdrPatch, ApplyWritesExactlyTheRecordsBytesAndUndoRestoresThePristineOnes) {
    const std::string pristine = programImage(0x3000);
    const auto ldr = parseLdr(bytesOf({0x00, 0x10, 0x00, 0x01, 0x10, 0x00, 0x90, 0x90,  //
                                       0xFF, 0x2F, 0x00, 0xFF, 0x2F, 0x00, 0xC3}));
    ASSERT_TRUE(ldr.ok());

    std::string program = pristine;
    ASSERT_TRUE(applyLdr(*ldr, program).ok());
    std::string expected = pristine;
    expected[0x1000] = static_cast<char>(0x90);
    expected[0x1001] = static_cast<char>(0x90);
    expected[0x2FFF] = static_cast<char>(0xC3);  // the very last byte
    EXPECT_EQ(program, expected);

    // Undo puts back only the patched ranges: a change elsewhere survives.
    program[0x500] = 'x';
    ASSERT_TRUE(undoLdr(*ldr, program, pristine).ok());
    std::string changedElsewhere = pristine;
    changedElsewhere[0x500] = 'x';
    EXPECT_EQ(program, changedElsewhere);
}

// Record 1 writes A1 A2 A3 at 0x10 to 0x12, then record 2 overwrites 0x11 with B2. Undo takes its
// bytes from the pristine image, so the overlap leaves no A2 behind.
TEST(LdrPatch, OverlappingRecordsApplyInFileOrder) {
    const std::string pristine = programImage(0x100);
    const auto ldr = parseLdr(bytesOf({0x10, 0x00, 0x00, 0x12, 0x00, 0x00, 0xA1, 0xA2, 0xA3,  //
                                       0x11, 0x00, 0x00, 0x11, 0x00, 0x00, 0xB2}));
    ASSERT_TRUE(ldr.ok());
    std::string program = pristine;
    ASSERT_TRUE(applyLdr(*ldr, program).ok());
    EXPECT_EQ(program.substr(0x10, 3), bytesOf({0xA1, 0xB2, 0xA3}));
    ASSERT_TRUE(undoLdr(*ldr, program, pristine).ok());
    EXPECT_EQ(program, pristine);
}

// Record 1 fits at 0x100 and record 2 does not. Writing while checking would leave record 1
// applied, and the comparison with the pristine image would fail.
TEST(LdrPatch, ARecordPastTheEndIsRefusedAndNothingChanges) {
    const std::string pristine = programImage(0x1001);  // ends at offset 0x1000
    const auto ldr = parseLdr(bytesOf({0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x11,  //
                                       0x00, 0x10, 0x00, 0x01, 0x10, 0x00, 0x90, 0x90}));
    ASSERT_TRUE(ldr.ok());

    std::string program = pristine;
    const auto applied = applyLdr(*ldr, program);
    ASSERT_FALSE(applied.ok());
    EXPECT_EQ(applied.error().message,
              "record 2 patches up to offset 0x1001, past the end of eaw.exe (4097 bytes)");
    EXPECT_EQ(program, pristine);  // not even record 1, and never longer
    // The last patched offset is 0x1001, so a size of 0x1001 is one byte short and 0x1002 is the
    // first that fits.
    EXPECT_FALSE(checkFits(*ldr, 0x1001).ok());
    EXPECT_TRUE(checkFits(*ldr, 0x1002).ok());

    // A pristine copy too short for a range refuses the undo just as whole.
    std::string longer = programImage(0x2000);
    const std::string before = longer;
    // The program itself is long enough here (0x2000 bytes); the refusal comes from the pristine
    // image, which ends at 0x1000 and has no byte for 0x1001.
    const auto undone = undoLdr(*ldr, longer, pristine);
    ASSERT_FALSE(undone.ok());
    EXPECT_NE(undone.error().message.find("past the end of the pristine eaw.exe"),
              std::string::npos);
    EXPECT_EQ(longer, before);
}

}  // namespace
}  // namespace zek::folders
