/*
 * Checks the name tables in two shapes: a packed table of size, count, entries and zero-terminated
 * strings, which is rewritten whole, and a table of fixed 25-byte fields, of which one is patched
 * in place. Tables are written by one form, read back and compared, and renameSlot is judged by
 * its update: either new file bytes or an offset with bytes. The packed forms differ in the size
 * field, and one of them also in how it stores a name.
 */
#include "gamedata/name_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/little_endian.h"

namespace zek::gamedata {
namespace {

NameTable slotNames() {
    NameTable table;
    for (int k = 0; k < 30; ++k) {
        table.names.push_back("Plane " + std::to_string(k));
    }
    return table;
}

// On failure the test carries on with an empty string, so a later comparison may fail as well; the
// first message is the one that tells the cause.
std::string written(const NameTable& table, NameTableWriter form) {
    auto file = writeNameTable(table, form);
    EXPECT_TRUE(file.ok()) << (file.ok() ? "" : file.error().message);
    return file.ok() ? *file : std::string();
}

// Entry k is a 4-byte number behind the 8-byte head, counted from byte 8 of the file. Reading its
// low 16 bits is enough here, as the tables in these tests that use it are a few hundred bytes
// long.
std::size_t entry(const std::string& file, std::size_t k) {
    return le::u16At(file, 8 + 4 * k);
}

TEST(NameTableTest, writerBytesForTwoNamesAndForNone) {
    const std::string two = written(NameTable{{"A", "BC"}}, NameTableWriter::Pnameform);
    EXPECT_EQ(two.size(), 21u);
    // Two entries take 8 bytes and the strings 2 + 3, which makes a data size of 13 (0x0D) and a
    // file of 21. The first string starts right behind the entries, at 8, and the second two bytes
    // later, at 10.
    EXPECT_EQ(two, std::string("\x0D\0\0\0\x02\0\0\0\x08\0\0\0\x0A\0\0\0A\0BC\0", 21));
    EXPECT_EQ(written(NameTable{}, NameTableWriter::Pnameform), std::string(8, '\0'));
    // The early editions put the whole length into the first field.
    for (NameTableWriter form : {NameTableWriter::SrForm, NameTableWriter::WholeFile02}) {
        EXPECT_EQ(written(NameTable{{"A", "BC"}}, form),
                  std::string("\x15\0\0\0\x02\0\0\0\x08\0\0\0\x0A\0\0\0A\0BC\0", 21));
        EXPECT_EQ(written(NameTable{}, form), std::string("\x08\0\0\0\0\0\0\0", 8));
    }
    // Fixed fields have no packed form, so asking for a whole table in that form is an error.
    EXPECT_FALSE(writeNameTable(NameTable{{"A"}}, NameTableWriter::FixedFields).ok());
}

TEST(NameTableTest, readingAndWritingBackReproducesTheFile) {
    for (NameTableWriter form : {NameTableWriter::Pnameform, NameTableWriter::SrForm}) {
        const std::string file = written(slotNames(), form);
        auto table = readNameTable(file);
        ASSERT_TRUE(table.ok());
        EXPECT_EQ(*table, slotNames());
        EXPECT_EQ(written(*table, form), file);
    }
}

TEST(NameTableTest, anEarlyTableReadsTheSameAndIsWrittenWithTheDataSize) {
    const std::string early = written(slotNames(), NameTableWriter::SrForm);
    const std::string newer = written(slotNames(), NameTableWriter::Pnameform);
    EXPECT_EQ(le::u16At(early, 0), early.size());
    EXPECT_EQ(le::u16At(newer, 0), newer.size() - 8);
    auto table = readNameTable(early);
    ASSERT_TRUE(table.ok());
    // The form is chosen at writing time and is not remembered from the file that was read.
    EXPECT_EQ(written(*table, NameTableWriter::Pnameform), newer);
}

TEST(NameTableTest, emptyNamesKeepTheirSlots) {
    NameTable table = slotNames();
    table.names[0] = "";
    table.names[7] = "";
    table.names[29] = "";
    for (NameTableWriter form : {NameTableWriter::Pnameform, NameTableWriter::SrForm}) {
        const std::string file = written(table, form);
        // An empty name still takes its zero byte, so the next entry lies one further. Without
        // that byte the later names would slide into the wrong slots.
        EXPECT_EQ(entry(file, 7), entry(file, 8) - 1);
        auto read = readNameTable(file);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(*read, table);
    }
}

TEST(NameTableTest, listEntriesNumberTheSlotsInTwoDigits) {
    EXPECT_EQ(numberedNameEntry(0, "P-38H"), "00: P-38H");
    EXPECT_EQ(numberedNameEntry(5, ""), "05: ");
    EXPECT_EQ(numberedNameEntry(29, "V1 Doodlebug"), "29: V1 Doodlebug");
    EXPECT_EQ(numberedNameEntry(123, "x"), "123: x");
}

TEST(NameTableTest, renamingASlotShiftsOnlyTheLaterEntries) {
    const std::string before = written(slotNames(), NameTableWriter::Pnameform);
    auto update = renameSlot(NameTableWriter::Pnameform, before, AircraftSlot::fixed<5>(),
                             "Plane 5 longer");  // 7 characters more
    ASSERT_TRUE(update.ok());
    ASSERT_EQ(update->kind, NameTableUpdate::Kind::ReplaceFile);
    const std::string& after = update->fileBytes;
    EXPECT_EQ(after.size(), before.size() + 7);
    EXPECT_EQ(le::u16At(after, 0), le::u16At(before, 0) + 7);
    // An entry holds where its string starts, so entry 5 itself stays put although its name grows;
    // entries 6 to 29 move by the 7 added characters.
    for (std::size_t k = 0; k < 30; ++k) {
        EXPECT_EQ(entry(after, k), entry(before, k) + (k > 5 ? 7 : 0)) << k;
    }
    NameTable expected = slotNames();
    expected.names[5] = "Plane 5 longer";
    EXPECT_EQ(*readNameTable(after), expected);
}

TEST(NameTableTest, eachEditionFormRenamesItsOwnWay) {
    const std::string whole = written(slotNames(), NameTableWriter::Pnameform);
    const AircraftSlot slot = AircraftSlot::fixed<11>();
    struct Case {
        NameTableWriter form;
        const char* storedName;
        bool sizeIsWholeLength;
    };
    // All three start from the same Pnameform bytes, so the size field of the result must come
    // from the requested form and not from the input. WholeFile02 drops every blank of the new
    // name, while the other two store it exactly as given, outer blanks included.
    for (const Case& c : {Case{NameTableWriter::WholeFile02, "SpitIX", true},
                          Case{NameTableWriter::SrForm, " Spit IX ", true},
                          Case{NameTableWriter::Pnameform, " Spit IX ", false}}) {
        auto update = renameSlot(c.form, whole, slot, " Spit IX ");
        ASSERT_TRUE(update.ok());
        ASSERT_EQ(update->kind, NameTableUpdate::Kind::ReplaceFile);
        const std::string& file = update->fileBytes;
        EXPECT_EQ(le::u16At(file, 0), c.sizeIsWholeLength ? file.size() : file.size() - 8);
        NameTable expected = slotNames();
        expected.names[11] = c.storedName;
        EXPECT_EQ(*readNameTable(file), expected);
    }
}

TEST(NameTableTest, theFirstEditionPatchesOneCentredFieldInPlace) {
    std::string file(128 + 25 * 30, '\0');
    auto update = renameSlot(NameTableWriter::FixedFields, file, AircraftSlot::fixed<10>(), "Spit");
    ASSERT_TRUE(update.ok());
    ASSERT_EQ(update->kind, NameTableUpdate::Kind::PatchInPlace);
    // 128 + 25 * 10. The patch spans one field: 24 characters, with "Spit" between ten blanks on
    // each side, and the zero byte.
    EXPECT_EQ(update->patch.offset, 378u);
    EXPECT_EQ(update->patch.bytes, std::string(10, ' ') + "Spit" + std::string(10, ' ') + '\0');

    auto lastSlot = renameSlot(NameTableWriter::FixedFields, file, AircraftSlot::fixed<29>(), "V1");
    ASSERT_TRUE(lastSlot.ok());
    // 128 + 25 * 29. With its 25 bytes the last field ends exactly at the end of the 878-byte
    // file, so removing a single byte below is enough to make the rename fail.
    EXPECT_EQ(lastSlot->patch.offset, 853u);
    EXPECT_TRUE(applyPatch(file, lastSlot->patch).ok());

    file.pop_back();
    auto tooShort = renameSlot(NameTableWriter::FixedFields, file, AircraftSlot::fixed<29>(), "V1");
    ASSERT_FALSE(tooShort.ok());
    EXPECT_NE(tooShort.error().message.find("too short"), std::string::npos);
}

TEST(NameTableTest, fixedFieldsCentreWithHalvesToTheEvenNeighbour) {
    struct Case {
        std::size_t length;
        std::size_t blanksBefore;
    };
    // Blanks before = (24 - length) / 2, rounded half to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
    for (Case c : {Case{0, 12}, Case{4, 10}, Case{17, 4}, Case{19, 2}, Case{21, 2}, Case{23, 0},
                   Case{24, 0}}) {
        const std::string name(c.length, 'n');
        auto field = fixedNameFieldText(name);
        ASSERT_TRUE(field.ok()) << c.length;
        const std::string& text = *field;
        ASSERT_EQ(text.size(), 24u) << c.length;
        EXPECT_EQ(text, std::string(c.blanksBefore, ' ') + name +
                            std::string(24 - c.length - c.blanksBefore, ' '))
            << c.length;
    }
    // The field holds 24 characters: a longer name is refused, never cut.
    auto tooLong = fixedNameFieldText("Messerschmitt Bf 109 G-6/AS");
    ASSERT_FALSE(tooLong.ok());
    EXPECT_NE(tooLong.error().message.find("at most 24"), std::string::npos);
}

TEST(NameTableTest, renamingIsRefusedWhenTheTableCannotTakeTheName) {
    const std::string file = written(NameTable{{"a", "b", "c"}}, NameTableWriter::Pnameform);
    struct Case {
        const char* name;
        NameTableWriter form;
        std::string fileBytes;
        int slot;
        std::string newName;
        const char* reason;
    };
    // Each row fails for one reason alone. The packed file has slots 0 to 2, so slot 3 is the
    // first without an entry, and seven bytes are one short of the 8-byte head. The 1000 blanks
    // easily hold the field of slot 1, at 153 to 177, so those refusals concern the name and not
    // the file size. 25 letters are one more than a field takes.
    const std::vector<Case> cases = {
        {"slot beyond the table", NameTableWriter::Pnameform, file, 3, "x", "none for slot 3"},
        {"unreadable table", NameTableWriter::SrForm, file.substr(0, 7), 0, "x",
         "pnames.str cannot be read"},
        {"zero byte in the name", NameTableWriter::Pnameform, file, 1, std::string("a\0b", 3),
         "zero byte"},
        {"zero byte, fixed field", NameTableWriter::FixedFields, std::string(1000, ' '), 1,
         std::string("a\0b", 3), "zero byte"},
        {"name too long", NameTableWriter::Pnameform, file, 1, std::string(32767, 'x'), "32767"},
        {"name longer than the fixed field", NameTableWriter::FixedFields, std::string(1000, ' '),
         1, std::string(25, 'x'), "at most 24"},
    };
    for (const Case& c : cases) {
        auto update = renameSlot(c.form, c.fileBytes, *AircraftSlot::from(c.slot), c.newName);
        ASSERT_FALSE(update.ok()) << c.name;
        EXPECT_NE(update.error().message.find(c.reason), std::string::npos)
            << c.name << ": " << update.error().message;
    }
}

}  // namespace
}  // namespace zek::gamedata
