/*
 * Exercises the plane-set table, a grid of 31 rows by nine text cells: row 0 holds the headings
 * and row n belongs to slot n - 1. The first tests follow a table from its frame through the
 * player's edits to file bytes, then into a saved set, which puts a flight-model folder line
 * before those bytes, and back through the parser. Later tests pin what may be typed, how slot and
 * fuel cells are read, and how a filled table becomes a plan of skins, installs and notices. Tests
 * that need a framed table build their own copy, so edits never pass from one to another.
 */
#include "aircraft/plane_set_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files/text_file.h"

namespace zek::aircraft {
namespace {

using gamedata::AircraftSlot;

// Built on the first call and then shared by reference; it is const, so no test can alter the
// codes another test sees.
const gamedata::AircraftCodes& codes() {
    static const gamedata::AircraftCodes table = gamedata::FillAircraftCodes();
    return table;
}

// Returns by value, so a caller may edit its rows freely. Only row 0 and the label column are
// filled; the other cells of rows 1 to 30 stay empty.
PlaneSetTable framedTable() {
    PlaneSetTable table = emptyPlaneSetTable();
    writePlaneSetFrame(table, codes());
    return table;
}

// Nine cells need eight separators, so a row with nothing in it still has eight tabs before its
// line end.
std::string emptyRowLine() {
    return std::string(8, '\t') + "\r\n";
}

TEST(PlaneSetTable, FrameWritesHeadersAndSlotLabelsAndKeepsEntries) {
    PlaneSetTable table = emptyPlaneSetTable();
    table[4][PlaneSetCol::Skin] = "A-03 Thunderbolt";
    // The label column belongs to the frame: whatever stands there is overwritten, while the skin
    // cell beside it must survive. Row 4 is used because it lies inside the 12 rows left by the
    // resize.
    table[4][PlaneSetCol::Slot] = "stale";
    table.resize(12);  // a table short of rows gets its 31 again
    writePlaneSetFrame(table, codes());

    ASSERT_EQ(table.size(), 31u);
    EXPECT_EQ(table[0][0], "Skinslot");
    EXPECT_EQ(table[0][8], "Slot 5");
    EXPECT_EQ(table[1][0], " 0 p38h");
    EXPECT_EQ(table[30][0], " 29 v1v1");
    // A label is a blank, the slot number, a blank and the aircraft code, and row 4 carries slot 3
    // because the heading row shifts the slots by one.
    EXPECT_EQ(table[4][0], " 3 " + std::string(codes().code(AircraftSlot::fixed<3>())));
    EXPECT_EQ(table[4][PlaneSetCol::Skin], "A-03 Thunderbolt");
}

// The exact bytes after the player's edits, and the same bytes after a save and an open.
TEST(PlaneSetTable, FileBytesAfterEditsRoundTripThroughASavedSet) {
    PlaneSetTable table = framedTable();
    table[6][PlaneSetCol::Skin] = "A-05 Red Tail";
    // Asking for defaults also fills the two empty cells beside the folder: fuel becomes 100 and
    // the first target becomes 5, the row's own slot (6 - 1).
    assignFlightModel(table, 6, PlaneSetCol::FlightModel, "P-05 Mustang III", true);
    // The 7 is typed and deleted again, then 1 and 2 leave "12". Tab, CR, LF and 27 are refused,
    // so typing cannot put a separator into the cell.
    for (int key : std::initializer_list<int>{'7', kBackspace, '1', '2', '\t', '\r', '\n', 27}) {
        typeIntoPlaneSetCell(table[6][5], 5, key);
    }

    auto bytes = planeSetFileBytes(table);
    ASSERT_TRUE(bytes.ok()) << bytes.error().message;
    const auto lines = platform::splitLines(*bytes);
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0],
              "Skinslot\tA folder\tP folder\tFuel\tSlot 1\tSlot 2\tSlot 3\tSlot 4\tSlot 5");
    // Fuel 100 and target 5 are the defaults, 12 is the typed cell, and the last three tabs stand
    // for the empty columns 6 to 8.
    EXPECT_EQ(lines[6], " 5 p51d\tA-05 Red Tail\tP-05 Mustang III\t100\t5\t12\t\t\t");
    EXPECT_EQ(lines[1], " 0 p38h\t\t\t\t\t\t\t\t");
    EXPECT_EQ(bytes->substr(bytes->size() - 2), "\r\n");
    // Each row has its eight tabs whatever it holds, 248 in all; a reader that finds cells by
    // position depends on this.
    EXPECT_EQ(std::count(bytes->begin(), bytes->end(), '\t'), 31 * 8);

