/*
 * Checks that FolderGridRows owns the loaded state and that the Unigrid control merely mirrors it.
 * Changes made through the rows must reach the cells, while changes made to the cells must not
 * reach the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window_under_test.h"
#include "core/folder_rows.h"
#include "core/program.h"
#include "folders/folder_grid.h"
#include "platform/desktop/scripted_desktop.h"

// The folder rows keep the loaded state; the folder grid only shows it.

namespace zek::app {
namespace {

// Both accessors look their object up in the same window, so a change through rows() can be
// checked in grid().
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
    // Code that asks the window for the FolderRows port gets this same object, so there is one
    // loaded state, not two.
    EXPECT_EQ(w.main.window.port<core::FolderRows>(), &rows);
    rows.clear();
    // Row numbers start at 1 because row 0 is the heading; that leaves 0 free as rowOf's answer
    // for an unknown path.
    EXPECT_EQ(rows.add("Z:/ZEK/T-Hills", "T-Hills"), 1);
    EXPECT_EQ(rows.add("Z:/ZEK/G-Sky", "G-Sky"), 2);
    platform::Grid& grid = w.grid();
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(2, 0), "Z:/ZEK/G-Sky");
    EXPECT_EQ(grid.textMatrix(2, 1), "G-Sky");
    EXPECT_EQ(rows.rowOf("Z:/ZEK/G-Sky"), 2);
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
    EXPECT_EQ(grid.cellBackColor(2, 1), folders::FolderGridRows::kLoadedColour);
    // Unlike clearMark, this also puts the default colour back.
    rows.setLoaded(2, false);
    EXPECT_EQ(grid.cellBackColor(2, 1), w.program.state().DefaultCellColour);
    EXPECT_TRUE(rows.loadedRows().empty());

    rows.clear();
    EXPECT_EQ(rows.count(), 0);
    // The heading row survives a clear.
    EXPECT_EQ(grid.rows(), 1);
}

}  // namespace
}  // namespace zek::app
