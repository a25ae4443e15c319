/*
 * Checks three row models, for folders, skins and aircraft, against the grid controls that display
 * them. Each test changes the rows and reads the cells, then writes an "S" straight into a cell
 * and expects the rows to ignore it. The aircraft test also sorts the grid, which moves cells
 * without going through the rows, so the rows have to be told afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aircraft/aircraft_grid_rows.h"
#include "aircraft/skin_grid.h"
#include "app/main_window_under_test.h"
#include "core/folder_rows.h"
#include "core/program.h"
#include "core/skin_rows.h"
#include "folders/folder_grid.h"
#include "platform/desktop/scripted_desktop.h"

// The folder and skin rows keep the loaded state; their grids only show it.

namespace zek::app {
namespace {

// The program takes the desktop and the window takes the program, so the members are declared in
// that order.
struct Window {
    Window() : program(Edition(45), desktop), main(program) {}

    folders::FolderGridRows& rows() { return main.window.page<folders::FolderGrid>()->rows(); }
    platform::Grid& grid() { return *main.window.control<platform::Grid>("Unigrid"); }

    platform::ScriptedDesktop desktop;
    core::Program program;
    test::MainWindowUnderTest main;
};

TEST(FolderRowModel, theGridIsPaintedFromTheRowsAndTheirMarksLiveInTheRows) {
    Window w;
    folders::FolderGridRows& rows = w.rows();
    EXPECT_EQ(w.main.window.port<core::FolderRows>(), &rows);
    rows.clear();
    EXPECT_EQ(rows.add("Z:/ZEK/T-Hills", "T-Hills"), 1);
    EXPECT_EQ(rows.add("Z:/ZEK/G-Sky", "G-Sky"), 2);
    platform::Grid& grid = w.grid();
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(2, 0), "Z:/ZEK/G-Sky");
    EXPECT_EQ(grid.textMatrix(2, 1), "G-Sky");
    EXPECT_EQ(rows.rowOf("Z:/ZEK/G-Sky"), 2);
    // 0 means not found; it cannot be mistaken for a folder because row 0 is the heading.
    EXPECT_EQ(rows.rowOf("Z:/ZEK/None"), 0);

    rows.setLoaded(2, true);
    EXPECT_EQ(grid.textMatrix(2, 2), "S");
    EXPECT_EQ(grid.cellBackColor(2, 1), folders::FolderGridRows::kLoadedColour);
    EXPECT_EQ(rows.loadedRows(), std::vector<int>{2});
    EXPECT_EQ(rows.loadedNames(), std::vector<std::string>{"G-Sky"});

    // A mark written into a cell by other hands loads nothing.
    grid.setTextMatrix(1, 2, "S");
    EXPECT_FALSE(rows.loaded(1));
    EXPECT_EQ(rows.loadedNames(), std::vector<std::string>{"G-Sky"});

    // Clearing a mark leaves the name's colour to the caller.
    rows.clearMark(2);
    EXPECT_FALSE(rows.loaded(2));
    EXPECT_EQ(grid.textMatrix(2, 2), "");
    // The mark is gone but the colour stays until setLoaded(2, false) restores the default.
    EXPECT_EQ(grid.cellBackColor(2, 1), folders::FolderGridRows::kLoadedColour);
    rows.setLoaded(2, false);
    EXPECT_EQ(grid.cellBackColor(2, 1), w.program.state().DefaultCellColour);
    EXPECT_TRUE(rows.loadedRows().empty());

    rows.clear();
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(grid.rows(), 1);
}

TEST(SkinRowModel, theSkinGridIsPaintedFromTheRowsAndAStrayMarkLoadsNothing) {
    Window w;
    aircraft::SkinGridRows& rows = w.main.window.page<aircraft::SkinGrid>()->rows();
    EXPECT_EQ(w.main.window.port<core::SkinRows>(), &rows);
    platform::Grid& grid = *w.main.window.control<platform::Grid>("SK1");
    rows.clear();
    // The first row added below has four TAB-separated fields, one for each column.
    grid.setCols(4);
    // The fields fill columns 0 to 3: the name, an empty mark, the model code "P51D" and "Red".
    EXPECT_EQ(rows.add("A-05 Mustang\t\tP51D\tRed"), 1);
    // A folder name holding a TAB spills into the mark column: not a mark, and not loadable.
    EXPECT_EQ(rows.add("A-09 Odd\tname"), 2);
    EXPECT_EQ(rows.name(1), "A-05 Mustang");
    EXPECT_EQ(rows.modelCode(1), "P51D");
    EXPECT_TRUE(rows.markable(1));
    // Here "name" lands in column 1, where the mark belongs, so the row cannot be marked; even a
    // real "S" written there later leaves it unloaded.
    EXPECT_FALSE(rows.markable(2));
    EXPECT_FALSE(rows.loaded(2));

    rows.setMark(1, core::SkinRows::Mark::Loaded);
    EXPECT_EQ(grid.textMatrix(1, 1), "S");
    EXPECT_EQ(grid.cellBackColor(1, 0), aircraft::SkinGridRows::kLoadedColour);
    EXPECT_EQ(rows.loadedNames(), std::vector<std::string>{"A-05 Mustang"});
    grid.setTextMatrix(2, 1, "S");
    EXPECT_FALSE(rows.loaded(2));

    // Renaming keeps the mark: the row stays loaded and is listed under its new name.
    rows.rename(1, "A-05 Blue");
    EXPECT_EQ(grid.textMatrix(1, 0), "A-05 Blue");
    EXPECT_EQ(rows.rowOf("A-05 Blue"), 1);
    EXPECT_EQ(rows.loadedNames(), std::vector<std::string>{"A-05 Blue"});
    rows.clearMark(1);
    EXPECT_FALSE(rows.loaded(1));
    EXPECT_EQ(grid.textMatrix(1, 1), "");
}

// The names start in descending order, so an ascending sort carries the installed "P-09 Spit" from
// row 1 to row 3, and a mark tied to the row number would end up on "P-01 Camel".
TEST(AircraftRowModel, theInstalledMarksFollowTheirRowsThroughASort) {
    Window w;
    auto& rows = *w.main.window.page<aircraft::AircraftGridRows>();
    platform::Grid& grid = *w.main.window.control<platform::Grid>("G1");
    rows.clear();
    rows.setColumns(7);
    grid.setRows(4);
    grid.setFixedRows(1);
    const char* names[] = {"P-09 Spit", "P-05 Mustang", "P-01 Camel"};
    for (int r = 1; r <= 3; ++r) {
        grid.setTextMatrix(r, 0, names[r - 1]);
    }
    // The names were written straight into the cells, so the rows are given the same list, in the
    // same order, before any mark is set.
    rows.listed({names[0], names[1], names[2]});
    rows.setInstalled(1, true);
    EXPECT_EQ(grid.textMatrix(1, 4), "S");
    EXPECT_EQ(rows.installedNames(), std::vector<std::string>{"P-09 Spit"});
    // A mark written into a cell by other hands installs nothing.
    grid.setTextMatrix(2, 4, "S");
    EXPECT_FALSE(rows.installed(2));
    // The stray mark is removed so that the sort does not carry it along and only the real one is
    // left to follow.
    grid.setTextMatrix(2, 4, "");

    // Selecting column 0 alone makes the name the sort key.
    grid.setRow(1);
    grid.setCol(0);
    grid.setColSel(0);
    grid.setRowSel(1);
    grid.sort(1);
    // This has to follow the sort, so that the rows' marks line up with the new order of the
    // cells.
    rows.sorted();
    EXPECT_EQ(rows.name(3), "P-09 Spit");
    EXPECT_TRUE(rows.installed(3));
    EXPECT_FALSE(rows.installed(1));
    EXPECT_EQ(grid.textMatrix(3, 4), "S");
}

}  // namespace
}  // namespace zek::app
