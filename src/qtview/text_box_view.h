#pragma once

#include "qtview/control_view.h"

class QLineEdit;
class QPlainTextEdit;

namespace zek::qtview {

/// A text box: one line, or several with CR LF between them. What the player types is the
/// control's new text.
class TextBoxView : public ControlView {
  public:
    TextBoxView(FormWindow& window, platform::Control& control);

  protected:
    void syncContent() override;

  private:
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
};

}  // namespace zek::qtview
