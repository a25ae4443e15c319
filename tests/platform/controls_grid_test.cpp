/*
 * Checks the grid control of the platform layer: cell storage, the current cell and its events,
 * the selection, sorting, and what a player's click or hover does. Each test gets its own scripted
 * desktop, application and form from the fixture, sets up the grid in code or through its player
 * calls, and then reads the state back. Some tests also go through getProperty and setProperty,
 * which take upper-case names and a list of indexes and must agree with the direct calls. Order
 * matters in the set-up: moving the row or column resets the selection, and handlers installed
 * before the grid is positioned would record the set-up moves too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"

namespace zek::platform {
namespace {

using Texts = std::vector<std::string>;

constexpr std::int64_t kGreen = rgb(192, 255, 192);
constexpr std::int64_t kOrange = rgb(255, 224, 192);

struct GridForm : Form {
    explicit GridForm(Application& app) : Form(app, "Grids") {}
    Grid grid{*this, "MSFlexGrid1"};
};

// Members are built in the order declared, and each needs the one before it: the application takes
// the desktop, the form takes the application, and grid is a mere alias for the form's control.
// Reordering them would bind references to objects not yet constructed.
struct GridTest : ::testing::Test {
    ScriptedDesktop desktop;
    Application app{desktop};
    GridForm form{app};
    Grid& grid = form.grid;
    std::vector<std::string> events;

    // The handlers read the current cell at the moment they run, so the log shows when the move
    // takes effect: Leave carries the old cell, RowColChange and Enter the new one. Call this
    // after the starting cell is set, or those moves land in events as well.
    void logCellEvents() {
        grid.onLeaveCell = [this] { events.push_back("Leave " + here()); };
        grid.onRowColChange = [this] { events.push_back("RowColChange " + here()); };
        grid.onEnterCell = [this] { events.push_back("Enter " + here()); };
        grid.onClick = [this] { events.push_back("Click " + here()); };
    }
    std::string here() const {
        return std::to_string(grid.row()) + "," + std::to_string(grid.col());
    }

    Texts column(int c) const {
        Texts out;
        for (int r = 0; r < grid.rows(); ++r) {
            out.push_back(grid.textMatrix(r, c));
        }
        return out;
    }
    // A header row, no fixed column, and one data row per text of the first column.
    void fillColumn0(const Texts& texts) {
        // Without this, column 0 would be a fixed column and not data. Cutting the grid to one row
        // next leaves just the header, so the first added text becomes row 1, and the row numbers
        // in the tests follow the order of the texts.
        grid.setFixedCols(0);
        grid.setRows(1);
        grid.setCols(2);
        grid.setTextMatrix(0, 0, "Name");
        for (const std::string& text : texts) {
            grid.addItem(text);
        }
    }
    // Row and Col go first because setting either pulls the selection back to the current cell.
    // With the ends set earlier, select(1, 4, 0, 1) would end up selecting the single cell 1,0.
    void select(int row, int rowSel, int col, int colSel) {
        grid.setRow(row);
        grid.setCol(col);
        grid.setRowSel(rowSel);
        grid.setColSel(colSel);
    }
};

TEST_F(GridTest, GrowingRowsAndColumnsKeepsTheCells) {
    grid.setRows(3);
    grid.setCols(3);
    grid.setTextMatrix(2, 2, "corner");
    grid.setTextMatrix(1, 0, "left");
    grid.setCellBackColor(2, 2, kGreen);
    grid.setRowHeight(2, 0);
    grid.setColWidth(2, 3000);

    // Growing from 3 by 3 to 6 by 5 must keep text, colour, row height and column width at their
    // old indexes. Cell 2,2 is the old last corner, so it would show a wrong offset if cells were
    // laid out again by the new column count.
    grid.setRows(6);
    grid.setCols(5);
    EXPECT_EQ(grid.textMatrix(2, 2), "corner");
    EXPECT_EQ(grid.textMatrix(1, 0), "left");
    EXPECT_EQ(grid.cellBackColor(2, 2), kGreen);
    EXPECT_EQ(grid.rowHeight(2), 0);
    EXPECT_EQ(grid.colWidth(2), 3000);
    // Column 4 is new in each of the six rows, and row 5 is new across the old columns, so both
    // directions of growth are checked for blank cells.
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(grid.textMatrix(r, 4), "") << r;
        EXPECT_EQ(grid.cellBackColor(r, 4), 0) << r;
    }
    EXPECT_EQ(grid.textMatrix(5, 2), "");
    EXPECT_EQ(grid.cellBackColor(5, 2), 0);

    // Cells cut off by shrinking are gone when the grid grows again.
    grid.setRows(2);
    grid.setCols(2);
    grid.setRows(3);
    grid.setCols(3);
    EXPECT_EQ(grid.textMatrix(2, 2), "");
    EXPECT_EQ(grid.cellBackColor(2, 2), 0);
    EXPECT_EQ(grid.textMatrix(1, 0), "left");
}

TEST_F(GridTest, CellColoursStartAtZero) {
    grid.setRows(4);
    grid.setCols(3);
    // Makes the grid five rows, so the loop below covers a row made by addItem as well as those
    // made by setRows.
    grid.addItem("added");
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            EXPECT_EQ(grid.cellBackColor(r, c), 0) << r << "," << c;
        }
    }
    grid.setRow(2);
    grid.setCol(1);
    // The form without coordinates colours the current cell, here 2,1. The property with an empty
    // index list reads the current cell too, so it turns back to 0 once the column moves to 2.
    grid.setCellBackColor(kOrange);
    EXPECT_EQ(grid.cellBackColor(2, 1), kOrange);
    Value current;
    ASSERT_TRUE(grid.getProperty("CELLBACKCOLOR", {}, current));
    EXPECT_EQ(current.asLong(), kOrange);
    grid.setCol(2);
    ASSERT_TRUE(grid.getProperty("CELLBACKCOLOR", {}, current));
    EXPECT_EQ(current.asLong(), 0);
}

TEST_F(GridTest, AddItemSplitsTabSeparatedFieldsOverTheColumns) {
    grid.setRows(1);
    grid.setCols(3);
    struct Case {
        const char* line;
        Texts cells;
    };
    const Case cases[] = {
        {"a\tb\tc", {"a", "b", "c"}},       {"a\tb", {"a", "b", ""}},  // fewer fields than columns
        {"only", {"only", "", ""}},         {"", {"", "", ""}},
        {"a\tb\tc\td\te", {"a", "b", "c"}},  // fields beyond the last column are dropped
        {"\t\tz", {"", "", "z"}},
    };
    for (const Case& c : cases) {
        grid.addItem(c.line);
        // addItem without an index appends, so the new row is the last one. Starting from one row,
        // the six cases end at seven rows.
        const int r = grid.rows() - 1;
        const Texts got{grid.textMatrix(r, 0), grid.textMatrix(r, 1), grid.textMatrix(r, 2)};
        EXPECT_EQ(got, c.cells) << "line \"" << c.line << '"';
    }
    EXPECT_EQ(grid.rows(), 7);
}

TEST_F(GridTest, AddItemAtAnIndexInsertsBeforeThatRow) {
    fillColumn0({"one", "three"});
    grid.setCellBackColor(2, 0, kGreen);
    // "three" is at row 2 here, so it moves to row 3 along with its green cell, and the new row 2
    // starts uncoloured. The grid then has four rows, which makes index 4 in the next call the
    // append position; index 9 further down lies beyond it and throws.
    grid.addItem("two\tsecond", 2);
    grid.addItem("four", 4);
    EXPECT_EQ(column(0), (Texts{"Name", "one", "two", "three", "four"}));
    EXPECT_EQ(grid.textMatrix(2, 1), "second");
    EXPECT_EQ(grid.cellBackColor(3, 0), kGreen);  // the colour stays with "three"
    EXPECT_EQ(grid.cellBackColor(2, 0), 0);
    EXPECT_THROW(grid.addItem("far", 9), RuntimeError);
}

TEST_F(GridTest, RemoveItemTakesTheRowWithItsColoursAndHeight) {
    fillColumn0({"one", "two", "three", "four"});
    grid.setCellBackColor(3, 0, kGreen);
    grid.setRowHeight(3, 0);
    // Removes "two", so "three" moves from row 3 to row 2 with its colour and zero height. "four"
    // slides into row 3 and must not inherit either of them. Four rows remain, so index 4 is then
    // one past the end and throws.
    grid.removeItem(2);
    EXPECT_EQ(column(0), (Texts{"Name", "one", "three", "four"}));
    EXPECT_EQ(grid.cellBackColor(2, 0), kGreen);
    EXPECT_EQ(grid.rowHeight(2), 0);
    EXPECT_NE(grid.rowHeight(3), 0);
    EXPECT_EQ(grid.cellBackColor(3, 0), 0);
    EXPECT_THROW(grid.removeItem(4), RuntimeError);
}

TEST_F(GridTest, ARowHeightOfZeroStaysZero) {
    grid.setRows(5);
    grid.setRowHeight(3, 0);
    EXPECT_EQ(grid.rowHeight(3), 0);
    Value height;
    ASSERT_TRUE(grid.getProperty("ROWHEIGHT", {Value(3)}, height));
    EXPECT_EQ(height.asLong(), 0);
    // Zero is a stored height that hides the row, not a mark for "use the default"; resizing in
    // either direction must not replace it.
    grid.setRows(8);
    grid.setCols(4);
    EXPECT_EQ(grid.rowHeight(3), 0);
    // Shown again with the height of row 0.
    grid.setRowHeight(3, grid.rowHeight(0));
    EXPECT_EQ(grid.rowHeight(3), grid.rowHeight(0));
    EXPECT_GT(grid.rowHeight(3), 0);
}

TEST_F(GridTest, CellAccessOutsideTheGridIsARuntimeError) {
    grid.setRows(3);
    grid.setCols(2);
    // Pairs of row and column for a grid of 3 by 2. {3, 0} and {0, 2} are the first indexes past
    // each end, which an off-by-one check would let through, and the negative ones must not wrap
    // round to large positions.
    const int cells[][2] = {{-1, 0}, {3, 0}, {0, 2}, {0, -1}, {10, 10}};
    for (const auto& rc : cells) {
        const int r = rc[0];
        const int c = rc[1];
        EXPECT_THROW((void)grid.textMatrix(r, c), RuntimeError) << r << "," << c;
        EXPECT_THROW(grid.setTextMatrix(r, c, "x"), RuntimeError) << r << "," << c;
        EXPECT_THROW((void)grid.cellBackColor(r, c), RuntimeError) << r << "," << c;
        Value out;
        EXPECT_THROW(grid.getProperty("TEXTMATRIX", {Value(r), Value(c)}, out), RuntimeError);
    }
    // The current cell obeys the same limits: with three rows and two columns, row 3 and column 2
    // are each one past the end.
    EXPECT_THROW(grid.setRow(3), RuntimeError);
    EXPECT_THROW(grid.setCol(2), RuntimeError);
    EXPECT_THROW((void)grid.rowHeight(3), RuntimeError);
}

TEST_F(GridTest, MovingTheCurrentCellFromCodeRaisesTheCellEvents) {
    grid.setRows(5);
    grid.setCols(4);
    grid.setRow(1);
    grid.setCol(1);
    logCellEvents();

    grid.setRow(3);
    EXPECT_EQ(events, (std::vector<std::string>{"Leave 1,1", "RowColChange 3,1", "Enter 3,1"}));
    events.clear();
    grid.setCol(2);
    EXPECT_EQ(events, (std::vector<std::string>{"Leave 3,1", "RowColChange 3,2", "Enter 3,2"}));
    events.clear();
    grid.setRow(3);  // the same cell: nothing
    grid.setCol(2);
    // Assigning the value it already has is silent through the property as well, so both ways in
    // share the check for a real move.
    grid.setProperty("ROW", {}, Value(3));
    EXPECT_TRUE(events.empty());
    // The property converts text to a number, so "4" moves the row just as the number 4 would.
    grid.setProperty("ROW", {}, Value("4"));
    EXPECT_EQ(events, (std::vector<std::string>{"Leave 3,2", "RowColChange 4,2", "Enter 4,2"}));
}

TEST_F(GridTest, ThePlayersClickOnACellEntersItThenClicks) {
    grid.setRows(5);
    grid.setCols(4);
    logCellEvents();

    EXPECT_TRUE(grid.playerCell(2, 3));
    // Row and column change in one step here, with a single set of three events. Calling setRow
    // and then setCol would raise two sets and pass through the cell 2,1.
    EXPECT_EQ(events, (std::vector<std::string>{"Leave 1,1", "RowColChange 2,3", "Enter 2,3",
                                                "Click 2,3"}));
    EXPECT_EQ(grid.mouseRow(), 2);
    EXPECT_EQ(grid.mouseCol(), 3);

    events.clear();
    EXPECT_TRUE(grid.playerCell(2, 3));  // the cell it is on already
    EXPECT_EQ(events, (std::vector<std::string>{"Click 2,3"}));

    events.clear();
    EXPECT_TRUE(grid.playerCell(0, 2));  // a fixed cell is no current cell
    // The logged cell is still 2,3 because a click on a fixed cell leaves Row and Col alone; a
    // handler learns where the pointer was from mouseRow, which is 0.
    EXPECT_EQ(events, (std::vector<std::string>{"Click 2,3"}));
    EXPECT_EQ(grid.mouseRow(), 0);

    events.clear();
    // With five rows, row 5 does not exist: the call reports false and raises nothing, where code
    // access to such a cell throws.
    EXPECT_FALSE(grid.playerCell(5, 0));
    EXPECT_TRUE(events.empty());
}

TEST_F(GridTest, SettingRowOrColResetsTheSelection) {
    grid.setRows(6);
    grid.setCols(4);
    struct Case {
        const char* property;
        int value;
        int rowSel;
        int colSel;
    };
    const Case cases[] = {
        {"ROW", 2, 2, 1}, {"COL", 3, 1, 3}, {"ROW", 1, 1, 1},  // the current row again still resets
    };
    // Each round starts from cell 1,1 with the selection stretched to 5,2. Setting ROW to 2 must
    // give 2,1: the row end follows the new row and the column end also falls back to the current
    // column, though only ROW was set. The third case changes no cell and still resets, unlike the
    // cell events.
    for (const Case& c : cases) {
        grid.setRow(1);
        grid.setCol(1);
        grid.setRowSel(5);
        grid.setColSel(2);
        grid.setProperty(c.property, {}, Value(c.value));
        EXPECT_EQ(grid.rowSel(), c.rowSel) << c.property << " = " << c.value;
        EXPECT_EQ(grid.colSel(), c.colSel) << c.property << " = " << c.value;
    }
}

TEST_F(GridTest, SortModesOrderTheSelectedRows) {
    const Texts data{"10", "9", "apple", "Banana", "2", "cherry"};
    struct Case {
        int mode;
        Texts sorted;
    };
    const Case cases[] = {
        {1, {"2", "9", "10", "apple", "Banana", "cherry"}},  // generic: numbers as numbers
        {2, {"cherry", "Banana", "apple", "10", "9", "2"}},  // generic descending
        {5, {"10", "2", "9", "apple", "Banana", "cherry"}},  // text, case-blind
        {6, {"cherry", "Banana", "apple", "9", "2", "10"}},  // text descending, case-blind
    };
    for (const Case& c : cases) {
        // A new form per mode keeps rows sorted by one case out of the next, so each mode starts
        // from the same unsorted data.
        GridForm fresh(app);
        Grid& g = fresh.grid;
        g.setFixedCols(0);
        g.setRows(1);
        g.setTextMatrix(0, 0, "zzz header");
        for (const std::string& text : data) {
            g.addItem(text);
        }
        g.setRow(1);
        g.setCol(0);
        g.setRowSel(g.rows() - 1);
        g.setColSel(0);
        // Assigning SORT performs the sort at once on the selected rows, here 1 to 6, with column
        // 0 as the key.
        g.setProperty("SORT", {}, Value(c.mode));
        Texts got;
        for (int r = 1; r < g.rows(); ++r) {
            got.push_back(g.textMatrix(r, 0));
        }
        EXPECT_EQ(got, c.sorted) << "mode " << c.mode;
        // In the ascending modes this text would sink to the last row if row 0 took part in the
        // sort.
        EXPECT_EQ(g.textMatrix(0, 0), "zzz header") << "mode " << c.mode;
    }
}

TEST_F(GridTest, SortTouchesOnlyRowsFromRowToRowSel) {
    fillColumn0({"e", "d", "c", "b", "a"});
    // The selection may run upwards: RowSel above Row.
    select(4, 2, 0, 0);
    // Rows 2 to 4 hold "d", "c" and "b" and come out as "b", "c", "d". "e" in row 1 and "a" in row
    // 5 are out of order but lie outside the range, so they stay.
    grid.sort(1);
    EXPECT_EQ(column(0), (Texts{"Name", "e", "b", "c", "d", "a"}));
}

TEST_F(GridTest, SortOfASingleSelectedRowSortsEveryNonFixedRow) {
    fillColumn0({"e", "d", "c", "b", "a"});
    grid.setFixedRows(2);  // "Name" and "e" stay where they are
    grid.setRow(4);
    grid.setCol(0);  // makes the selection one cell, as code that only picks a column does
    grid.setProperty("SORT", {}, Value(1));
    // RowSel equals Row, so the range widens to rows 2 to 5, whatever the current row is: "d",
    // "c", "b", "a" become "a" to "d". The current row stays at 4 although its contents have
    // changed.
    EXPECT_EQ(column(0), (Texts{"Name", "e", "a", "b", "c", "d"}));
    EXPECT_EQ(grid.row(), 4);
}

TEST_F(GridTest, SortKeysAreTheColumnsFromColToColSel) {
    fillColumn0({});
    for (const char* line : {"b\t2", "a\t9", "b\t1", "a\t10"}) {
        grid.addItem(line);
    }
    select(1, 4, 0, 1);
    // Column 0 decides first and column 1 breaks ties, both as numbers where they can be: the two
    // "a" rows come out as 9 before 10, which a text comparison would reverse.
    grid.sort(1);
    EXPECT_EQ(column(0), (Texts{"Name", "a", "a", "b", "b"}));
    EXPECT_EQ(column(1), (Texts{"", "9", "10", "1", "2"}));

    // Keyed on column 1 alone, column 0 comes along with its row.
    select(1, 4, 1, 1);
    // Descending on column 1 gives 10, 9, 2, 1. If column 0 still counted as a key, the "b" rows
    // would come first.
    grid.sort(2);
    EXPECT_EQ(column(1), (Texts{"", "10", "9", "2", "1"}));
    EXPECT_EQ(column(0), (Texts{"Name", "a", "a", "b", "b"}));
}

TEST_F(GridTest, SortedRowsCarryTheirColours) {
    fillColumn0({"c", "a", "b"});
    grid.setCellBackColor(1, 0, kGreen);   // "c"
    grid.setCellBackColor(2, 1, kOrange);  // "a", second column
    grid.setCellFontBold(3, 0, true);      // "b"
    select(1, 3, 0, 0);
    // The order "c", "a", "b" becomes "a", "b", "c", so the green cell goes from row 1 to 3, the
    // orange one from 2 to 1 and the bold one from 3 to 2. The last two checks make sure the
    // formats were moved and not copied, leaving nothing at the old places.
    grid.sort(5);
    EXPECT_EQ(column(0), (Texts{"Name", "a", "b", "c"}));
    EXPECT_EQ(grid.cellBackColor(3, 0), kGreen);
    EXPECT_EQ(grid.cellBackColor(1, 1), kOrange);
    EXPECT_TRUE(grid.cellFontBold(2, 0));
    EXPECT_EQ(grid.cellBackColor(1, 0), 0);
    EXPECT_FALSE(grid.cellFontBold(3, 0));
}

TEST_F(GridTest, SortLeavesTheFixedRowsInPlace) {
    grid.setFixedCols(0);
    grid.setRows(4);
    grid.setFixedRows(2);
    grid.setTextMatrix(0, 0, "z");
    grid.setTextMatrix(1, 0, "y");
    grid.setTextMatrix(2, 0, "b");
    grid.setTextMatrix(3, 0, "a");
    // Starts below the two fixed rows. "z" and "y" would end up at the bottom of an ascending sort
    // if they were included.
    select(2, 3, 0, 0);
    grid.sort(1);
    EXPECT_EQ(column(0), (Texts{"z", "y", "a", "b"}));
}

TEST_F(GridTest, HoverSetsMouseRowAndColWithoutMovingTheCell) {
    grid.setRows(6);
    grid.setCols(4);
    int moves = 0;
    int entered = 0;
    grid.onMouseMove = [&moves] { ++moves; };
    grid.onEnterCell = [&entered] { ++entered; };
    grid.playerHover(4, 2);
    EXPECT_EQ(grid.mouseRow(), 4);
    EXPECT_EQ(grid.mouseCol(), 2);
    Value v;
    ASSERT_TRUE(grid.getProperty("MOUSEROW", {}, v));
    EXPECT_EQ(v.asLong(), 4);
    ASSERT_TRUE(grid.getProperty("MOUSECOL", {}, v));
    EXPECT_EQ(v.asLong(), 2);
    // A fixed cell can be hovered like any other, so the second hover also counts as a move and
    // sets the mouse cell to 0,0. The current cell keeps its starting place at 1,1.
    grid.playerHover(0, 0);
    EXPECT_EQ(grid.mouseRow(), 0);
    EXPECT_EQ(grid.mouseCol(), 0);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
}

}  // namespace
}  // namespace zek::platform
