/*
 * Keeps a rectangular table of text cells together with its current cell, selection, scroll
 * position and the cell under the mouse. The column count sizes each cell row as well as the width
 * and alignment lists, and the row heights run parallel to the cell rows, so a change of shape has
 * to touch all of them. Public accessors check their indexes first and then use the unchecked cell
 * lookup. Moves of the current cell by script or by player meet in moveCurrent, which raises the
 * events. Simulated mouse input turns cells into positions and positions back into cells with two
 * helpers that must measure lines in the same way. The property functions at the end map
 * upper-case names onto these methods.
 */
#include "platform/controls/grid.h"

#include <algorithm>
#include <cstdlib>

#include "platform/text/basic.h"

namespace zek::platform {

namespace {
constexpr int kDefaultRowHeight = 240;
constexpr int kDefaultColWidth = 960;
}  // namespace

// Starts with two rows and two columns, matching the member defaults: one fixed row and column,
// and cell (1, 1) as the current cell. The four lists are sized here because the later resizing
// code assumes that they already agree.
Grid::Grid(Form& form, std::string name, int index)
    : Control(form, ControlKind::Grid, std::move(name), index) {
    setBackColor(SystemColour::WindowBackground);
    setForeColor(SystemColour::WindowText);
    cells_.assign(2, std::vector<Cell>(static_cast<std::size_t>(cols_)));
    rowHeights_.assign(2, kDefaultRowHeight);
    colWidths_.assign(static_cast<std::size_t>(cols_), kDefaultColWidth);
    colAlignments_.assign(static_cast<std::size_t>(cols_), 0);
}

// Valid rows run from 0 to rows() - 1, fixed rows included. The property name in `what` only
// serves the error text.
void Grid::checkRow(int r, std::string_view what) const {
    if (r < 0 || r >= rows()) {
        throw RuntimeError(BasicError::SubscriptOutOfRange,
                           reference() + "." + std::string(what) + " row " + std::to_string(r));
    }
}

void Grid::checkCol(int c, std::string_view what) const {
    if (c < 0 || c >= cols_) {
        throw RuntimeError(BasicError::SubscriptOutOfRange,
                           reference() + "." + std::string(what) + " column " + std::to_string(c));
    }
}

void Grid::checkCell(int r, int c, std::string_view what) const {
    checkRow(r, what);
    checkCol(c, what);
}

// Does no range check, so callers run checkCell or checkCol first or loop within the bounds; a bad
// index here is undefined behaviour.
const Grid::Cell& Grid::cell(int r, int c) const {
    return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

Grid::Cell& Grid::cell(int r, int c) {
    return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

// Rows are added or dropped at the bottom, and the surviving ones keep their contents. Zero rows
// are allowed; the current row is then 0 although no such cell exists, so reading the current
// cell's text throws.
void Grid::setRows(int n) {
    if (n < 0) {
        throw RuntimeError(BasicError::InvalidPropertyValue, reference() + ".Rows");
    }
    // The fixed rows can never outnumber the rows, so shrinking below them lowers their count too.
    if (n < fixedRows_) {
        fixedRows_ = n;
    }
    cells_.resize(static_cast<std::size_t>(n), std::vector<Cell>(static_cast<std::size_t>(cols_)));
    rowHeights_.resize(static_cast<std::size_t>(n), kDefaultRowHeight);
    // Shrinking from 10 rows to 4 with row 7 current makes row 3 current and collapses the row
    // selection onto it. This bypasses moveCurrent, so no cell events are raised.
    if (row_ >= n) {
        row_ = rowSel_ = std::max(n - 1, 0);
    }
    if (topRow_ >= n) {
        topRow_ = std::max(fixedRows_, 0);
    }
    changed();
}

// Works as setRows does, but the column count lives in cols_, and each existing row has to be
// resized by itself to keep the table rectangular.
void Grid::setCols(int n) {
    if (n < 0) {
        throw RuntimeError(BasicError::InvalidPropertyValue, reference() + ".Cols");
    }
    if (n < fixedCols_) {
        fixedCols_ = n;
    }
    cols_ = n;
    for (auto& r : cells_) {
        r.resize(static_cast<std::size_t>(n));
    }
    colWidths_.resize(static_cast<std::size_t>(n), kDefaultColWidth);
    colAlignments_.resize(static_cast<std::size_t>(n), 0);
    if (col_ >= n) {
        col_ = colSel_ = std::max(n - 1, 0);
    }
    changed();
}

// All rows may be fixed, since n may equal rows(). The current cell stays where it is, even if it
// now lies in the fixed part.
void Grid::setFixedRows(int n) {
    if (n < 0 || n > rows()) {
        throw RuntimeError(BasicError::InvalidPropertyValue, reference() + ".FixedRows");
    }
    fixedRows_ = n;
    changed();
}

void Grid::setFixedCols(int n) {
    if (n < 0 || n > cols_) {
        throw RuntimeError(BasicError::InvalidPropertyValue, reference() + ".FixedCols");
    }
    fixedCols_ = n;
    changed();
}

// Callers have already checked r and c. Moving onto the current cell only collapses the selection
// and raises nothing, so repeated assignments of the same Row or Col do not trigger the handlers.
void Grid::moveCurrent(int r, int c) {
    if (r == row_ && c == col_) {
        rowSel_ = r;
        colSel_ = c;
        return;
    }
    // Raised before the fields change, so that a LeaveCell handler still reads the old Row and
    // Col, while the two later events see the new ones.
    raise(onLeaveCell);
    row_ = rowSel_ = r;
    col_ = colSel_ = c;
    changed();
    raise(onRowColChange);
    raise(onEnterCell);
}

// Going through moveCurrent also resets ColSel to the current column. A script must therefore set
// Row and Col first and RowSel and ColSel afterwards, or the selection is lost.
void Grid::setRow(int r) {
    checkRow(r, "Row");
    moveCurrent(r, col_);
}

void Grid::setCol(int c) {
    checkCol(c, "Col");
    moveCurrent(row_, c);
}

// The corner may lie above or below the current row; sort orders the two itself.
void Grid::setRowSel(int r) {
    checkRow(r, "RowSel");
    rowSel_ = r;
}

void Grid::setColSel(int c) {
    checkCol(c, "ColSel");
    colSel_ = c;
}

// A fixed row is accepted here. The position helpers take the larger of this value and the fixed
// count, so it then acts like the first row after the fixed ones.
void Grid::setTopRow(int r) {
    checkRow(r, "TopRow");
    topRow_ = r;
    changed();
}

// The reference points into the grid's own storage, so copy the text before removing rows,
// resizing or sorting.
const std::string& Grid::textMatrix(int r, int c) const {
    checkCell(r, c, "TextMatrix");
    return cell(r, c).text;
}

// Compares whole texts with case. A negative `first` counts as 0, which includes the fixed rows,
// and one past the end gives an empty result.
std::vector<int> Grid::rowsWithText(int c, std::string_view text, int first) const {
    checkCol(c, "TextMatrix");
    std::vector<int> found;
    for (int r = std::max(first, 0); r < rows(); ++r) {
        if (cell(r, c).text == text) {
            found.push_back(r);
        }
    }
    return found;
}

void Grid::setTextMatrix(int r, int c, std::string text) {
    checkCell(r, c, "TextMatrix");
    cell(r, c).text = std::move(text);
    changed();
}

std::int64_t Grid::cellBackColor(int r, int c) const {
    checkCell(r, c, "CellBackColor");
    return cell(r, c).back;
}

void Grid::setCellBackColor(int r, int c, std::int64_t colour) {
    checkCell(r, c, "CellBackColor");
    cell(r, c).back = colour;
    changed();
}

std::int64_t Grid::cellForeColor(int r, int c) const {
    checkCell(r, c, "CellForeColor");
    return cell(r, c).fore;
}

void Grid::setCellForeColor(int r, int c, std::int64_t colour) {
    checkCell(r, c, "CellForeColor");
    cell(r, c).fore = colour;
    changed();
}

bool Grid::cellFontBold(int r, int c) const {
    checkCell(r, c, "CellFontBold");
    return cell(r, c).bold;
}

void Grid::setCellFontBold(int r, int c, bool bold) {
    checkCell(r, c, "CellFontBold");
    cell(r, c).bold = bold;
    changed();
}

int Grid::colWidth(int c) const {
    checkCol(c, "ColWidth");
    return colWidths_[static_cast<std::size_t>(c)];
}

void Grid::setColWidth(int c, int twips) {
    checkCol(c, "ColWidth");
    colWidths_[static_cast<std::size_t>(c)] = twips;
    changed();
}

int Grid::rowHeight(int r) const {
    checkRow(r, "RowHeight");
    return rowHeights_[static_cast<std::size_t>(r)];
}

void Grid::setRowHeight(int r, int twips) {
    checkRow(r, "RowHeight");
    rowHeights_[static_cast<std::size_t>(r)] = twips;
    changed();
}

int Grid::colAlignment(int c) const {
    checkCol(c, "ColAlignment");
    return colAlignments_[static_cast<std::size_t>(c)];
}

void Grid::setColAlignment(int c, int alignment) {
    checkCol(c, "ColAlignment");
    colAlignments_[static_cast<std::size_t>(c)] = alignment;
    changed();
}

// A negative `at` appends, and so does `at` equal to rows(); only a larger value throws.
void Grid::addItem(const std::string& tabSeparated, int at) {
    if (at > rows()) {
        throw RuntimeError(BasicError::SubscriptOutOfRange,
                           reference() + ".AddItem at " + std::to_string(at));
    }
    std::vector<Cell> line(static_cast<std::size_t>(cols_));
    std::size_t start = 0;
    for (int c = 0; c < cols_; ++c) {
        const std::size_t tab = tabSeparated.find('\t', start);
        // Without another tab, the count is npos less start, which substr cuts off at the end of
        // the text. With two columns, "a", TAB, TAB, "b" gives "a" and an empty text, and "b" is
        // dropped; columns without a field stay empty.
        line[static_cast<std::size_t>(c)].text = tabSeparated.substr(start, tab - start);
        if (tab == std::string::npos) {
            break;
        }
        start = tab + 1;
    }
    // The same position is used for cells and heights, so that each row keeps its own height.
    const std::size_t position = at < 0 ? cells_.size() : static_cast<std::size_t>(at);
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(position), std::move(line));
    rowHeights_.insert(rowHeights_.begin() + static_cast<std::ptrdiff_t>(position),
                       kDefaultRowHeight);
    changed();
}

// With one fixed row and three rows, row 2 can go because 3 <= 2 is false. With two rows left,
// removing row 1 is refused.
void Grid::removeItem(int r) {
    checkRow(r, "RemoveItem");
    if (rows() <= fixedRows_ + 1 && r >= fixedRows_) {
        // The last scrolling row cannot be removed: Basic's grid refuses it.
        throw RuntimeError(BasicError::CannotRemoveLastNonFixedRow, reference());
    }
    cells_.erase(cells_.begin() + r);
    rowHeights_.erase(rowHeights_.begin() + r);
    if (row_ >= rows()) {
        row_ = rowSel_ = rows() - 1;
    }
    changed();
}

// The texts of fixed rows and columns are emptied too, and bold flags stay.
void Grid::clear() {
    for (auto& r : cells_) {
        for (Cell& c : r) {
            c.text.clear();
        }
    }
    changed();
}

// Unknown modes are ignored without an error, and so is a selection that reaches into the fixed
// rows. The row indexes are sorted first, and whole rows are then moved, so colours, bold flags
// and heights travel with their text.
void Grid::sort(int mode) {
    if (mode < 1 || mode > 8) {
        return;
    }
    int firstRow = std::min(row_, rowSel_);
    int lastRow = std::max(row_, rowSel_);
    if (firstRow == lastRow) {
        // A selection of one row asks for every row below the fixed ones.
        firstRow = fixedRows_;
        lastRow = rows() - 1;
    }
    const int firstCol = std::min(col_, colSel_);
    const int lastCol = std::max(col_, colSel_);
    if (firstRow < fixedRows_ || lastRow >= rows()) {
        return;
    }
    // The even mode of each pair is the descending one.
    const bool descending = mode % 2 == 0;
    // Returns a negative, zero or positive number for ascending order; the direction is applied by
    // the caller. Mode 1 puts "9" before "10" because both are numbers, whereas mode 5 compares
    // characters and puts "10" first. Modes 7 and 8 use plain character order, so "B" comes before
    // "a".
    auto compareText = [&](const std::string& a, const std::string& b) -> int {
        bool aNumeric = false;
        bool bNumeric = false;
        const double x = Value(a).asDouble(&aNumeric);
        const double y = Value(b).asDouble(&bNumeric);
        switch (mode) {
            case 1:
            case 2:
                if (aNumeric && bNumeric) {
                    return x < y ? -1 : (x > y ? 1 : 0);
                }
                return compareNoCase(a, b);
            case 3:
            case 4:
                return x < y ? -1 : (x > y ? 1 : 0);
            case 5:
            case 6:
                return compareNoCase(a, b);
            default:
                return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
        }
    };
    std::vector<std::size_t> order;
    for (int r = firstRow; r <= lastRow; ++r) {
        order.push_back(static_cast<std::size_t>(r));
    }
    // The leftmost differing column decides. Rows equal in all the sort columns keep their
    // previous order, in descending modes as well, because the sign test is swapped rather than
    // the result negated; negating would make equal rows each come before the other, which the
    // sort forbids.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        for (int c = firstCol; c <= lastCol; ++c) {
            const int cmp = compareText(cells_[a][static_cast<std::size_t>(c)].text,
                                        cells_[b][static_cast<std::size_t>(c)].text);
            if (cmp != 0) {
                return descending ? cmp > 0 : cmp < 0;
            }
        }
        return false;
    });
    // The rows are copied out before any is written back, since a direct write would overwrite
    // rows still to be read. If rows 1 to 3 hold c, a, b, the order is 2, 3, 1, and row 1 receives
    // the old row 2.
    std::vector<std::vector<Cell>> sortedCells;
    std::vector<int> sortedHeights;
    for (std::size_t r : order) {
        sortedCells.push_back(cells_[r]);
        sortedHeights.push_back(rowHeights_[r]);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        cells_[static_cast<std::size_t>(firstRow) + i] = std::move(sortedCells[i]);
        rowHeights_[static_cast<std::size_t>(firstRow) + i] = sortedHeights[i];
    }
    changed();
}

