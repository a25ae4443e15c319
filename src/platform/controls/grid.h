#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/control.h"

namespace zek::platform {

/// A grid of text cells with a current cell, per-cell colours, column widths and row
/// heights (a height of 0 hides a row), fixed rows and columns, the cell under the mouse,
/// tab-separated row insertion and sorting.
///
/// Moving the current cell, from code or by the player, raises LeaveCell, then
/// RowColChange and EnterCell. A cell colour of 0 is the grid's normal background.
class Grid : public Control {
  public:
    Grid(Form& form, std::string name, int index = -1);

    int rows() const { return static_cast<int>(cells_.size()); }
    void setRows(int n);
    int cols() const { return cols_; }
    void setCols(int n);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int n);

    int row() const { return row_; }
    void setRow(int r);
    int col() const { return col_; }
    void setCol(int c);
    /// The far corner of the selection; setting Row or Col resets it to the current cell.
    int rowSel() const { return rowSel_; }
    void setRowSel(int r);
    int colSel() const { return colSel_; }
    void setColSel(int c);
    int topRow() const { return topRow_; }
    void setTopRow(int r);

    const std::string& textMatrix(int r, int c) const;
    /// The rows from `first` on whose text in column `c` is `text`, top to bottom.
    std::vector<int> rowsWithText(int c, std::string_view text, int first = 0) const;
    void setTextMatrix(int r, int c, std::string text);
    /// The current cell's text.
    const std::string& text() const { return textMatrix(row_, col_); }
    void setText(std::string text) { setTextMatrix(row_, col_, std::move(text)); }

    std::int64_t cellBackColor(int r, int c) const;
    void setCellBackColor(int r, int c, std::int64_t colour);
    std::int64_t cellForeColor(int r, int c) const;
    void setCellForeColor(int r, int c, std::int64_t colour);
    bool cellFontBold(int r, int c) const;
    void setCellFontBold(int r, int c, bool bold);
    /// The current cell's colour (Basic's CellBackColor without indexes).
    std::int64_t cellBackColor() const { return cellBackColor(row_, col_); }
    void setCellBackColor(std::int64_t colour) { setCellBackColor(row_, col_, colour); }

    int colWidth(int c) const;
    void setColWidth(int c, int twips);
    int rowHeight(int r) const;
    void setRowHeight(int r, int twips);
    /// 0 left, 1 left-centre ... as Basic numbers them; the front end maps them.
    int colAlignment(int c) const;
    void setColAlignment(int c, int alignment);

    /// The row and column under the mouse at the last mouse event. A mouse event finds them
    /// from its position: the fixed rows and columns from the top and left edge, then the
    /// others from TopRow down and from the first column after the fixed ones; rows and
    /// columns of size 0 take no room, and a position beyond the last row or column counts
    /// as that row or column.
    int mouseRow() const { return mouseRow_; }
    int mouseCol() const { return mouseCol_; }
    /// The middle of a cell in twips inside the grid, as the mouse events see it.
    void cellMiddle(int row, int col, int& x, int& y) const;

    /// Adds a row whose TAB-separated fields fill the columns from 0, at the end or at `at`.
    void addItem(const std::string& tabSeparated, int at = -1);
    void removeItem(int r);
    /// Empties every cell's text; rows, columns and colours stay.
    void clear();
    /// Sorts the rows from Row to RowSel (every non-fixed row when Row and RowSel are the
    /// same) by the columns from Col to ColSel: 1 and 2 generic
    /// ascending/descending (numbers as numbers), 3 and 4 numeric, 5 and 6 text ignoring
    /// case, 7 and 8 text with case.
    void sort(int mode);

    bool redraw() const { return redraw_; }
    void setRedraw(bool v);

    std::function<void()> onEnterCell;
    std::function<void()> onLeaveCell;
    std::function<void()> onRowColChange;

    /// The player's click on a cell itself: the mouse cell and the current cell move there,
    /// then Click.
    bool playerCell(int row, int col) override;
    /// A whole click with the left button in the middle of a cell: focus, MouseDown, the
    /// click on the cell, MouseUp. False when there is no such cell.
    bool playerMouseCell(int row, int col);
    /// The mouse moves over the middle of a cell without a button (MouseMove).
    void playerHover(int row, int col) override;

    bool getProperty(std::string_view name, const Args& args, Value& out) const override;
    bool setProperty(std::string_view name, const Args& args, const Value& value) override;

  protected:
    void pointerAt(int x, int y) override;

  private:
    struct Cell {
        std::string text;
        std::int64_t back = 0;
        std::int64_t fore = 0;
        bool bold = false;
    };
    void checkCell(int r, int c, std::string_view what) const;
    void checkRow(int r, std::string_view what) const;
    void checkCol(int c, std::string_view what) const;
    void moveCurrent(int r, int c);
    /// Puts the mouse on the middle of a cell and returns the event's arguments.
    MouseArgs pointAtCell(int r, int c, int button);
    const Cell& cell(int r, int c) const;
    Cell& cell(int r, int c);

    std::vector<std::vector<Cell>> cells_;
    std::vector<int> rowHeights_;
    std::vector<int> colWidths_;
    std::vector<int> colAlignments_;
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1, col_ = 1;
    int rowSel_ = 1, colSel_ = 1;
    int topRow_ = 1;
    int mouseRow_ = 0, mouseCol_ = 0;
    bool redraw_ = true;
};

}  // namespace zek::platform
