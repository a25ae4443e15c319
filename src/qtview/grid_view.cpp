/*
 * Draws a grid model in a Qt table and turns clicks, hovering and keys on it into calls on the
 * model or scrolling. A single fixed row or column becomes the table's header; with any other
 * number the fixed cells stay ordinary table cells. Model coordinates therefore count the header
 * and table coordinates do not, headerRows_ and headerCols_ being the difference. An update first
 * brings the table's dimensions in line, then cells, headers and sizes, each compared with a
 * record of what was last shown, so that unchanged parts are left alone. The record is indexed by
 * rows_ and cols_, so it must be resized before those steps run.
 */
#include "qtview/grid_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>

#include "platform/controls/grid.h"
#include "qtview/colours.h"
#include "qtview/qt_text.h"
#include "qtview/twips.h"

namespace zek::qtview {

namespace {

const platform::Grid& gridOf(const platform::Control& control) {
    return static_cast<const platform::Grid&>(control);
}

// Basic's column alignments: 0-2 left, 3-5 centre, 6-8 right (top, centre, bottom each);
// 9, the general one, puts text left.
Qt::Alignment alignmentOf(int basic) {
    // The group of three gives the side and the remainder by 3 the height: 7 is right and, as 7 %
    // 3 is 1, centred vertically. Codes outside 0 to 8 end up left and centred vertically.
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (basic >= 3 && basic <= 5) {
        horizontal = Qt::AlignHCenter;
    } else if (basic >= 6 && basic <= 8) {
        horizontal = Qt::AlignRight;
    }
    Qt::Alignment vertical = Qt::AlignVCenter;
    if (basic >= 0 && basic <= 8) {
        vertical = basic % 3 == 0   ? Qt::AlignTop
                   : basic % 3 == 2 ? Qt::AlignBottom
                                    : Qt::AlignVCenter;
    }
    return horizontal | vertical;
}

}  // namespace

GridView::GridView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), table_(new QTableWidget) {
    backRole_ = QPalette::Base;
    foreRole_ = QPalette::Text;
    fillsBackground_ = false;
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setWordWrap(false);
    table_->setTabKeyNavigation(false);
    // Fixed sections cannot be dragged by the player, so the sizes applied by syncSizes() stay in
    // force.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Qt gives headers a minimum section size of its own, which would widen columns and rows the
    // model wants narrower.
    table_->horizontalHeader()->setMinimumSectionSize(0);
    table_->verticalHeader()->setMinimumSectionSize(0);
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->verticalHeader()->setSectionsClickable(true);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->verticalHeader()->setHighlightSections(false);
    table_->setCornerButtonEnabled(false);
    QObject::connect(table_, &QTableWidget::cellClicked, guard(), [this](int row, int col) {
        // The signal does not carry the button, so the last press the view noted decides.
        if (lastPressedButton() != platform::MouseButton::Left) {
            return;
        }
        // With a header row, table row 0 is model row 1; the model is always addressed in its own
        // numbers.
        const int r = modelRow(row);
        const int c = modelCol(col);
        act([r, c](platform::Control& ctl) { ctl.playerCell(r, c); });
    });
    QObject::connect(table_, &QTableWidget::cellDoubleClicked, guard(),
                     [this] { act([](platform::Control& ctl) { ctl.playerDblClick(); }); });
    QObject::connect(
        table_->horizontalHeader(), &QHeaderView::sectionClicked, guard(), [this](int col) {
            // The horizontal header stands for model row 0 only when there is exactly one fixed
            // row.
            if (headerRows_ == 1 && lastPressedButton() == platform::MouseButton::Left) {
                const int c = modelCol(col);
                act([c](platform::Control& ctl) { ctl.playerCell(0, c); });
            }
        });
    QObject::connect(
        table_->verticalHeader(), &QHeaderView::sectionClicked, guard(), [this](int row) {
            if (headerCols_ == 1 && lastPressedButton() == platform::MouseButton::Left) {
                const int r = modelRow(row);
                act([r](platform::Control& ctl) { ctl.playerCell(r, 0); });
            }
        });
    setWidget(table_);
    // Mouse events of a Qt item view arrive at its viewport, not at the table, and each header has
    // a viewport of its own. hovered() and twipsAt() tell the three apart by the watched object.
    watch(table_->viewport());
    watch(table_->horizontalHeader()->viewport());
    watch(table_->verticalHeader()->viewport());
}

