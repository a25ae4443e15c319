#pragma once

#include <QPixmap>
#include <string>

#include "qtview/control_view.h"

class QLabel;

namespace zek::qtview {

/// A picture: the file the model names, at its own size from the top-left corner, or
/// stretched over the control as far as its proportions allow, centred. A file that cannot be read
/// shows nothing. Like a picture box it can hold other controls (the browser's address strip does).
class ImageView : public ControlView {
  public:
    ImageView(FormWindow& window, platform::Control& control);
    QWidget* childHost(int page) override;

  protected:
    void syncContent() override;

  private:
    QLabel* label_;
    std::string loadedPath_;
    bool loaded_ = false;
    bool stretch_ = false;
};

/// The picture a program path names (any separators, names matched case-blind), or a null
/// pixmap when there is none or it cannot be read.
QPixmap loadPicture(const std::string& path);

}  // namespace zek::qtview
