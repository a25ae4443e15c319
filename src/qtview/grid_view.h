#pragma once

#include <QColor>
#include <cstdint>
#include <string>
#include <vector>

#include "qtview/control_view.h"

class QTableWidget;

namespace zek::qtview {

/// A grid of text cells. A single fixed row or column is drawn as the table's header, so it
/// stays in view while the cells scroll; more fixed rows or columns are drawn as cells with
/// the button colour. A row of height 0 is hidden, a cell colour of 0 is the normal
/// background. Clicking a cell is the player's cell click, moving over one the mouse move
/// with that cell (the mouse events are placed in the middle of the cell under the pointer,
/// so that the model's MouseRow and MouseCol name it; only a left click moves the current
/// cell), and the arrow keys only scroll: the current cell moves only by a click,
/// as a click is what the program answers.
class GridView : public ControlView {
  public:
    GridView(FormWindow& window, platform::Control& control);

  protected:
    bool costlyContent() const override { return true; }
    void syncContent() override;
    void hovered(QObject* watched, QMouseEvent* event) override;
    QPoint twipsAt(QObject* watched, QMouseEvent* event) const override;
    bool keyPressed(QObject* watched, QKeyEvent* event) override;
    /// As high as whole rows of the grid's body take, so that no row shows cut in half at
    /// the bottom.
    QRect shownGeometry(const QRect& modelGeometry) const override;

  private:
    struct Shown {
        std::string text;
        std::int64_t back = 0;
        std::int64_t fore = 0;
        bool bold = false;
        bool valid = false;
    };
    void rebuild();
    void resizeRows();
    void syncCells();
    void syncSizes();
    void syncHeaders();
    /// The model's cell for a table row and column.
    int modelRow(int tableRow) const { return tableRow + headerRows_; }
    int modelCol(int tableCol) const { return tableCol + headerCols_; }

    QTableWidget* table_;
    int headerRows_ = 0;  // 1 when row 0 is the header
    int headerCols_ = 0;  // 1 when column 0 is the header
    int rows_ = -1, cols_ = -1, fixedRows_ = -1, fixedCols_ = -1;
    std::vector<Shown> shown_;  // by model row * cols + col
    std::vector<int> shownRowHeights_;
    std::vector<int> shownColWidths_;
    std::vector<int> shownAlignments_;
    int hoverRow_ = -2, hoverCol_ = -2;
};

}  // namespace zek::qtview
