#include "qtview/frame_view.h"

#include <QGroupBox>

#include "qtview/qt_text.h"

namespace zek::qtview {

FrameView::FrameView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), box_(new QGroupBox) {
    clicksFromMouse_ = true;
    setWidget(box_);
}

QWidget* FrameView::childHost(int) {
    return box_;
}

void FrameView::syncContent() {
    const QString title = toQt(control().caption());
    if (box_->title() != title) {
        box_->setTitle(title);
    }
}

}  // namespace zek::qtview