// Lowers the height so that the last row shown is not cut through, measuring by the first row that
// has a height. Rows of differing heights can therefore still be cut.
QRect GridView::shownGeometry(const QRect& modelGeometry) const {
    const platform::Grid& grid = gridOf(control());
    int header = 0;
    if (grid.fixedRows() == 1 && grid.rows() > 0) {
        header = pixels(grid.rowHeight(0));
    }
    int row = 0;
    // Rows of height 0 are hidden and give no measure, so the search goes on to the first one that
    // shows; without any, the table's default row height serves.
    for (int r = grid.fixedRows() == 1 ? 1 : 0; r < grid.rows() && row <= 0; ++r) {
        row = pixels(grid.rowHeight(r));
    }
    if (row <= 0) {
        row = table_->verticalHeader()->defaultSectionSize();
    }
    const QScrollBar* across = table_->horizontalScrollBar();
    const int scrollBar = across != nullptr && across->isVisible() ? across->height() : 0;
    const int fixed = 2 * table_->frameWidth() + std::max(header, 0) + scrollBar;
    // With no room for more than one row the model's height is kept. The test on row also guards
    // the division below.
    if (row <= 0 || modelGeometry.height() <= fixed + row) {
        return modelGeometry;
    }
    QRect shown = modelGeometry;
    // The integer division drops the part row: with fixed 24, row 16 and a height of 210, 186 / 16
    // gives 11 rows, and the table becomes 24 + 176 = 200 high.
    shown.setHeight(fixed + (modelGeometry.height() - fixed) / row * row);
    return shown;
}

void GridView::syncContent() {
    const platform::Grid& grid = gridOf(control());
    if (!grid.redraw()) {
        return;  // the program is filling the grid; it shows once it asks to be redrawn
    }
    // Records lie at r * cols_ + c and the fixed counts decide what is a header, so a change of
    // either needs a fresh start, while a change of rows only alters the end. Changes made while
    // redraw was off were not recorded, so they are all found here.
    if (grid.cols() != cols_ || grid.fixedRows() != fixedRows_ || grid.fixedCols() != fixedCols_) {
        rebuild();
    } else if (grid.rows() != rows_) {
        resizeRows();
    }
    syncCells();
    syncHeaders();
    syncSizes();
    // A current cell in the header gives a negative number and leaves the table's current cell as
    // it is. This step follows syncSizes() because moving the current cell can scroll the table,
    // and columns of width 0 must be hidden by then.
    const int row = grid.row() - headerRows_;
    const int col = grid.col() - headerCols_;
    if (row >= 0 && col >= 0 && row < table_->rowCount() && col < table_->columnCount() &&
        (table_->currentRow() != row || table_->currentColumn() != col)) {
        // NoUpdate moves the current cell without selecting anything.
        table_->setCurrentCell(row, col, QItemSelectionModel::NoUpdate);
    }
    // shownGeometry() depends on the row heights, so the widget is placed after they are set.
    placeWidget();
}

void GridView::rebuild() {
    const platform::Grid& grid = gridOf(control());
    rows_ = grid.rows();
    cols_ = grid.cols();
    fixedRows_ = grid.fixedRows();
    fixedCols_ = grid.fixedCols();
    // Two fixed rows, for example, give headerRows_ 0: both stay in the table as cells, and model
    // and table rows are numbered alike.
    headerRows_ = fixedRows_ == 1 ? 1 : 0;
    headerCols_ = fixedCols_ == 1 ? 1 : 0;
    table_->clear();
    // A grid of 0 rows with one fixed row would give -1 here, hence the lower bound.
    table_->setRowCount(std::max(rows_ - headerRows_, 0));
    table_->setColumnCount(std::max(cols_ - headerCols_, 0));
    table_->horizontalHeader()->setVisible(headerRows_ == 1);
    table_->verticalHeader()->setVisible(headerCols_ == 1);
    // The table was just cleared, so the record must forget everything too, or unchanged cells
    // would be skipped and stay blank.
    shown_.assign(static_cast<std::size_t>(std::max(rows_, 0) * std::max(cols_, 0)), Shown{});
    // -1 means nothing shown yet, so that a height or width of 0 also counts as a change and hides
    // its row or column.
    shownRowHeights_.assign(static_cast<std::size_t>(std::max(rows_, 0)), -1);
    shownColWidths_.assign(static_cast<std::size_t>(std::max(cols_, 0)), -1);
    shownAlignments_.assign(static_cast<std::size_t>(std::max(cols_, 0)), -1);
}

// Rows added or removed keep the cells already shown: the comparison of each cell with the
// model rewrites only those whose content moved.
void GridView::resizeRows() {
    rows_ = gridOf(control()).rows();
    table_->setRowCount(std::max(rows_ - headerRows_, 0));
    // The cells are stored row by row and cols_ is unchanged here, so each remaining record keeps
    // its place; new rows start with empty records.
    shown_.resize(static_cast<std::size_t>(std::max(rows_, 0) * std::max(cols_, 0)), Shown{});
    shownRowHeights_.resize(static_cast<std::size_t>(std::max(rows_, 0)), -1);
}

