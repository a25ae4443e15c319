/*
 * Arranges tab captions in rows, draws them through the widget style and reports clicks. The
 * layout is computed once into one rectangle per tab, and painting and hit testing both read those
 * rectangles. New tabs, a new free-width function and a font or style change all run the layout
 * again, but a resize does not, so the owner must call relayout after changing the width. A click
 * only calls the owner back: the selected tab moves when the owner calls setCurrent.
 */
#include "qtview/tab_strip.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <algorithm>

#include "qtview/qt_text.h"

namespace zek::qtview {

namespace {}  // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void TabStrip::setTabs(std::vector<Tab> tabs) {
    if (tabs == tabs_) {
        return;
    }
    tabs_ = std::move(tabs);
    relayout();
}

void TabStrip::setCurrent(int index) {
    if (index != current_) {
        current_ = index;
        update();
    }
}

void TabStrip::setFreeWidth(std::function<int(int, int)> freeWidth) {
    freeWidth_ = std::move(freeWidth);
    relayout();
}

int TabStrip::tabHeight() const {
    return fontMetrics().height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, this);
}

int TabStrip::stripHeight() const {
    return rows_ * tabHeight();
}

void TabStrip::relayout() {
    const int height = tabHeight();
    // At least 1, so that a placed tab is never zero pixels wide; paintEvent skips empty
    // rectangles.
    const int whole = std::max(width(), 1);
    const auto freeAt = [&](int row) {
        const int free = freeWidth_ ? freeWidth_(row * height, height) : whole;
        return std::clamp(free, 0, whole);
    };
    // Sized for all tabs, so that an index means the same tab here and in tabs_; an invisible one
    // keeps its empty rectangle.
    std::vector<QRect> rects(tabs_.size());
    int row = 0;
    int x = 0;
    int free = freeAt(0);
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (!tabs_[i].visible) {
            continue;
        }
        // As wide as the style draws the caption with the room it keeps round it.
        const int wanted = fontMetrics().horizontalAdvance(withoutAccessKeys(tabs_[i].caption)) +
                           style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this) + 2;
        // A tab that does not fit starts the next row; a row too narrow for the tab alone
        // stays empty, up to a row with the strip's whole width, where the tab stands.
        int passed = 0;
        // With a strip 300 wide, 200 free in row 0 and 300 in row 1, three tabs of 90 stand at x 0
        // and 90, then at x 0 of row 1, as 180 + 90 exceeds 200. For one tab the free width is
        // asked for up to eight further rows; the ninth counts as wholly free, which ends the loop
        // even if the function keeps returning 0. A tab wider than the whole strip also stops
        // there and is cut to the strip's width below.
        while (x + wanted > free && !(x == 0 && free == whole)) {
            ++row;
            x = 0;
            free = ++passed > 8 ? whole : freeAt(row);
        }
        const int tabWidth = std::min(wanted, whole);
        rects[i] = QRect(x, row * height, tabWidth, height);
        x += tabWidth;
    }
    const int rows = row + 1;
    if (rects != rects_ || rows != rows_) {
        const bool rowsChanged = rows != rows_;
        rects_ = std::move(rects);
        rows_ = rows;
        updateGeometry();
        update();
        // Called last, when rects_ and rows_ are already stored, because the owner's handler may
        // read stripHeight or call relayout again.
        if (rowsChanged && onRowsChanged) {
            onRowsChanged();
        }
    }
}

QRect TabStrip::tabRect(int index) const {
    if (index < 0 || index >= static_cast<int>(rects_.size())) {
        return {};
    }
    return rects_[static_cast<std::size_t>(index)];
}

int TabStrip::tabAt(const QPoint& point) const {
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        if (tabs_[i].visible && rects_[i].contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TabStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (!tabs_[i].visible || rects_[i].isEmpty()) {
            continue;
        }
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.rect = rects_[i];
        option.text = withoutAccessKeys(tabs_[i].caption);
        option.position = QStyleOptionTab::Middle;
        // initFrom copies the state of the whole strip, so hovering or focusing it would mark
        // every tab. These flags are cleared and then set again for each tab on its own.
        option.state &= ~(QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_HasFocus |
                          QStyle::State_Selected);
        if (tabs_[i].enabled && isEnabled()) {
            option.state |= QStyle::State_Enabled;
            if (underMouse() && rects_[i].contains(mouse)) {
                option.state |= QStyle::State_MouseOver;
            }
        } else {
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        if (static_cast<int>(i) == current_) {
            option.state |= QStyle::State_Selected;
        }
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    }
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = tabAt(event->position().toPoint());
    // An index of -1 must be ruled out before tabs_ is read. A click on the current or a disabled
    // tab does nothing.
    if (index >= 0 && index != current_ && tabs_[static_cast<std::size_t>(index)].enabled &&
        onChosen) {
        onChosen(index);
    }
}

void TabStrip::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Both the row height and the tab widths come from the font and the style, so the stored
    // rectangles are out of date after either changes.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        relayout();
    }
}

}  // namespace zek::qtview