// Setting the value it already has does not report a change.
void Grid::setRedraw(bool v) {
    if (v != redraw_) {
        redraw_ = v;
        changed();
    }
}

// An unknown cell returns false before any state changes. The mouse cell is stored first, so the
// handlers of the move and of Click can read it.
bool Grid::playerCell(int r, int c) {
    if (r < 0 || r >= rows() || c < 0 || c >= cols_) {
        return false;
    }
    mouseRow_ = r;
    mouseCol_ = c;
    // A click on a fixed cell selects nothing.
    if (r >= fixedRows_ && c >= fixedCols_) {
        moveCurrent(r, c);
    }
    // Fixed cells raise Click as well, which lets a handler react to a click on a heading through
    // MouseRow and MouseCol.
    raise(onClick);
    return true;
}

namespace {

// The line (row or column) at `position` twips, with the fixed lines first and the others
// from `first` on; a position past the last line is the last line.
int lineAt(int position, const std::vector<int>& sizes, int fixed, int first) {
    // Without any line the answer is 0, which is then not a valid index.
    const int count = static_cast<int>(sizes.size());
    if (count == 0) {
        return 0;
    }
    int edge = 0;
    int last = 0;
    auto walk = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const int size = sizes[static_cast<std::size_t>(i)];
            if (size <= 0) {
                continue;
            }
            last = i;
            if (position < edge + size) {
                return true;
            }
            edge += size;
        }
        return false;
    };
    if (walk(0, std::min(fixed, count)) || walk(std::max(first, fixed), count)) {
        return last;
    }
    return last;
}