void GridView::syncCells() {
    const platform::Grid& grid = gridOf(control());
    const QPalette& system = QApplication::palette();
    for (int r = headerRows_; r < rows_; ++r) {
        for (int c = headerCols_; c < cols_; ++c) {
            // With 5 columns, the cell at row 2, column 3 has its record at 13.
            Shown& shown = shown_[static_cast<std::size_t>(r * cols_ + c)];
            const std::string& text = grid.textMatrix(r, c);
            const std::int64_t back = grid.cellBackColor(r, c);
            const std::int64_t fore = grid.cellForeColor(r, c);
            const bool bold = grid.cellFontBold(r, c);
            // The valid flag makes a new cell be written even when its content equals that of an
            // empty record.
            if (shown.valid && shown.text == text && shown.back == back && shown.fore == fore &&
                shown.bold == bold) {
                continue;
            }
            shown = Shown{text, back, fore, bold, true};
            const int tr = r - headerRows_;
            const int tc = c - headerCols_;
            QTableWidgetItem* item = table_->item(tr, tc);
            // A table cell has no item until one is set; the table then owns it.
            if (item == nullptr) {
                item = new QTableWidgetItem;
                table_->setItem(tr, tc, item);
            }
            item->setText(toQt(text));
            item->setTextAlignment(alignmentOf(grid.colAlignment(c)));
            const bool fixed = r < grid.fixedRows() || c < grid.fixedCols();
            // A colour of 0 counts as none set: a fixed cell then takes the button colour, and an
            // empty brush leaves any other cell to the table's own palette.
            if (back != 0) {
                item->setBackground(qtColour(back, system));
            } else if (fixed) {
                item->setBackground(system.color(QPalette::Button));
            } else {
                item->setBackground(QBrush());
            }
            if (fore != 0) {
                item->setForeground(qtColour(fore, system));
            } else {
                item->setForeground(QBrush());
            }
            // Starting from the table's font, the cell differs from it in weight alone.
            QFont font = table_->font();
            font.setBold(bold);
            item->setFont(font);
        }
    }
}

void GridView::syncHeaders() {
    const platform::Grid& grid = gridOf(control());
    // Compares and records in one step, so a second call for the same cell would answer false.
    // Text is enough here, since header items are given no cell colours or bold.
    auto changed = [&](int r, int c) {
        Shown& shown = shown_[static_cast<std::size_t>(r * cols_ + c)];
        const std::string& text = grid.textMatrix(r, c);
        if (shown.valid && shown.text == text) {
            return false;
        }
        shown.text = text;
        shown.valid = true;
        return true;
    };
    if (headerRows_ == 1) {
        for (int c = headerCols_; c < cols_; ++c) {
            if (changed(0, c)) {
                // As in the cells, the column's alignment: a caption wider than its column
                // shows its beginning.
                auto* item = new QTableWidgetItem(toQt(grid.textMatrix(0, c)));
                item->setTextAlignment(alignmentOf(grid.colAlignment(c)));
                // The table takes ownership of the item and deletes the one it replaces.
                table_->setHorizontalHeaderItem(c - headerCols_, item);
            }
        }
    }
    if (headerCols_ == 1) {
        for (int r = headerRows_; r < rows_; ++r) {
            if (changed(r, 0)) {
                table_->setVerticalHeaderItem(r - headerRows_,
                                              new QTableWidgetItem(toQt(grid.textMatrix(r, 0))));
            }
        }
    }
}