    auto saved = savedPlaneSetBytes({"F-Luftwaffe 44", table});
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(*saved, "F-Luftwaffe 44\r\n" + *bytes);

    auto opened = parseSavedPlaneSet(*saved);
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    EXPECT_EQ(opened->flightModelFolder, "F-Luftwaffe 44");
    EXPECT_EQ(opened->table, table);
    // Writing the parsed table again must give identical bytes, so repeated opening and saving
    // cannot add or lose rows or trailing empty cells.
    EXPECT_EQ(*planeSetFileBytes(opened->table), *bytes);
}

TEST(PlaneSetTable, EmptyTableIsThirtyOneLinesOfEightTabs) {
    auto bytes = planeSetFileBytes(emptyPlaneSetTable());
    ASSERT_TRUE(bytes.ok());
    std::string expected;
    for (int i = 0; i < 31; ++i) {
        expected += emptyRowLine();
    }
    EXPECT_EQ(*bytes, expected);

    // A saved set made with no flight-model set loaded starts with an empty line.
    EXPECT_EQ(*savedPlaneSetBytes({"", emptyPlaneSetTable()}), "\r\n" + expected);
}

TEST(PlaneSetTable, ReadingPadsOrCutsToThirtyOneRows) {
    // An empty Planeset.txt (the first start) gives 31 empty rows.
    auto none = parsePlaneSetLines({});
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(*none, emptyPlaneSetTable());

    // Short input is filled up in both directions: cells missing at the end of a line become
    // empty, and so do the rows after the last line.
    auto few = parsePlaneSetLines({"Skinslot\tA folder", " 0 p38h\tA-00 Lightning\t\t100"});
    ASSERT_TRUE(few.ok());
    ASSERT_EQ(few->size(), 31u);
    EXPECT_EQ((*few)[0][1], "A folder");
    EXPECT_EQ((*few)[0][2], "");
    EXPECT_EQ((*few)[1][1], "A-00 Lightning");
    EXPECT_EQ((*few)[1][3], "100");
    EXPECT_EQ((*few)[30], PlaneSetRow{});

    std::vector<std::string> many(40, "x");
    // Index 30 is the last of the 31 rows and index 31 the first one cut, so an off-by-one in the
    // limit shows here.
    many[30] = "last kept";
    many[31] = "first dropped";
    auto cut = parsePlaneSetLines(many);
    ASSERT_TRUE(cut.ok());
    ASSERT_EQ(cut->size(), 31u);
    EXPECT_EQ((*cut)[30][0], "last kept");

    // A saved set pads and cuts its table part in the same way.
    auto saved = parseSavedPlaneSet("F-Set\r\nSkinslot\r\n");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved->table.size(), 31u);
    EXPECT_EQ(saved->table[0][0], "Skinslot");
    // No bytes at all is valid input, read as an empty folder name with an empty table.
    auto empty = parseSavedPlaneSet("");
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty->flightModelFolder, "");
    EXPECT_EQ(empty->table, emptyPlaneSetTable());
}

