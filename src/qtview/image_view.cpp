#include "qtview/image_view.h"

#include <QImageReader>
#include <QLabel>
#include <QPainter>

#include "platform/controls/basic_controls.h"
#include "platform/files/paths.h"
#include "qtview/qt_text.h"

namespace zek::qtview {

QPixmap loadPicture(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    // The reader looks at the content, so a picture without extension ("mypic") is read too.
    QImageReader reader(toQt(platform::resolvePath(path)));
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

namespace {

// A picture stretched over its control keeps its proportions: it is scaled to fill the
// control's width or height and centred in the other, so a control of another shape than the
// picture's shows it smaller rather than squashed.
class PictureLabel : public QLabel {
  public:
    void showPicture(const QPixmap& picture, bool stretch) {
        picture_ = picture;
        stretch_ = stretch;
        setPixmap(stretch ? QPixmap() : picture);
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!stretch_ || picture_.isNull() || width() <= 0 || height() <= 0) {
            return;
        }
        const QSize shown = picture_.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                           shown);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, picture_);
    }

  private:
    QPixmap picture_;
    bool stretch_ = false;
};

}  // namespace

ImageView::ImageView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), label_(new PictureLabel) {
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fillsBackground_ = false;
    clicksFromMouse_ = true;
    setWidget(label_);
}

QWidget* ImageView::childHost(int) {
    return label_;
}

void ImageView::syncContent() {
    const auto& model = static_cast<const platform::Image&>(control());
    if (!loaded_ || model.picture() != loadedPath_ || model.stretch() != stretch_) {
        loaded_ = true;
        loadedPath_ = model.picture();
        stretch_ = model.stretch();
        static_cast<PictureLabel*>(label_)->showPicture(loadPicture(loadedPath_), stretch_);
    }
}

}  // namespace zek::qtview
