/*
 * Shows a tab control as a container widget holding a tab strip, a framed panel and one page
 * widget per tab. syncContent copies captions, states and the front tab from the control into
 * these parts, while a click travels the other way, as a playerSelect on the control. Geometry is
 * settled in layoutParts: the strip asks freeWidth how far each row may reach, the resulting
 * number of rows gives the strip's height, and that height places the panel and shifts the pages.
 * Resizes, changed neighbours and new pages all lead back to layoutParts.
 */
#include "qtview/tab_view.h"

#include <QFrame>
#include <QResizeEvent>
#include <algorithm>

#include "platform/controls/form.h"
#include "platform/controls/tab_control.h"
#include "qtview/form_window.h"
#include "qtview/qt_text.h"
#include "qtview/tab_strip.h"
#include "qtview/twips.h"

namespace zek::qtview {

// The tab control's own widget: it lays its parts out whenever its size changes.
class TabView::Container : public QWidget {
  public:
    explicit Container(TabView& view) : view_(view) {}

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        view_.layoutParts();
    }

  private:
    TabView& view_;
};

// The container must stay the first of these members in the class, since members are initialised
// in declaration order and the strip and panel take it as their parent.
TabView::TabView(FormWindow& window, platform::Control& control)
    : ControlView(window, control),
      container_(new Container(*this)),
      strip_(new TabStrip(container_)),
      panel_(new QFrame(container_)) {
    // The strip beside the tabs shows what lies under the control; the panel has its colour.
    fillsBackground_ = false;
    panel_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel_->setAutoFillBackground(true);
    strip_->setObjectName(QString::fromStdString(control.reference()) + "/tabs");
    strip_->onChosen = [this](int index) {
        act([index](platform::Control& c) { c.playerSelect(index); });
    };
    // This runs the strip's layout at once, and freeWidth is called even with no tabs yet, so the
    // control must already be reachable through the base class.
    strip_->setFreeWidth([this](int top, int height) { return freeWidth(top, height); });
    strip_->onRowsChanged = [this] { layoutParts(); };
    setWidget(container_);
    watch(strip_);
    window.followNeighbours(this);
}

// The strip starts at the control's top left corner, so adding the control's position puts the
// band in the coordinates of its siblings. With the control at x 10, 400 wide, and a sibling at x
// 310 reaching into the band, the row gets 310 - 10 - 2 = 298 pixels. A sibling starting at or
// left of the control's edge leaves 0, and the strip then tries the next row.
int TabView::freeWidth(int top, int height) const {
    const platform::Control& tabs = control();
    const QRect band(pixels(tabs.left()), pixels(tabs.top()) + top, pixels(tabs.width()), height);
    // A hair's gap before the control that ends the row.
    constexpr int kGap = 2;
    int free = band.width();
    for (const platform::Control* other : tabs.form().controls()) {
        if (other == &tabs || other->container() != tabs.container() ||
            other->containerPage() != tabs.containerPage() || !other->visible() ||
            other->kind() == platform::ControlKind::Timer) {
            continue;
        }
        const QRect area(pixels(other->left()), pixels(other->top()), pixels(other->width()),
                         pixels(other->height()));
        if (area.isEmpty() || !area.intersects(band)) {
            continue;
        }
        free = std::min(free, area.left() - band.left() - kGap);
    }
    return std::max(free, 0);
}

// Finds the topmost control on any page and returns what it lacks to clear the tabs. With a strip
// of 50 pixels and content from 30, the pages move by 50 + 2 - 30 = 22; with content from 60 they
// stay. All pages share one shift, so contents do not jump when the front tab changes.
int TabView::pageShift(int stripHeight) const {
    const platform::Control& tabs = control();
    // A hair's gap under the tabs.
    constexpr int kGap = 2;
    int contentTop = -1;
    for (const platform::Control* child : tabs.form().controls()) {
        // Hidden controls count too, so that the pages do not move when one is shown.
        if (child->container() != &tabs || child->containerPage() < 0) {
            continue;
        }
        const int top = pixels(child->top());
        contentTop = contentTop < 0 ? top : std::min(contentTop, top);
    }
    return contentTop < 0 ? 0 : std::max(stripHeight + kGap - contentTop, 0);
}

void TabView::neighbourChanged(const platform::Control& neighbour) {
    if (&neighbour == &control() || neighbour.container() == control().container()) {
        layoutParts();
    }
}

QWidget* TabView::childHost(int page) {
    if (page < 0) {
        return container_;
    }
    // A child may ask for its page before syncContent has made it, so missing pages up to this one
    // are created here.
    ensurePages(page + 1);
    return pages_[static_cast<std::size_t>(page)];
}

// Pages are only added, never removed, so a pointer returned by childHost stays the host for that
// page when the number of tabs falls.
void TabView::ensurePages(int count) {
    while (static_cast<int>(pages_.size()) < count) {
        auto* page = new QWidget(container_);
        page->setObjectName(QString::fromStdString(control().reference()) + "/page" +
                            QString::number(pages_.size()));
        page->setMouseTracking(true);
        pages_.push_back(page);
    }
    layoutParts();
}

void TabView::layoutParts() {
    if (layingOut_) {
        return;  // the strip's own relayout below
    }
    layingOut_ = true;
    const QSize size = container_->size();
    // The width has to be set before relayout, which reads it to break the rows. The height still
    // comes from the previous layout and is corrected below if the number of rows changed.
    strip_->setGeometry(0, 0, size.width(), strip_->stripHeight());
    strip_->relayout();
    const int stripHeight = strip_->stripHeight();
    if (strip_->height() != stripHeight) {
        strip_->setGeometry(0, 0, size.width(), stripHeight);
    }
    // Starts one pixel higher so that the frame's top edge meets the last row of tabs; the extra
    // pixel of height keeps the bottom at the container's edge.
    panel_->setGeometry(0, stripHeight - 1, size.width(),
                        std::max(size.height() - stripHeight + 1, 0));
    const int shift = pageShift(stripHeight);
    for (QWidget* page : pages_) {
        // Pages keep the control's full size and only their origin moves, so children keep the
        // positions they have relative to the control.
        page->setGeometry(0, shift, size.width(), size.height());
    }
    // Pages lie over the panel and under the tabs, so the tabs stay clickable.
    panel_->lower();
    strip_->raise();
    layingOut_ = false;
}

void TabView::syncContent() {
    // The cast is unchecked: this view may only be created for a tab control.
    const auto& model = static_cast<const platform::TabControl&>(control());
    std::vector<TabStrip::Tab> tabs;
    tabs.reserve(static_cast<std::size_t>(model.tabs()));
    for (int i = 0; i < model.tabs(); ++i) {
        tabs.push_back({toQt(model.tabCaption(i)), model.tabEnabled(i), model.tabVisible(i)});
    }
    strip_->setTabs(std::move(tabs));
    strip_->setCurrent(model.tab());
    ensurePages(model.tabs());
    layoutParts();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const bool front = static_cast<int>(i) == model.tab();
        // isHidden tells the page's own state, whereas isVisible would also be false while the
        // window itself is not shown. The page is touched only if it is hidden in front or shown
        // behind.
        if (pages_[i]->isHidden() == front) {
            pages_[i]->setVisible(front);
        }
    }
}

}  // namespace zek::qtview