TEST(PlaneSetTable, MalformedFilesAreRefusedWhole) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The first two cases start with an empty folder line, so it is the table row that gets them
    // refused: nine tabs make ten cells, one too many. The last two fail on the folder line
    // itself, which must be a plain name.
    for (const Case& c : {
             Case{"ten cells", "\r\n" + std::string(9, '\t') + "\r\n"},
             Case{"a control character", "\r\n 0 p38h\tA-00\x01x\r\n"},
             Case{"a folder line stepping out", "..\\Skinfolder\r\n"},
             Case{"a folder line with a separator", "F-Set/..\r\n"},
         }) {
        EXPECT_FALSE(parseSavedPlaneSet(c.bytes).ok()) << c.name;
    }
    // A malformed line beyond row 30 is still refused: the file as a whole is malformed.
    std::vector<std::string> lines(35);
    // Ten tabs make eleven cells, at an index that the cut to 31 rows would have dropped.
    lines[33] = std::string(10, '\t');
    EXPECT_FALSE(parsePlaneSetLines(lines).ok());
}

TEST(PlaneSetTable, CellsTheLayoutCannotCarryAreRefusedBeforeWriting) {
    // A tab would split the cell in two and a CR or LF would break its row, so the file would read
    // back differently from the table that was written.
    for (const char* cell : {"a\tb", "a\rb", "a\nb"}) {
        PlaneSetTable table = framedTable();
        table[9][PlaneSetCol::Skin] = cell;
        auto bytes = planeSetFileBytes(table);
        ASSERT_FALSE(bytes.ok());
        // The message counts rows and columns from zero, just as the table is indexed.
        EXPECT_NE(bytes.error().message.find("row 9, column 1"), std::string::npos);
    }
    // The folder name is the first line of a saved set; a line break in it would push its second
    // half into the table.
    EXPECT_FALSE(savedPlaneSetBytes({"F-a\r\nb", emptyPlaneSetTable()}).ok());
}

TEST(PlaneSetTable, SetNamesMustBeOnePlainFileName) {
    for (const char* good : {"My set", "44 summer.txt", "Jagdgeschwader 26"}) {
        EXPECT_TRUE(checkPlaneSetName(good).ok()) << good;
    }
    // Besides separators, a colon, control characters and wildcards, names ending in a dot or
    // blank are refused: Windows drops those endings, so the file would get another name than the
    // one asked for.
    for (const char* bad : {"", ".", "..", "..\\eaw.exe", "sub/set", "C:set", "tab\there",
                            "line\nend", "trailing.", "trailing ", "what?", "a*"}) {
        auto status = checkPlaneSetName(bad);
        EXPECT_FALSE(status.ok()) << bad;
        // EXPECT_FALSE does not end the test, so this guard keeps error() from being asked of a
        // status that is ok.
        if (!status.ok()) {
            EXPECT_FALSE(status.error().message.empty());
        }
    }
}

// The return value tells whether the cell changed. It is false for a refused key, for backspace in
// an empty cell, and for any key tried in columns 0 to 2, backspace included.
TEST(PlaneSetTable, TypingAppendsPrintableCharactersAndBackspaceDeletes) {
    struct Case {
        int col;
        std::string before;
        int key;
        std::string after;
        bool changed;
    };
    for (const Case& c : {
             Case{3, "", '5', "5", true},
             Case{8, "12", '7', "127", true},
             Case{4, "12", kBackspace, "1", true},
             Case{4, "", kBackspace, "", false},
             Case{4, "1", '\t', "1", false},
             Case{4, "1", '\r', "1", false},
             Case{4, "1", '\n', "1", false},
             Case{4, "1", 27, "1", false},
             Case{4, "1", 127, "1", false},
             Case{5, "", 'x', "x", true},  // no range check while typing
             Case{5, "", 0xE9, "\xE9", true},
             Case{2, "P-05", '1', "P-05", false},  // the folder columns take no typing
             Case{1, "A-05", kBackspace, "A-05", false},
             Case{0, " 5 p51d", '1', " 5 p51d", false},
         }) {
        // The function edits its argument in place and the case is const, so it works on a copy.
        std::string cell = c.before;
        EXPECT_EQ(typeIntoPlaneSetCell(cell, c.col, c.key), c.changed) << c.col << " " << c.key;
        EXPECT_EQ(cell, c.after) << c.col << " " << c.key;
    }
}

