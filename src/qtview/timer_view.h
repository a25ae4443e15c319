#pragma once

#include <QTimer>

#include "qtview/control_view.h"

namespace zek::qtview {

/// A timer: while enabled with an interval, each interval is one Timer event of the model.
class TimerView : public ControlView {
  public:
    TimerView(FormWindow& window, platform::Control& control);
    void release() override;

  protected:
    void syncContent() override;

  private:
    QTimer timer_;
    bool released_ = false;
};

}  // namespace zek::qtview