// The middle of line `line` in twips, counted as lineAt counts.
int lineMiddle(int line, const std::vector<int>& sizes, int fixed, int first) {
    int edge = 0;
    for (int i = 0; i < std::min(fixed, line); ++i) {
        edge += std::max(sizes[static_cast<std::size_t>(i)], 0);
    }
    if (line >= fixed) {
        for (int i = std::max(first, fixed); i < line; ++i) {
            edge += std::max(sizes[static_cast<std::size_t>(i)], 0);
        }
    }
    return edge + std::max(sizes[static_cast<std::size_t>(line)], 0) / 2;
}

}  // namespace

// Only rows scroll, so the columns pass the fixed count as their first line.
void Grid::pointerAt(int x, int y) {
    mouseRow_ = lineAt(y, rowHeights_, fixedRows_, topRow_);
    mouseCol_ = lineAt(x, colWidths_, fixedCols_, fixedCols_);
}

void Grid::cellMiddle(int r, int c, int& x, int& y) const {
    checkCell(r, c, "cell");
    x = lineMiddle(c, colWidths_, fixedCols_, fixedCols_);
    y = lineMiddle(r, rowHeights_, fixedRows_, topRow_);
}

// An invalid cell throws in cellMiddle, before the mouse cell is altered.
MouseArgs Grid::pointAtCell(int r, int c, int button) {
    MouseArgs mouse{button, ShiftState::None, 0, 0};
    cellMiddle(r, c, mouse.x, mouse.y);
    // The cell the player meant, even one that a position cannot reach (scrolled away).
    mouseRow_ = r;
    mouseCol_ = c;
    return mouse;
}

