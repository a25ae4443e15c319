#pragma once

#include "qtview/control_view.h"

class QLabel;

namespace zek::qtview {

/// A label: its caption, word-wrapped, aligned, with or without border and background.
class LabelView : public ControlView {
  public:
    LabelView(FormWindow& window, platform::Control& control);

  protected:
    void syncContent() override;

  private:
    QLabel* label_;
};

}  // namespace zek::qtview
