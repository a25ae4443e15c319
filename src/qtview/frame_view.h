#pragma once

#include "qtview/control_view.h"

class QGroupBox;

namespace zek::qtview {

/// A frame: a captioned box that holds other controls, placed relative to its corner.
class FrameView : public ControlView {
  public:
    FrameView(FormWindow& window, platform::Control& control);
    QWidget* childHost(int page) override;
    bool isContainer() const override { return true; }

  protected:
    void syncContent() override;

  private:
    QGroupBox* box_;
};

}  // namespace zek::qtview