// Outside the cells the hover is treated as one over the control as a whole.
void Grid::playerHover(int r, int c) {
    if (r < 0 || c < 0 || r >= rows() || c >= cols_) {
        Control::playerHover();
        return;
    }
    onMouseMove(pointAtCell(r, c, MouseButton::None));
}

// The range test comes first, so a missing cell neither takes the focus nor raises an event. The
// position is worked out again for MouseUp, because a click handler may have scrolled or resized
// the grid.
bool Grid::playerMouseCell(int r, int c) {
    if (r < 0 || r >= rows() || c < 0 || c >= cols_) {
        return false;
    }
    playerFocus();
    onMouseDown(pointAtCell(r, c, MouseButton::Left));
    const bool clicked = playerCell(r, c);
    onMouseUp(pointAtCell(r, c, MouseButton::Left));
    return clicked;
}

// Names are matched exactly and must arrive in upper case; unknown ones go on to Control. The cell
// colour and bold properties read the current cell without arguments and the given row and column
// with them.
bool Grid::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "ROWS")
        out = rows();
    else if (name == "COLS")
        out = cols_;
    else if (name == "FIXEDROWS")
        out = fixedRows_;
    else if (name == "FIXEDCOLS")
        out = fixedCols_;
    else if (name == "ROW")
        out = row_;
    else if (name == "COL")
        out = col_;
    else if (name == "ROWSEL")
        out = rowSel_;
    else if (name == "COLSEL")
        out = colSel_;
    else if (name == "TOPROW")
        out = topRow_;
    else if (name == "MOUSEROW")
        out = mouseRow_;
    else if (name == "MOUSECOL")
        out = mouseCol_;
    else if (name == "TEXT")
        out = text();
    else if (name == "TEXTMATRIX")
        out = textMatrix(argInt(args, 0, "TextMatrix"), argInt(args, 1, "TextMatrix"));
    else if (name == "CELLBACKCOLOR")
        out = args.empty() ? cellBackColor()
                           : cellBackColor(argInt(args, 0, name), argInt(args, 1, name));
    else if (name == "CELLFORECOLOR")
        out = args.empty() ? cellForeColor(row_, col_)
                           : cellForeColor(argInt(args, 0, name), argInt(args, 1, name));
    else if (name == "CELLFONTBOLD")
        out = args.empty() ? cellFontBold(row_, col_)
                           : cellFontBold(argInt(args, 0, name), argInt(args, 1, name));
    else if (name == "COLWIDTH")
        out = colWidth(argInt(args, 0, "ColWidth"));
    else if (name == "ROWHEIGHT")
        out = rowHeight(argInt(args, 0, "RowHeight"));
    else if (name == "COLALIGNMENT")
        out = colAlignment(argInt(args, 0, "ColAlignment"));
    else if (name == "REDRAW")
        out = redraw_;
    else
        return Control::getProperty(name, args, out);
    return true;
}

