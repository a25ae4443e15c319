#pragma once

#include <vector>

#include "qtview/control_view.h"

class QFrame;

namespace zek::qtview {

class TabStrip;

/// A tab control: rows of tabs over a panel, and one page per tab holding the controls
/// placed on it, relative to the tab control's own corner. Only the page of the tab in front
/// is shown; an unavailable tab is greyed and cannot be chosen. The tabs take the rows they
/// need beside the controls that stand over the tab control's top edge (a row of commands
/// right of the tabs), so that every tab can be read and clicked; the pages move down as far
/// as more rows need, so that no tab covers what stands on a page.
class TabView : public ControlView {
  public:
    TabView(FormWindow& window, platform::Control& control);
    QWidget* childHost(int page) override;
    bool isContainer() const override { return true; }
    void neighbourChanged(const platform::Control& neighbour) override;

  protected:
    void syncContent() override;

  private:
    class Container;
    void layoutParts();
    void ensurePages(int count);
    /// The width left free for tabs in a band of the strip: up to the nearest control of
    /// the same container that stands in that band.
    int freeWidth(int top, int height) const;
    /// How far the pages move down so that what stands on them starts below the last row of
    /// tabs: the design places page contents below the rows the program's own font needed,
    /// and the rows here may take more room.
    int pageShift(int stripHeight) const;

    Container* container_;
    TabStrip* strip_;
    QFrame* panel_;
    std::vector<QWidget*> pages_;
    bool layingOut_ = false;
};

}  // namespace zek::qtview
