#pragma once

#include "qtview/control_view.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace zek::qtview {

/// A command button: a click is the control's Click.
class CommandButtonView : public ControlView {
  public:
    CommandButtonView(FormWindow& window, platform::Control& control);

  protected:
    void syncContent() override;

  private:
    QPushButton* button_;
};

/// A check box: ticked, unticked or greyed as the model says.
class CheckBoxView : public ControlView {
  public:
    CheckBoxView(FormWindow& window, platform::Control& control);

  protected:
    void syncContent() override;

  private:
    QCheckBox* box_;
};

/// An option button. The model keeps the options of a container exclusive; the widget never
/// clears another option by itself.
class OptionButtonView : public ControlView {
  public:
    OptionButtonView(FormWindow& window, platform::Control& control);

  protected:
    void syncContent() override;

  private:
    QRadioButton* button_;
};

}  // namespace zek::qtview