// Sizes and alignments are compared with what was last shown, so a change of one cell costs
// no work for the others.
void GridView::syncSizes() {
    const platform::Grid& grid = gridOf(control());
    // A header column is left out here, being no column of the table; its width is handled at the
    // end.
    for (int c = headerCols_; c < cols_; ++c) {
        const auto at = static_cast<std::size_t>(c);
        const int width = pixels(grid.colWidth(c));
        if (shownColWidths_[at] != width) {
            shownColWidths_[at] = width;
            // A column of width 0 is hidden, so that making one of its cells current (the
            // program writes its marks there) does not scroll the columns shown aside.
            if (width == 0) {
                table_->setColumnHidden(c - headerCols_, true);
            } else {
                table_->setColumnHidden(c - headerCols_, false);
                table_->setColumnWidth(c - headerCols_, width);
            }
        }
        const int alignment = grid.colAlignment(c);
        if (shownAlignments_[at] != alignment) {
            shownAlignments_[at] = alignment;
            // Cells whose text and colours stayed the same were skipped by syncCells(), so a new
            // alignment has to be carried to the whole column here.
            for (int r = headerRows_; r < rows_; ++r) {
                if (QTableWidgetItem* item = table_->item(r - headerRows_, c - headerCols_)) {
                    item->setTextAlignment(alignmentOf(alignment));
                }
            }
        }
    }
    for (int r = 0; r < rows_; ++r) {
        const auto at = static_cast<std::size_t>(r);
        const int height = pixels(grid.rowHeight(r));
        if (shownRowHeights_[at] == height) {
            continue;
        }
        shownRowHeights_[at] = height;
        // The header row is no row of the table: its height goes to the horizontal header, which
        // is hidden at height 0.
        if (r < headerRows_) {
            table_->horizontalHeader()->setVisible(height > 0);
            if (height > 0) {
                table_->horizontalHeader()->setFixedHeight(height);
            }
            continue;
        }
        const int tr = r - headerRows_;
        // A row without height is hidden rather than sized to 0, and shown again once it has one.
        table_->setRowHidden(tr, height <= 0);
        if (height > 0) {
            table_->setRowHeight(tr, height);
        }
    }
    // Model column 0 is the vertical header here, so its width is set on that widget, with 0
    // hiding it.
    if (headerCols_ == 1 && shownColWidths_[0] != pixels(grid.colWidth(0))) {
        const int width = pixels(grid.colWidth(0));
        shownColWidths_[0] = width;
        table_->verticalHeader()->setVisible(width > 0);
        if (width > 0) {
            table_->verticalHeader()->setFixedWidth(width);
        }
    }
}

void GridView::hovered(QObject* watched, QMouseEvent* event) {
    if (watched != table_->viewport()) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const int row = table_->rowAt(at.y());
    const int col = table_->columnAt(at.x());
    // rowAt() and columnAt() give -1 past the last row or column.
    if (row < 0 || col < 0) {
        return;
    }
    const int r = modelRow(row);
    const int c = modelCol(col);
    // The model hears of a hover only when the cell changes, not at every mouse move. Blank space
    // does not reset the remembered cell, so coming back to it from there is not reported again.
    if (r == hoverRow_ && c == hoverCol_) {
        return;
    }
    hoverRow_ = r;
    hoverCol_ = c;
    act([r, c](platform::Control& ctl) { ctl.playerHover(r, c); });
}

// Answers with the middle of the model's cell under the pointer instead of the pointer's own
// place, so the result names the right cell however far the table is scrolled.
QPoint GridView::twipsAt(QObject* watched, QMouseEvent* event) const {
    const platform::Grid& grid = gridOf(control());
    const QPoint at = event->position().toPoint();
    int r = -1;
    int c = -1;
    if (watched == table_->viewport()) {
        r = table_->rowAt(at.y());
        c = table_->columnAt(at.x());
        r = r < 0 ? -1 : modelRow(r);
        c = c < 0 ? -1 : modelCol(c);
    } else if (watched == table_->horizontalHeader()->viewport() && headerRows_ == 1) {
        // The horizontal header scrolls along with the columns, so the table's columnAt() holds
        // for its x as well; the row is the fixed one.
        r = 0;
        c = table_->columnAt(at.x());
        c = c < 0 ? -1 : modelCol(c);
    } else if (watched == table_->verticalHeader()->viewport() && headerCols_ == 1) {
        r = table_->rowAt(at.y());
        r = r < 0 ? -1 : modelRow(r);
        c = 0;
    }
    // A pointer beside the cells, or a cell the model no longer has, falls back to the plain
    // position.
    if (r < 0 || c < 0 || r >= grid.rows() || c >= grid.cols()) {
        return ControlView::twipsAt(watched, event);
    }
    int x = 0;
    int y = 0;
    grid.cellMiddle(r, c, x, y);
    return {x, y};
}

bool GridView::keyPressed(QObject* watched, QKeyEvent* event) {
    // The base class handles the key first, and its answer is dropped: the switch alone decides
    // the result.
    ControlView::keyPressed(watched, event);
    QScrollBar* bar = table_->verticalScrollBar();
    switch (event->key()) {
        case Qt::Key_Up:
            // The arrow and page keys scroll the view and leave the model's current cell alone.
            // The scroll bar keeps the value within its range, so the ends need no check.
            bar->setValue(bar->value() - bar->singleStep());
            return true;
        case Qt::Key_Down:
            bar->setValue(bar->value() + bar->singleStep());
            return true;
        case Qt::Key_PageUp:
            bar->setValue(bar->value() - bar->pageStep());
            return true;
        case Qt::Key_PageDown:
            bar->setValue(bar->value() + bar->pageStep());
            return true;
        // These keys do nothing further here, but count as handled like the scrolling ones.
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            return false;
    }
}

}  // namespace zek::qtview
