/*
 * Copies the model label's caption, alignment, border, wrapping and background to a QLabel,
 * comparing each with the widget's current value first, so that a sync with nothing changed sets
 * nothing on it.
 */
#include "qtview/label_view.h"

#include <QLabel>

#include "platform/controls/basic_controls.h"
#include "qtview/qt_text.h"

namespace zek::qtview {

LabelView::LabelView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), label_(new QLabel) {
    // Without this QLabel guesses the format, and a caption such as "<b>x</b>" would show as bold
    // text instead of its literal characters.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    clicksFromMouse_ = true;
    setWidget(label_);
}

void LabelView::syncContent() {
    const auto& model = static_cast<const platform::Label&>(control());
    const QString text = withoutAccessKeys(toQt(model.caption()));
    if (label_->text() != text) {
        label_->setText(text);
    }
    Qt::Alignment alignment = Qt::AlignTop;
    // 1 is right and 2 is centred, so any other value falls back to left.
    alignment |= model.alignment() == 1   ? Qt::AlignRight
                 : model.alignment() == 2 ? Qt::AlignHCenter
                                          : Qt::AlignLeft;
    if (label_->alignment() != alignment) {
        label_->setAlignment(alignment);
    }
    const int shape = model.borderStyle() == 1 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame;
    if (label_->frameStyle() != shape) {
        label_->setFrameStyle(shape);
    }
    // A label that sizes itself is measured by the model (through the desktop's text
    // measures): on one line unless it wraps.
    const bool wraps = !model.autoSize() || model.wordWrap();
    // With autoSize off the text wraps even when wordWrap is false.
    if (label_->wordWrap() != wraps) {
        label_->setWordWrap(wraps);
    }
    const bool opaque = model.backStyle() != 0;
    if (label_->autoFillBackground() != opaque) {
        label_->setAutoFillBackground(opaque);
    }
    fillsBackground_ = opaque;
}

}  // namespace zek::qtview
