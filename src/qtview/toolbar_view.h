#pragma once

#include <vector>

#include "qtview/control_view.h"

class QToolBar;

namespace zek::qtview {

/// A toolbar of keyed buttons: pressing one is the control's ButtonClick with its key.
class ToolbarView : public ControlView {
  public:
    ToolbarView(FormWindow& window, platform::Control& control);

  protected:
    void syncContent() override;

  private:
    QToolBar* bar_;
    std::vector<std::string> shownKeys_;
};

}  // namespace zek::qtview
