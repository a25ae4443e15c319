/*
 * Draws command buttons, check boxes and option buttons as Qt widgets and turns clicks on them
 * into the model's playerClick(). Each view creates its widget, connects its clicked signal and
 * hands it to setWidget(), after which the base class owns it. A click runs through act(), which
 * calls the model and then sync(), and sync() ends in syncContent(), so the widget finally shows
 * the model's state and not the one Qt gave it. The casts in syncContent() need each view to be
 * built with a control of the matching kind.
 */
#include "qtview/button_views.h"

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFocusRect>

#include "platform/controls/basic_controls.h"
#include "qtview/colours.h"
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

// A button with a colour of its own is drawn flat in exactly that colour, with the raised
// edge of the desktop's buttons (sunken while pressed); its caption greys, embossed, while
// the button is unavailable. A button without a colour of its own is the style's.
class ColouredButton : public QPushButton {
  public:
    // Called on every sync, so it asks for a repaint only when the flag really changes.
    void setColoured(bool coloured) {
        if (coloured_ != coloured) {
            coloured_ = coloured;
            update();
        }
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (!coloured_) {
            QPushButton::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const QRect whole = rect();
        painter.fillRect(whole, palette().color(QPalette::Active, QPalette::Button));
        const bool down = isDown() || isChecked();
        // Light falls from the top left: a raised button has white top and left edges and dark
        // bottom and right ones, and pressing swaps them.
        const QColor light = down ? QColor(64, 64, 64) : QColor(255, 255, 255);
        const QColor dark = down ? QColor(255, 255, 255) : QColor(64, 64, 64);
        const QColor shade(128, 128, 128);
        // QRect::right() and bottom() name the last pixel inside: an 80 by 25 button gives r = 79
        // and b = 24. The light lines stop one pixel short, leaving the shared corners to the dark
        // ones.
        const int r = whole.right();
        const int b = whole.bottom();
        painter.setPen(light);
        painter.drawLine(0, 0, r - 1, 0);
        painter.drawLine(0, 0, 0, b - 1);
        painter.setPen(dark);
        painter.drawLine(0, b, r, b);
        painter.drawLine(r, 0, r, b);
        if (!down) {
            painter.setPen(shade);
            painter.drawLine(1, b - 1, r - 1, b - 1);
            painter.drawLine(r - 1, 1, r - 1, b - 1);
        }
        // An 80 by 25 button leaves 74 by 19 for the caption, which moves one pixel down and right
        // while pressed.
        QRect textArea = whole.adjusted(3, 3, -3, -3);
        if (down) {
            textArea.translate(1, 1);
        }
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
        painter.setFont(font());
        if (isEnabled()) {
            painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
            painter.drawText(textArea, flags, text());
        } else {
            // The highlight must be drawn first, so that the grey text lies over it.
            painter.setPen(greyTextHighlight());
            painter.drawText(textArea.translated(1, 1), flags, text());
            painter.setPen(greyText());
            painter.drawText(textArea, flags, text());
        }
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            // initFrom() sets the rectangle to the whole widget, so the inset one has to be
            // assigned after it.
            focus.initFrom(this);
            focus.rect = whole.adjusted(4, 4, -4, -4);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

  private:
    bool coloured_ = false;
};

void setCaption(QAbstractButton& button, const std::string& caption) {
    const QString text = toQt(caption);
    if (button.text() != text) {
        button.setText(text);
    }
}

}  // namespace

CommandButtonView::CommandButtonView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), button_(new ColouredButton) {
    // The base class's syncLook() writes the control's colours to these roles. The button paints
    // its own face, so no background is filled behind it.
    backRole_ = QPalette::Button;
    foreRole_ = QPalette::ButtonText;
    fillsBackground_ = false;
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, guard(),
                     [this] { act([](platform::Control& c) { c.playerClick(); }); });
    setWidget(button_);
}

void CommandButtonView::syncContent() {
    const auto& model = static_cast<const platform::CommandButton&>(control());
    setCaption(*button_, model.caption());
    // Only a graphical button shows its own colour; a standard one is the desktop's.
    static_cast<ColouredButton*>(button_)->setColoured(model.style() == 1);
}

CheckBoxView::CheckBoxView(FormWindow& window, platform::Control& control)
    : ControlView(window, control), box_(new WholeCheckBox) {
    // With three states, Qt steps a click from unticked to greyed to ticked. The sync after the
    // click replaces that step with the model's value.
    box_->setTristate(true);
    QObject::connect(box_, &QCheckBox::clicked, guard(),
                     [this] { act([](platform::Control& c) { c.playerClick(); }); });
    setWidget(box_);
}

void CheckBoxView::syncContent() {
    const auto& model = static_cast<const platform::CheckBox&>(control());
    setCaption(*box_, model.caption());
    // 1 is ticked, 2 is greyed, and any other value shows as unticked.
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
    // Without Qt's exclusivity, clicking a chosen option unticks the widget; the sync that follows
    // sets it again if the model still has it chosen.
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
