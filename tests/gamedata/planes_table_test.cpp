/*
 * Checks that planes.dat survives parsing, editing and patching without a stray byte changing. The
 * tests build a patterned file image, parse it into a PlanesTable, edit records through
 * AircraftRecord and compare the result with the original bytes. The layout they rely on is a
 * 4-byte header, thirty records of 216 bytes, then any number of trailing bytes that are carried
 * along. An edit can reach a file as the full image from bytes() or as a BytePatch for one field,
 * laid over an older image by applyPatch, and both routes must agree.
 */
#include "gamedata/planes_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zek::gamedata {
namespace {

// A planes.dat whose bytes differ from their neighbours, so that any stray write shows. The
// flag bytes of every record have the boxes on screen cleared except Flyable, and every
// hidden bit set.
std::string planesFixture(std::size_t extra = 0) {
    std::string file(PlanesTable::kMinimumSize + extra, '\0');
    for (std::size_t i = 0; i < file.size(); ++i) {
        // The factor 7 is odd, so the pattern repeats only after 256 bytes. Records lie 216 bytes
        // apart, so apart from the flag bytes set below, neighbouring slots hold different values
        // at the same offset and a write to the wrong slot shows as well.
        file[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    }
    for (std::size_t slot = 0; slot < 30; ++slot) {
        // 0x7C is 0111 1100: bits 2 to 6 are on, bits 0, 1 and 7 off. Flyable is bit 2, so the
        // case that unticks it has something to clear.
        file[4 + 216 * slot + 4] = 0x7C;
        file[4 + 216 * slot + 5] = static_cast<char>(0xFC);
    }
    return file;
}

// Slot 7, for example, starts at 4 + 216 * 7 = 1516. The tests work this out for themselves, so
// they do not depend on the offsets the table computes.
std::size_t recordStart(int slot) {
    return 4 + 216 * static_cast<std::size_t>(slot);
}

TEST(PlanesTableTest, readAndWrittenUnchangedComesBackByteForByte) {
    // Bytes behind the thirtieth record must come back too, even when, as with 216, they would
    // make up one more whole record.
    for (std::size_t extra : {0u, 1u, 216u, 1000u}) {
        const std::string file = planesFixture(extra);
        auto table = PlanesTable::parse(file);
        ASSERT_TRUE(table.ok()) << extra;
        EXPECT_EQ(table->bytes(), file) << extra;
    }
}

TEST(PlanesTableTest, refusesAFileTooShortForThirtyRecords) {
    // 220 bytes hold the header and one whole record, and 6483 is a single byte short of the
    // thirtieth.
    for (std::size_t size : {0u, 3u, 4u, 220u, 6483u}) {
        auto table = PlanesTable::parse(planesFixture().substr(0, size));
        ASSERT_FALSE(table.ok()) << size;
        EXPECT_NE(table.error().message.find("planes.dat is too short"), std::string::npos);
        EXPECT_NE(table.error().message.find(std::to_string(size) + " bytes"), std::string::npos);
    }
    // 4 + 30 * 216 = 6484 is the smallest length accepted.
    EXPECT_TRUE(PlanesTable::parse(planesFixture().substr(0, 6484)).ok());
}

TEST(PlanesTableTest, fieldsReadTheirOwnBytesLittleEndian) {
    std::string file = planesFixture();
    const std::size_t r = recordStart(7);
    // The slot number is one byte. The byte after it keeps the fixture's value 0x7E, so a reader
    // that took two bytes would not return 7.
    file[r] = 7;
    file[r + 4] = static_cast<char>(0x85);  // Fighter, Flyable, German
    file[r + 5] = 0x02;                     // American
    file[r + 8] = static_cast<char>(0x93);  // 1939
    file[r + 9] = 0x07;
    file[r + 36] = static_cast<char>(0xE8);  // 1000
    file[r + 37] = 0x03;
    file.replace(r + 164, 4, "b24a");
    // The low byte comes first in both numbers: 0x07 * 256 + 0x93 = 1792 + 147 = 1939 for the
    // year, and 0x03 * 256 + 0xE8 = 768 + 232 = 1000 for the fuel.
    auto table = PlanesTable::parse(file);
    ASSERT_TRUE(table.ok());
    const AircraftRecord& record = table->record(AircraftSlot::fixed<7>());
    EXPECT_EQ(record.slotNumber(), 7);
    EXPECT_TRUE(record.has(TypeFlag::Fighter));
    EXPECT_FALSE(record.has(TypeFlag::Bomber));
    EXPECT_TRUE(record.has(TypeFlag::Flyable));
    EXPECT_TRUE(record.has(TypeFlag::German));
    EXPECT_TRUE(record.has(NationFlag::American));
    EXPECT_FALSE(record.has(NationFlag::British));
    EXPECT_EQ(record.year(), 1939);
    EXPECT_EQ(record.yearOptionIndex(), 0u);
    EXPECT_EQ(record.fuel(), 1000);
    EXPECT_EQ(record.code(), "b24a");
}

struct FieldEdit {
    const char* name;
    int slot;
    // Returns void because the ASSERT macros used in some edits can only leave a void function. A
    // failed one ends the edit, not the test's loop.
    std::function<void(AircraftRecord&)> edit;
    AircraftField field;
    std::size_t offsetInRecord;
    // Takes the field's old bytes, since the expected flag bytes depend on the bits that the edit
    // must leave alone.
    std::function<std::string(const std::string& before)> expectedBytes;
};

std::string byteOf(int value) {
    return std::string(1, static_cast<char>(value));
}

// Each edit must change exactly the bytes of its field, and the patch of that field must
// carry those bytes to their place in the file.
TEST(PlanesTableTest, eachEditChangesOnlyItsFieldAndItsPatchCarriesIt) {
    // With the fixture's flags, ticking Fighter turns 0x7C into 0x7D, unticking Flyable gives 0x78
    // and ticking British turns 0xFC into 0xFD. YearOption and Year both begin at offset 8, but
    // the option covers one byte and the year two: option 7 stores 158 alone, while 1939 is stored
    // as 0x93 0x07.
    const std::vector<FieldEdit> cases = {
        {"tick Fighter of the Bf 109E", 16,
         [](AircraftRecord& r) { r.set(TypeFlag::Fighter, true); }, AircraftField::TypeFlags, 4,
         [](const std::string& b) { return byteOf(static_cast<unsigned char>(b[0]) | 0x01); }},
        {"untick Flyable", 3, [](AircraftRecord& r) { r.set(TypeFlag::Flyable, false); },
         AircraftField::TypeFlags, 4,
         [](const std::string& b) { return byteOf(static_cast<unsigned char>(b[0]) & ~0x04); }},
        {"tick British", 0, [](AircraftRecord& r) { r.set(NationFlag::British, true); },
         AircraftField::NationFlags, 5,
         [](const std::string& b) { return byteOf(static_cast<unsigned char>(b[0]) | 0x01); }},
        {"year option 1950 leaves byte 9", 12,
         [](AircraftRecord& r) { ASSERT_TRUE(r.selectYearOption(7).ok()); },
         AircraftField::YearOption, 8, [](const std::string&) { return byteOf(158); }},
        {"year option 1943", 29, [](AircraftRecord& r) { ASSERT_TRUE(r.selectYearOption(4).ok()); },
         AircraftField::YearOption, 8, [](const std::string&) { return byteOf(151); }},
        {"year 1939", 1, [](AircraftRecord& r) { r.setYear(1939); }, AircraftField::Year, 8,
         [](const std::string&) { return std::string("\x93\x07"); }},
        {"fuel 750", 0, [](AircraftRecord& r) { r.setFuel(750); }, AircraftField::Fuel, 36,
         [](const std::string&) { return std::string("\xEE\x02"); }},
        {"slot number 5", 9, [](AircraftRecord& r) { r.setSlotNumber(AircraftSlot::fixed<5>()); },
         AircraftField::SlotNumber, 0, [](const std::string&) { return byteOf(5); }},
        {"code p51d", 22, [](AircraftRecord& r) { ASSERT_TRUE(r.setCode("p51d").ok()); },
         AircraftField::Code, 164, [](const std::string&) { return std::string("p51d"); }},
    };
    const std::string original = planesFixture(50);
    for (const FieldEdit& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = PlanesTable::parse(original);
        ASSERT_TRUE(table.ok());
        const AircraftSlot slot = *AircraftSlot::from(c.slot);
        const FieldRange range = fieldRange(c.field);
        const std::size_t offset = recordStart(c.slot) + c.offsetInRecord;
        // Checked before range.size is used, so a field at another offset stops the test here
        // instead of failing in a confusing byte comparison.
        ASSERT_EQ(range.offset, c.offsetInRecord);
        const std::string before = original.substr(offset, range.size);

        c.edit(table->record(slot));
        // An edit that left the image as it was would prove nothing about its patch.
        ASSERT_NE(table->bytes(), original);

        const BytePatch patch = table->fieldPatch(slot, c.field);
        EXPECT_EQ(patch.offset, offset);
        EXPECT_EQ(patch.bytes, c.expectedBytes(before));
        // The patch goes over the untouched original. If the edit had changed a byte outside its
        // field, the table would hold that change and the patched copy would not, so the
        // comparison below would fail.
        std::string patched = original;
        ASSERT_TRUE(applyPatch(patched, patch).ok());
        EXPECT_EQ(patched, table->bytes());
    }
}

TEST(PlanesTableTest, flagClicksKeepTheHiddenBits) {
    AircraftRecord record;
    record.setTypeFlags(0x78);    // bits 3 to 6: Jet, twin, four engines, V1
    record.setNationFlags(0xFC);  // bits 2 to 7
    record.set(TypeFlag::Fighter, true);
    record.set(TypeFlag::German, true);
    record.set(TypeFlag::Fighter, false);
    record.set(NationFlag::British, true);
    record.set(NationFlag::American, true);
    record.set(NationFlag::British, false);
    // 0x78 gains 0x80 from German, while Fighter's 0x01 comes and goes: 0xF8. Likewise 0xFC gains
    // 0x02 from American and ends as 0xFE.
    EXPECT_EQ(record.typeFlags(), 0xF8);
    EXPECT_EQ(record.nationFlags(), 0xFE);
}

TEST(PlanesTableTest, yearOptionsMatchOnlyTheirOwnBytes) {
    AircraftRecord record;
    // Options 0 to 6 stand for the low bytes 147 to 153, the years 1939 to 1945, and option 7 for
    // 158, the year 1950. The values between, below and above match no option.
    const std::vector<std::pair<int, std::optional<std::size_t>>> cases = {{147, 0},
                                                                           {153, 6},
                                                                           {158, 7},
                                                                           {146, std::nullopt},
                                                                           {154, std::nullopt},
                                                                           {160, std::nullopt},
                                                                           {0, std::nullopt}};
    for (const auto& [value, option] : cases) {
        ASSERT_TRUE(record.setBytes(8, byteOf(value)).ok());
        EXPECT_EQ(record.yearOptionIndex(), option) << value;
    }
    // Valid indexes end at 7. The loop's last case left the byte at 0, so the refused choice must
    // leave that 0 in place, which means the order of the cases matters here.
    EXPECT_FALSE(record.selectYearOption(8).ok());
    EXPECT_EQ(record.fieldBytes(AircraftField::YearOption), byteOf(0));
}

TEST(PlanesTableTest, theAircraftFilePartStopsBeforeByte168) {
    auto table = PlanesTable::parse(planesFixture());
    ASSERT_TRUE(table.ok());
    const AircraftSlot slot = AircraftSlot::fixed<29>();
    // Fills exactly the first 168 bytes of the last record, so the remaining 48 of its 216 must
    // still match the fixture.
    ASSERT_TRUE(table->record(slot).setBytes(0, std::string(168, '\x11')).ok());
    const BytePatch patch = table->fieldPatch(slot, AircraftField::AircraftFile);
    EXPECT_EQ(patch.offset, recordStart(29));
    EXPECT_EQ(patch.bytes, std::string(168, '\x11'));
    const std::string file = table->bytes();
    EXPECT_EQ(file.substr(recordStart(29) + 168, 48),
              planesFixture().substr(recordStart(29) + 168, 48));
    EXPECT_EQ(file.substr(0, 4), planesFixture().substr(0, 4));
}

TEST(PlanesTableTest, refusedWritesChangeNothing) {
    AircraftRecord record;
    // Gives the record a value other than its default, so a refused write that reset the record
    // would be noticed.
    record.setFuel(500);
    const AircraftRecord before = record;
    // A code is exactly four characters; shorter and longer ones are refused, not padded or cut.
    EXPECT_FALSE(record.setCode("p51").ok());
    EXPECT_FALSE(record.setCode("p51dd").ok());
    // Two bytes from 215 would end at 217, past the record's 216. An empty write is allowed at
    // 216, the very end, but not at 217.
    EXPECT_FALSE(record.setBytes(215, "ab").ok());
    EXPECT_FALSE(record.setBytes(217, "").ok());
    EXPECT_TRUE(record.setBytes(216, "").ok());
    EXPECT_EQ(record, before);

    EXPECT_FALSE(AircraftRecord::fromBytes(std::string(215, 'x')).ok());
    EXPECT_FALSE(AircraftRecord::fromBytes(std::string(217, 'x')).ok());

    std::string file = "abcd";
    // A patch never lengthens the file: two bytes from 3 would end at 5 in a file of 4. The same
    // two bytes from 2 end exactly at 4 and are accepted.
    EXPECT_FALSE(applyPatch(file, BytePatch{3, "xy"}).ok());
    EXPECT_FALSE(applyPatch(file, BytePatch{5, ""}).ok());
    EXPECT_EQ(file, "abcd");
    EXPECT_TRUE(applyPatch(file, BytePatch{2, "xy"}).ok());
    EXPECT_EQ(file, "abxy");
}

}  // namespace
}  // namespace zek::gamedata