// Blanks around the number are dropped but a blank inside it is not, and two digits are the most
// allowed: "07" is slot 7, while "007" and "2 9" give no slot.
TEST(PlaneSetTable, SlotCellsAreWholeNumbersFromZeroToTwentyNine) {
    for (const auto& [cell, slot] : std::vector<std::pair<std::string, int>>{
             {"0", 0}, {"7", 7}, {"07", 7}, {"29", 29}, {" 3 ", 3}}) {
        auto found = targetSlotOfCell(cell);
        ASSERT_TRUE(found.has_value()) << cell;
        EXPECT_EQ(found->number(), slot);
    }
    for (const char* cell :
         {"", "30", "-1", "3.5", "1e1", "x", "7a", "007", "\x08", "&H5", "2 9", "+4"}) {
        EXPECT_FALSE(targetSlotOfCell(cell).has_value()) << cell;
    }
}

TEST(PlaneSetTable, FuelCellsChooseTheOption) {
    using F = FuelOption;
    struct Case {
        const char* cell;
        std::optional<F> lax;
        std::optional<F> strict;
    };
    // The upper limits belong to the lower option: 75 is still three quarters, 50 a half and 25 a
    // quarter. The two readings part only for "0", an empty cell and text, where the lax one falls
    // back to a quarter and the strict one gives nothing. A negative number gives nothing in
    // either.
    for (const Case& c : {
             Case{"100", F::Full, F::Full},
             Case{"80", F::Full, F::Full},
             Case{"75", F::ThreeQuarters, F::ThreeQuarters},
             Case{"51", F::ThreeQuarters, F::ThreeQuarters},
             Case{"50", F::Half, F::Half},
             Case{"26", F::Half, F::Half},
             Case{"25", F::Quarter, F::Quarter},
             Case{"1", F::Quarter, F::Quarter},
             Case{"0", F::Quarter, std::nullopt},
             Case{"", F::Quarter, std::nullopt},
             Case{"abc", F::Quarter, std::nullopt},
             Case{" 6 0", F::ThreeQuarters, F::ThreeQuarters},  // blanks inside are ignored
             Case{"-5", std::nullopt, std::nullopt},
         }) {
        EXPECT_EQ(fuelOptionOfCell(c.cell, false), c.lax) << c.cell;
        EXPECT_EQ(fuelOptionOfCell(c.cell, true), c.strict) << c.cell;
    }
}

TEST(PlaneSetTable, AssigningAFlightModelFillsOnlyEmptyDefaults) {
    PlaneSetTable table = framedTable();
    // The folder goes into whichever cell is current, here "Fuel"; the defaults still follow.
    assignFlightModel(table, 10, PlaneSetCol::Fuel, "P-09 Hurricane", true);
    // The fuel cell now holds the folder name, so it is not empty and the default of 100 stays
    // out.
    EXPECT_EQ(table[10][PlaneSetCol::Fuel], "P-09 Hurricane");
    EXPECT_EQ(table[10][PlaneSetCol::FirstTarget], "9");

    table[11][PlaneSetCol::Fuel] = "50";
    table[11][PlaneSetCol::FirstTarget] = "3";
    assignFlightModel(table, 11, PlaneSetCol::FlightModel, "P-10 Spit", true);
    // Without the player's values these cells would have become 100 and 10.
    EXPECT_EQ(table[11][PlaneSetCol::Fuel], "50");
    EXPECT_EQ(table[11][PlaneSetCol::FirstTarget], "3");

    // Without defaults (the oldest plane-set window) only the cell changes.
    assignFlightModel(table, 12, PlaneSetCol::FlightModel, "P-11 Spit", false);
    EXPECT_EQ(table[12][PlaneSetCol::FirstTarget], "");
    EXPECT_EQ(table[12][PlaneSetCol::Fuel], "");
}

