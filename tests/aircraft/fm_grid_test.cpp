/*
 * Checks how the flight model grid gets its rows, its installed marks and its description text,
 * and how a whole set is read from a folder. Edition 45 and edition 44 are compared throughout,
 * because FmGridOptions decides which folders are listed and where a row's code comes from. The
 * tests of marks use bare rows from rowsOfSlots(), while the tests of sets write real files into a
 * TestDir.
 */
#include "aircraft/fm_grid.h"

#include <gtest/gtest.h>

#include "aircraft/aircraft_fixture.h"
#include "aircraft/fm_set.h"
#include "support/test_dir.h"

namespace zek::aircraft {
namespace {

using test::aircraftFileText;
using test::aircraftValues;

// The table is built on the first call and shared by the tests, which can only read it.
const gamedata::AircraftCodes& codes() {
    static const gamedata::AircraftCodes table = gamedata::FillAircraftCodes();
    return table;
}

TEST(FmGridRow, NewestEditionShowsTheFilesOwnCode) {
    const FmGridOptions options = FmGridOptions::of(Edition(45));
    EXPECT_FALSE(options.needsPSubfolder);
    EXPECT_FALSE(options.codeFromSlotTable);
    const FmGridRow row =
        makeFmGridRow("Mustang III", aircraftFileText("Mustang", aircraftValues(5, 1000, "P51x")),
                      options, codes());
    // The code keeps the case of the file, and the upper-case form is held beside it.
    EXPECT_EQ(row, (FmGridRow{"Mustang III", "5", "P51x", "Mustang", false, "P51X", 5}));
}

TEST(FmGridRow, OlderEditionsShowTheSlotsCode) {
    const FmGridOptions options = FmGridOptions::of(Edition(44));
    EXPECT_TRUE(options.needsPSubfolder);
    EXPECT_TRUE(options.codeFromSlotTable);
    // The file's own code "xxxx" is ignored here: slot 11 gives SP09 from the table.
    const FmGridRow row = makeFmGridRow(
        "P-11 Spit", aircraftFileText("Spit", aircraftValues(11, 1, "xxxx")), options, codes());
    EXPECT_EQ(row.code, "SP09");
    EXPECT_EQ(row.upperCode, "SP09");
    // A slot that is none of the game's: no code to show.
    EXPECT_EQ(makeFmGridRow("P-99", "X\r\n42\r\n", options, codes()).code, "");

    // The "P-" prefix is matched with its case, and the newest edition does without it.
    EXPECT_TRUE(listsAircraftFolder("P-05 Mustang", options));
    EXPECT_FALSE(listsAircraftFolder("p-05 Mustang", options));
    EXPECT_FALSE(listsAircraftFolder("Mustang", options));
    EXPECT_TRUE(listsAircraftFolder("Mustang", FmGridOptions::of(Edition(45))));
}

// Fills in the folder and the slot text alone; the other fields keep their defaults.
std::vector<FmGridRow> rowsOfSlots(
    std::initializer_list<std::pair<const char*, const char*>> rows) {
    std::vector<FmGridRow> out;
    for (const auto& [folder, slot] : rows) {
        FmGridRow row;
        row.folder = folder;
        row.slotText = slot;
        out.push_back(row);
    }
    return out;
}

TEST(FmGridMarks, InstallingClearsOnlyTheMarksOfTheSameSlot) {
    auto rows = rowsOfSlots({{"P-05 a", "5"}, {"P-07 b", "7"}, {"P-07 c", "7.0"}, {"P-05 d", "5"}});
    rows[0].installed = true;
    rows[1].installed = true;
    // Row 3 (slot 5) goes into slot 7 through a target slot.
    const auto cleared = markInstalled(rows, 3, 7);
    // The target slot 7 counts, not the row's own slot 5. Row 1 therefore loses its mark and row 0
    // keeps it. Row 2 had no mark to lose, so it is not reported.
    EXPECT_EQ(cleared, (std::vector<std::size_t>{1}));
    EXPECT_TRUE(rows[0].installed);
    EXPECT_FALSE(rows[1].installed);
    EXPECT_TRUE(rows[3].installed);
    EXPECT_EQ(installedFolders(rows), (std::vector<std::string>{"P-05 a", "P-05 d"}));
}

TEST(FmGridMarks, ReplayMarksRowsWhoseFolderIsALineExactly) {
    auto rows = rowsOfSlots({{"P-05 a", "5"}, {"P-07 b", "7"}, {"P-09 c", "9"}});
    // "p-05 a" differs in case and "P-09 c " has a space at its end, so neither marks a row. The
    // result holds row indexes, not positions in the list of lines.
    const auto marked =
        replayInstalledMarks(rows, {"F-Set", "P-07 b", "p-05 a", "P-09 c ", "A-05 skin", "P-09 c"});
    EXPECT_EQ(marked, (std::vector<std::size_t>{1, 2}));
    EXPECT_FALSE(rows[0].installed);
    EXPECT_EQ(installedFolders(rows), (std::vector<std::string>{"P-07 b", "P-09 c"}));
}

TEST(FmGridDescription, EveryLineEndsWithCrLf) {
    // A bare LF becomes CR LF, and the last line gets an end it did not have. Empty text stays
    // empty and gains no line end.
    EXPECT_EQ(descriptionText("A fast one\nwith guns"), "A fast one\r\nwith guns\r\n");
    EXPECT_EQ(descriptionText(""), "");
}

TEST(FlightModelSet, ListsTheAircraftFoldersAndReadsMaxFuelUnsigned) {
    zek::test::TestDir dir;
    // b.zek is written before a.zek, so the order of creation cannot pass for the name order
    // expected below.
    dir.createFile("F-Set/P-05 Mustang/b.zek",
                   aircraftFileText("Second", aircraftValues(4, 1, "p51b")));
    dir.createFile("F-Set/P-05 Mustang/a.zek",
                   aircraftFileText("Mustang", aircraftValues(5, 1, "p51d")));
    dir.createFile("F-Set/P-06 Empty/readme.txt", "nothing");
    dir.createFile("F-Set/Other/x.zek", aircraftFileText("Other", aircraftValues(3, 1, "p47d")));
    std::string planes = test::planesDatBytes();
    // These are bytes 472 and 473, the maximum fuel at index 2, low byte first. 0x9234 is 37428,
    // which a signed 16-bit read would make negative.
    planes[4 + 216 * 2 + 36] = static_cast<char>(0x34);
    planes[4 + 216 * 2 + 37] = static_cast<char>(0x92);
    dir.createFile("F-Set/planes.dat", planes);

    const FlightModelSet older =
        readFlightModelSet(dir.path("F-Set"), FmGridOptions::of(Edition(44)), codes());
    EXPECT_TRUE(older.hasAircraftFolders);
    // "Other" lacks the prefix and "P-06 Empty" has no *.zek file, which leaves one row. The empty
    // folder is reported by name in withoutAircraftFile.
    ASSERT_EQ(older.rows.size(), 1u);
    EXPECT_EQ(older.rows[0].name, "Mustang");  // the first *.zek in name order
    EXPECT_EQ(older.withoutAircraftFile, (std::vector<std::string>{"P-06 Empty"}));
    ASSERT_TRUE(older.maxFuel);
    EXPECT_EQ((*older.maxFuel)[2], 0x9234);

    const FlightModelSet newest =
        readFlightModelSet(dir.path("F-Set"), FmGridOptions::of(Edition(45)), codes());
    // Without the prefix rule "Other" is listed too, and it sorts before "P-05 Mustang". "P-06
    // Empty" still gets no row.
    ASSERT_EQ(newest.rows.size(), 2u);
    EXPECT_EQ(newest.rows[0].folder, "Other");
    EXPECT_EQ(newest.rows[0].code, "p47d");
    EXPECT_EQ(newest.rows[1].folder, "P-05 Mustang");
}

TEST(FlightModelSet, ASetWithoutSubfoldersOrPlanesDatOffersNothing) {
    zek::test::TestDir dir;
    dir.createFile("F-Set/readme.txt", "x");
    const FlightModelSet set =
        readFlightModelSet(dir.path("F-Set"), FmGridOptions::of(Edition(45)), codes());
    EXPECT_FALSE(set.hasAircraftFolders);
    EXPECT_TRUE(set.rows.empty());
    // A missing planes.dat leaves maxFuel without a value, so callers must test it before reading
    // a slot.
    EXPECT_FALSE(set.maxFuel);
}

}  // namespace
}  // namespace zek::aircraft
