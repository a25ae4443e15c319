#include "qtview/frame_view.h"

#include <QGroupBox>
#include <QPainter>
#include <algorithm>

#include "qtview/colours.h"
#include "qtview/qt_text.h"

namespace zek::qtview {

namespace {

// A frame as the desktop draws one: an etched line round the control whose top edge runs
// through the middle of the caption, the caption on the frame's own background in its
// border, greyed while the frame is unavailable.
class EtchedFrame : public QGroupBox {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QString caption = title();
        const int lineTop = caption.isEmpty() ? 0 : metrics.height() / 2;
        // The dark line runs one pixel inside the control's edge on every side, the light
        // one just inside it at the top and left and along the very edge at the bottom and
        // right, so that neither covers the other.
        const QRect box = rect().adjusted(0, lineTop, -1, -1);
        const QRect shadeBox = box.adjusted(0, 0, -1, -1);
        const QColor shade(128, 128, 128);
        const QColor light(255, 255, 255);
        painter.setPen(shade);
        painter.drawLine(shadeBox.topLeft(), shadeBox.topRight());
        painter.drawLine(shadeBox.topLeft(), shadeBox.bottomLeft());
        painter.drawLine(shadeBox.bottomLeft(), shadeBox.bottomRight());
        painter.drawLine(shadeBox.topRight(), shadeBox.bottomRight());
        painter.setPen(light);
        painter.drawLine(box.left() + 1, box.top() + 1, box.right() - 2, box.top() + 1);
        painter.drawLine(box.left() + 1, box.top() + 1, box.left() + 1, box.bottom() - 2);
        painter.drawLine(box.left(), box.bottom(), box.right(), box.bottom());
        painter.drawLine(box.right(), box.top(), box.right(), box.bottom());
        if (caption.isEmpty()) {
            return;
        }
        const QString shown = withoutAccessKeys(caption);
        const int textWidth = std::min(metrics.horizontalAdvance(shown) + 4, width() - 10);
        const QRect textArea(6, 0, std::max(textWidth, 0), metrics.height());
        painter.fillRect(textArea, palette().color(QPalette::Active, backgroundRole()));
        painter.setFont(font());
        painter.setPen(isEnabled() ? palette().color(QPalette::Active, foregroundRole())
                                   : greyText());
        painter.drawText(textArea.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
};

}  // namespace

FrameView::FrameView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), box_(new EtchedFrame) {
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
