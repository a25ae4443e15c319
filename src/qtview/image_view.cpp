#include "qtview/image_view.h"

#include <QImageReader>
#include <QLabel>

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

ImageView::ImageView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), label_(new QLabel) {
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
    if (!loaded_ || model.picture() != loadedPath_) {
        loaded_ = true;
        loadedPath_ = model.picture();
        label_->setPixmap(loadPicture(loadedPath_));
    }
    if (label_->hasScaledContents() != model.stretch()) {
        label_->setScaledContents(model.stretch());
    }
}

}  // namespace zek::qtview
