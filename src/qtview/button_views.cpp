#include "qtview/button_views.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/controls/basic_controls.h"
#include "qtview/qt_text.h"

namespace zek::qtview {

namespace {

// Check boxes and option buttons answer a click anywhere on the control, not only on their
// box and caption.
class WholeCheckBox : public QCheckBox {
  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class WholeRadioButton : public QRadioButton {
  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

void setCaption(QAbstractButton& button, const std::string& caption) {
    const QString text = toQt(caption);
    if (button.text() != text) {
        button.setText(text);
    }
}

}  // namespace

CommandButtonView::CommandButtonView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), button_(new QPushButton) {
    backRole_ = QPalette::Button;
    foreRole_ = QPalette::ButtonText;
    fillsBackground_ = false;
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, guard(),
                     [this] { act([](platform::Control& c) { c.playerClick(); }); });
    setWidget(button_);
}

void CommandButtonView::syncContent() {
    setCaption(*button_, control().caption());
}

CheckBoxView::CheckBoxView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), box_(new WholeCheckBox) {
    box_->setTristate(true);
    QObject::connect(box_, &QCheckBox::clicked, guard(),
                     [this] { act([](platform::Control& c) { c.playerClick(); }); });
    setWidget(box_);
}

void CheckBoxView::syncContent() {
    const auto& model = static_cast<const platform::CheckBox&>(control());
    setCaption(*box_, model.caption());
    const Qt::CheckState state = model.value() == 1   ? Qt::Checked
                                 : model.value() == 2 ? Qt::PartiallyChecked
                                                      : Qt::Unchecked;
    if (box_->checkState() != state) {
        box_->setCheckState(state);
    }
}

OptionButtonView::OptionButtonView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), button_(new WholeRadioButton) {
    // Exclusivity is the model's: Qt must not clear a sibling behind its back.
    button_->setAutoExclusive(false);
    QObject::connect(button_, &QRadioButton::clicked, guard(),
                     [this] { act([](platform::Control& c) { c.playerClick(); }); });
    setWidget(button_);
}

void OptionButtonView::syncContent() {
    const auto& model = static_cast<const platform::OptionButton&>(control());
    setCaption(*button_, model.caption());
    if (button_->isChecked() != model.value()) {
        button_->setChecked(model.value());
    }
}

}  // namespace zek::qtview
