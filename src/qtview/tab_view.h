#pragma once

#include <vector>

#include "qtview/control_view.h"

class QFrame;
class QTabBar;

namespace zek::qtview {

/// A tab control: a row of tabs over a panel, and one page per tab holding the controls
/// placed on it, relative to the tab control's own corner. Only the page of the tab in front
/// is shown; an unavailable tab is greyed and cannot be chosen.
class TabView : public ControlView {
  public:
    TabView(FormWindow& window, platform::Control& control);
    QWidget* childHost(int page) override;
    bool isContainer() const override { return true; }

  protected:
    void syncContent() override;

  private:
    class Container;
    void layoutParts();
    void ensurePages(int count);

    Container* container_;
    QTabBar* bar_;
    QFrame* panel_;
    std::vector<QWidget*> pages_;
};

}  // namespace zek::qtview
