#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace zek::qtview {

/// The tabs of a tab control, in as many rows as they need: each tab as wide as its caption,
/// the rows filled in order from the top, each row as far as the width the window leaves it
/// free. Every tab can be seen and clicked; an unavailable tab is greyed and refuses the
/// click; a tab made invisible takes no room.
class TabStrip : public QWidget {
    Q_OBJECT

  public:
    struct Tab {
        QString caption;
        bool enabled = true;
        bool visible = true;
        bool operator==(const Tab&) const = default;
    };

    explicit TabStrip(QWidget* parent = nullptr);

    void setTabs(std::vector<Tab> tabs);
    void setCurrent(int index);
    int current() const { return current_; }
    int count() const { return static_cast<int>(tabs_.size()); }
    const Tab& tab(int index) const { return tabs_[static_cast<std::size_t>(index)]; }

    /// The width free for a row of tabs whose band starts `top` pixels below the strip's top
    /// and is `height` high; unset, the whole width of the strip.
    void setFreeWidth(std::function<int(int top, int height)> freeWidth);
    /// Lays the tabs out again for the strip's width (after the room left to it changed).
    void relayout();

    /// Where tab `index` is drawn (empty for an invisible tab), and the tab at a point (-1
    /// for none).
    QRect tabRect(int index) const;
    int tabAt(const QPoint& point) const;
    int rowCount() const { return rows_; }
    /// The height the rows of tabs take.
    int stripHeight() const;

    /// The player clicked an available tab other than the current one.
    std::function<void(int)> onChosen;
    /// The tabs now take another number of rows (after a change of font or room).
    std::function<void()> onRowsChanged;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    int tabHeight() const;

    std::vector<Tab> tabs_;
    std::vector<QRect> rects_;
    std::function<int(int, int)> freeWidth_;
    int current_ = -1;
    int rows_ = 1;
};

}  // namespace zek::qtview
