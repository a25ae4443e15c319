/*
 * Checks how SRForm reads and writes the string table pnames.str through its own grids. A test
 * puts a table into the game folder, has LoadStringFile fill SFG2 with the names and SFG1 with the
 * raw bytes, may edit a name in SFG2, and has MakeStringFile write the file again. A write needs a
 * successful load before it and the file still in place; otherwise the form returns false and
 * leaves the disk as it was. Expected bytes come from the shared fixture helpers, so a change of
 * the layout concerns them too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/game_data_form_fixture.h"
#include "gamedata/name_table.h"
#include "gamedata/srform.h"

namespace zek::gamedata {
namespace {

using test::GameDataFixture;
using test::slotNames;
using test::stringFileBytes;

// Row 0 is already a name and not a heading, so row r of the result is name slot r.
std::vector<std::string> stringRows(const SRForm& form) {
    std::vector<std::string> rows;
    for (int r = 0; r < form.SFG2.rows(); ++r) {
        rows.push_back(form.SFG2.textMatrix(r, 0));
    }
    return rows;
}

// Joins two bytes, low byte first. The casts are needed because char may be signed: 0xFF would
// otherwise count as -1 instead of 255. Both offset and offset + 1 must lie inside bytes.
unsigned field(const std::string& bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]) +
           256u * static_cast<unsigned char>(bytes[offset + 1]);
}

struct StringFormFixture : GameDataFixture {
    explicit StringFormFixture(int edition = 7) : GameDataFixture(edition) {}
    SRForm& strings() { return program.form<SRForm>("SRForm"); }
    bool load() {
        // Starts false, so a run that never reaches the assignment counts as a failed load.
        bool ok = false;
        act([&] { ok = strings().LoadStringFile(); });
        return ok;
    }
    bool make() {
        bool ok = false;
        act([&] { ok = strings().MakeStringFile(); });
        return ok;
    }
};

TEST(SRFormForm, theGamesTableIsMadeAnewWithTheWholeLengthInItsSizeField) {
    struct Case {
        const char* name;
        std::string file;
    };
    // The inputs differ in size field or padding but hold the same names, so one expected output
    // serves for all three.
    const std::vector<Case> cases = {
        {"the game's own table", stringFileBytes(slotNames(), false)},
        {"a table this window made", stringFileBytes(slotNames(), true)},
        {"fixed-width slots padded with zero bytes", stringFileBytes(slotNames(), false, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StringFormFixture f;
        f.putGameFile("pnames.str", c.file);
        ASSERT_TRUE(f.load());
        EXPECT_EQ(stringRows(f.strings()), slotNames());
        EXPECT_FALSE(f.strings().visible());
        ASSERT_TRUE(f.make());
        const std::string made = f.gameFile("pnames.str");
        EXPECT_EQ(made, stringFileBytes(slotNames(), true));
        EXPECT_EQ(field(made, 0), made.size());
        // The newer editions' reader finds the same names in it.
        auto table = readNameTable(made);
        ASSERT_TRUE(table.ok());
        EXPECT_EQ(table->names, slotNames());
        EXPECT_EQ(f.messageCount(), 0u);
    }
}

// SFG1 has one column per byte: row 0 shows the character, row 1 the decimal value, row 2 the
// position counted from 1.
TEST(SRFormForm, theByteGridShowsEveryByteOfTheFile) {
    StringFormFixture f;
    const std::string file = stringFileBytes(slotNames(), false);
    f.putGameFile("pnames.str", file);
    ASSERT_TRUE(f.load());
    const platform::Grid& bytes = f.strings().SFG1;
    ASSERT_EQ(bytes.cols(), static_cast<int>(file.size()));
    EXPECT_FALSE(bytes.visible());
    EXPECT_EQ(bytes.textMatrix(1, 0), std::to_string(static_cast<unsigned char>(file[0])));
    EXPECT_EQ(bytes.textMatrix(0, 2), "");  // a zero byte shows no character
    EXPECT_EQ(bytes.textMatrix(1, 2), "0");
    // The 8-byte header and 30 entries of 4 bytes come first, so the text starts at offset 8 + 120
    // = 128, which row 2 shows as 129.
    const int firstName = 8 + 4 * 30;
    EXPECT_EQ(bytes.textMatrix(0, firstName), "P");
    EXPECT_EQ(bytes.textMatrix(1, firstName), "80");
    EXPECT_EQ(bytes.textMatrix(2, firstName), std::to_string(firstName + 1));

    ASSERT_TRUE(f.make());
    const std::string made = f.gameFile("pnames.str");
    ASSERT_EQ(bytes.cols(), static_cast<int>(made.size()));
    EXPECT_EQ(bytes.rows(), 3);
    // Both layouts have the same length, so the column count alone would not show a refill. This
    // cell does: it is the low byte of the size field, which the write changed.
    EXPECT_EQ(bytes.textMatrix(1, 0), std::to_string(static_cast<unsigned char>(made[0])));
}

TEST(SRFormForm, aLongerNameMovesTheLaterEntriesAndTheSizeField) {
    StringFormFixture f;
    const std::string before = stringFileBytes(slotNames(), true);
    f.putGameFile("pnames.str", before);
    ASSERT_TRUE(f.load());
    f.act([&] { f.strings().SFG2.setTextMatrix(5, 0, "  P51-D II  "); });
    ASSERT_TRUE(f.make());
    const std::string after = f.gameFile("pnames.str");
    // "P51-D" became 12 characters: 7 more, blanks kept.
    EXPECT_EQ(field(after, 0), field(before, 0) + 7);
    for (int k = 0; k < 30; ++k) {
        // Entry 5 keeps its position because the text grows behind its start; entries 6 to 29 move
        // by 7.
        const std::size_t at = 8 + 4 * static_cast<std::size_t>(k);
        EXPECT_EQ(field(after, at), field(before, at) + (k > 5 ? 7 : 0)) << "entry " << k;
    }
    ASSERT_TRUE(f.load());
    EXPECT_EQ(stringRows(f.strings())[5], "  P51-D II  ");
}

// Names are found by the entry table, so an empty name keeps its row: the installer renames
// the right slot and the table written back keeps all its names in their places.
TEST(SRFormForm, anEmptyNameKeepsItsRowAndTheLaterNamesTheirs) {
    // The first, a middle and the last slot. Slot 7 lies just before the row edited below, so a
    // reader that dropped the empty name would put the edit into slot 9.
    for (std::size_t emptySlot : {0u, 7u, 29u}) {
        SCOPED_TRACE(emptySlot);
        StringFormFixture f;
        std::vector<std::string> names = slotNames();
        names[emptySlot] = "";
        f.putGameFile("pnames.str", stringFileBytes(names, false));
        ASSERT_TRUE(f.load());
        EXPECT_EQ(stringRows(f.strings()), names);
        f.act([&] { f.strings().SFG2.setTextMatrix(8, 0, "Spit Vb"); });
        ASSERT_TRUE(f.make());
        names[8] = "Spit Vb";
        EXPECT_EQ(f.gameFile("pnames.str"), stringFileBytes(names, true));
        EXPECT_EQ(f.messageCount(), 0u);
    }
}

TEST(SRFormForm, aDamagedTableIsRefusedAndKept) {
    struct Case {
        const char* name;
        std::string file;
    };
    // Entry 6 gets the two low bytes of entry 5. Equal positions already count as not ascending.
    std::string notAscending = stringFileBytes(slotNames(), false);
    notAscending[8 + 4 * 6] = notAscending[8 + 4 * 5];
    notAscending[9 + 4 * 6] = notAscending[9 + 4 * 5];
    // Positions count from the end of the header, so entry 0 of 30 names is normally 120. A 4
    // points at the second entry instead.
    std::string insideTable = stringFileBytes(slotNames(), false);
    insideTable[8] = 4;
    insideTable[9] = 0;
    std::string pastEnd = stringFileBytes(slotNames(), false);
    // Low byte first, 0xFF and 0x10 make 4351.
    pastEnd[8] = static_cast<char>(0xFF);
    pastEnd[9] = static_cast<char>(0x10);
    // The short case passes its length, 9, because the zero bytes in the literal would otherwise
    // end the string early. The last case claims 31 names for a table of 30.
    const std::vector<Case> cases = {
        {"entries that do not ascend", notAscending},
        {"entry 0 inside the entry table", insideTable},
        {"shorter than entry 0", std::string("\x0c\0\0\0\x01\0\0\0\x04", 9)},
        {"entry 0 past the end", pastEnd},
        {"a count that does not match", stringFileBytes(slotNames(), false).replace(4, 1, "\x1f")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StringFormFixture f;
        // A good load comes first, so the refusal below must also take back the permission to
        // write that this load gave.
        f.putGameFile("pnames.str", stringFileBytes(slotNames(), false));
        ASSERT_TRUE(f.load());
        f.putGameFile("pnames.str", c.file);
        EXPECT_FALSE(f.load());
        EXPECT_EQ(f.messageCount(), 1u);
        EXPECT_NE(f.lastMessage().find("pnames.str"), std::string::npos);
        // The grids still hold the table read before; the installer's write is refused.
        EXPECT_EQ(stringRows(f.strings()), slotNames());
        EXPECT_FALSE(f.make());
        EXPECT_EQ(f.gameFile("pnames.str"), c.file);
        EXPECT_EQ(f.messageCount(), 1u);
    }
}

TEST(SRFormForm, aMissingOrUnreadTableIsNeverWritten) {
    StringFormFixture f;
    EXPECT_FALSE(f.load());
    EXPECT_FALSE(f.make());
    EXPECT_FALSE(f.hasGameFile("pnames.str"));
    EXPECT_EQ(f.messageCount(), 1u);

    // The file is good but was not loaded, so the grids hold none of its names and a write would
    // lose them.
    StringFormFixture unread;
    unread.putGameFile("pnames.str", stringFileBytes(slotNames(), false));
    EXPECT_FALSE(unread.make());
    EXPECT_EQ(unread.gameFile("pnames.str"), stringFileBytes(slotNames(), false));
    EXPECT_EQ(unread.messageCount(), 1u);

    StringFormFixture gone;
    gone.putGameFile("pnames.str", stringFileBytes(slotNames(), false));
    ASSERT_TRUE(gone.load());
    // A loaded table is not enough: the write does not create the file anew once it is gone.
    std::remove(gone.dir.path("EAW/pnames.str").c_str());
    EXPECT_FALSE(gone.make());
    EXPECT_FALSE(gone.hasGameFile("pnames.str"));
    EXPECT_EQ(gone.messageCount(), 1u);
}

TEST(SRFormForm, onlyTheEarlyEditionsHaveTheWindow) {
    // 2 and 7 are the outermost editions tested with the form; 1 and 8 lie just outside them.
    for (int edition : {2, 3, 7}) {
        GameDataFixture f(edition);
        EXPECT_TRUE(f.program.isRegistered("SRForm")) << edition;
    }
    for (int edition : {1, 8, 45}) {
        GameDataFixture f(edition);
        EXPECT_FALSE(f.program.isRegistered("SRForm")) << edition;
    }
}

}  // namespace
}  // namespace zek::gamedata