// Mirrors getProperty. MOUSEROW and MOUSECOL have no branch here and go to Control, while SORT is
// an assignment that runs the sort.
bool Grid::setProperty(std::string_view name, const Args& args, const Value& v) {
    // Converted once for the integer properties. Colours call asLong again instead, so they are
    // not narrowed to int.
    const int n = static_cast<int>(v.asLong());
    if (name == "ROWS")
        setRows(n);
    else if (name == "COLS")
        setCols(n);
    else if (name == "FIXEDROWS")
        setFixedRows(n);
    else if (name == "FIXEDCOLS")
        setFixedCols(n);
    else if (name == "ROW")
        setRow(n);
    else if (name == "COL")
        setCol(n);
    else if (name == "ROWSEL")
        setRowSel(n);
    else if (name == "COLSEL")
        setColSel(n);
    else if (name == "TOPROW")
        setTopRow(n);
    else if (name == "TEXT")
        setText(v.asText());
    else if (name == "TEXTMATRIX")
        setTextMatrix(argInt(args, 0, name), argInt(args, 1, name), v.asText());
    else if (name == "CELLBACKCOLOR") {
        if (args.empty())
            setCellBackColor(v.asLong());
        else
            setCellBackColor(argInt(args, 0, name), argInt(args, 1, name), v.asLong());
    } else if (name == "CELLFORECOLOR") {
        if (args.empty())
            setCellForeColor(row_, col_, v.asLong());
        else
            setCellForeColor(argInt(args, 0, name), argInt(args, 1, name), v.asLong());
    } else if (name == "CELLFONTBOLD") {
        if (args.empty())
            setCellFontBold(row_, col_, v.asBool());
        else
            setCellFontBold(argInt(args, 0, name), argInt(args, 1, name), v.asBool());
    } else if (name == "COLWIDTH")
        setColWidth(argInt(args, 0, name), n);
    else if (name == "ROWHEIGHT")
        setRowHeight(argInt(args, 0, name), n);
    else if (name == "COLALIGNMENT")
        setColAlignment(argInt(args, 0, name), n);
    else if (name == "REDRAW")
        setRedraw(v.asBool());
    else if (name == "SORT")
        sort(n);
    else
        return Control::setProperty(name, args, v);
    return true;
}

}  // namespace zek::platform