TEST(PlaneSetTable, PlanActsOnlyOnListedRowsAndValidSlots) {
    PlaneSetTable table = framedTable();
    table[1][PlaneSetCol::Skin] = "A-00 Lightning";
    table[2][PlaneSetCol::Skin] = "A-01 Missing";
    table[3][PlaneSetCol::Skin] = "..";
    table[4][PlaneSetCol::FlightModel] = "P-03 Jug";
    table[4][PlaneSetCol::Fuel] = "50";
    // Target cells are judged one by one: 3 and 7 pass, while 30 is out of range and the next is
    // no number, and neither stops the row from being installed.
    table[4][4] = "3";
    table[4][5] = "7";
    table[4][6] = "30";
    table[4][7] = "x\x08";
    table[5][PlaneSetCol::FlightModel] = "P-04 Gone";
    table[5][4] = "4";
    table[6][PlaneSetCol::FlightModel] = "P-03 Jug";  // no slot cells: fuel only
    table[6][PlaneSetCol::Fuel] = "-5";

    // The repeated name shows which grid row wins. Row numbers in the plan count from one, so the
    // last entry, at index 2, is row 3.
    const std::vector<std::string> skins = {"A-00 Lightning", "A-02 Other", "A-00 Lightning"};
    const std::vector<std::string> fms = {"P-03 Jug", "P-05 Mustang"};
    const PlaneSetApplyPlan plan = planPlaneSet(table, skins, fms, false);

    ASSERT_EQ(plan.skins.size(), 1u);
    EXPECT_EQ(plan.skins[0].tableRow, 1);
    EXPECT_EQ(plan.skins[0].skinRow, 3);  // the last of two rows of that name
    EXPECT_EQ(plan.skins[0].folder, "A-00 Lightning");

    ASSERT_EQ(plan.installs.size(), 2u);
    EXPECT_EQ(plan.installs[0].tableRow, 4);
    EXPECT_EQ(plan.installs[0].fmRow, 1);
    EXPECT_EQ(plan.installs[0].fuel, FuelOption::Half);
    ASSERT_EQ(plan.installs[0].slots.size(), 2u);
    EXPECT_EQ(plan.installs[0].slots[0].number(), 3);
    EXPECT_EQ(plan.installs[0].slots[1].number(), 7);
    EXPECT_EQ(plan.installs[1].tableRow, 6);
    // A fuel cell of -5 leaves the option unset but neither drops the install nor adds a notice.
    EXPECT_FALSE(plan.installs[1].fuel.has_value());
    EXPECT_TRUE(plan.installs[1].slots.empty());

    // Skipped: two unlisted skins, two bad slot cells and one unlisted flight model.
    ASSERT_EQ(plan.notices.size(), 5u);
    // Notices come with the skins first, then the flight models in table order: two skins, the two
    // bad cells of row 4, then the unlisted model of row 5.
    EXPECT_NE(plan.notices[0].find("A-01 Missing"), std::string::npos);
    EXPECT_NE(plan.notices[2].find("\"30\""), std::string::npos);
    EXPECT_NE(plan.notices[4].find("P-04 Gone"), std::string::npos);
}

TEST(PlaneSetTable, PlanOnEmptyGridsInstallsNothing) {
    PlaneSetTable table = framedTable();
    table[1][PlaneSetCol::Skin] = "A-00";
    table[1][PlaneSetCol::FlightModel] = "P-00";
    table[1][4] = "0";
    const PlaneSetApplyPlan plan = planPlaneSet(table, {}, {}, true);
    EXPECT_TRUE(plan.skins.empty());
    EXPECT_TRUE(plan.installs.empty());
    // One notice is for the skin and one for the flight model; the valid target cell adds none,
    // since its row is never installed.
    EXPECT_EQ(plan.notices.size(), 2u);
}

}  // namespace
}  // namespace zek::aircraft
