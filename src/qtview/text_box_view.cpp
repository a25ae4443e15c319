/*
 * Shows a text box through one of two Qt editors and carries text both ways. An edit reaches the
 * control through act() and playerType(), and syncContent() brings the control's text and lock
 * back to the editor. The constructor creates one editor and leaves the other pointer null, which
 * is how syncContent() tells the two cases apart.
 */
#include "qtview/text_box_view.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/controls/basic_controls.h"
#include "qtview/qt_text.h"

namespace zek::qtview {

TextBoxView::TextBoxView(FormWindow& window, platform::Control& control)
    : ControlView(window, control) {
    backRole_ = QPalette::Base;
    foreRole_ = QPalette::Text;
    fillsBackground_ = false;
    // Whether a box holds several lines is fixed when the window is designed.
    const auto& model = static_cast<const platform::TextBox&>(control);
    if (model.multiLine()) {
        lines_ = new QPlainTextEdit;
        QObject::connect(lines_, &QPlainTextEdit::textChanged, guard(), [this] {
            const std::string text = fromQtLines(lines_->toPlainText());
            act([text](platform::Control& c) { c.playerType(text); });
        });
        setWidget(lines_);
        watch(lines_->viewport());
    } else {
        line_ = new QLineEdit;
        // textEdited fires for the player's edits but not for setText(), so a sync is not reported
        // as typing.
        QObject::connect(line_, &QLineEdit::textEdited, guard(), [this](const QString& typed) {
            const std::string text = fromQt(typed);
            act([text](platform::Control& c) { c.playerType(text); });
        });
        setWidget(line_);
    }
}

void TextBoxView::syncContent() {
    const auto& model = static_cast<const platform::TextBox&>(control());
    if (line_ != nullptr) {
        // The player's own typing comes back unchanged and leaves the cursor where it is.
        if (fromQt(line_->text()) != model.text()) {
            line_->setText(toQt(model.text()));
        }
        line_->setReadOnly(model.locked());
        const Qt::Alignment alignment = model.alignment() == 1   ? Qt::AlignRight
                                        : model.alignment() == 2 ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
        line_->setAlignment(alignment | Qt::AlignVCenter);
    } else {
        // Compare first: setPlainText() moves the cursor to the start, drops the undo history and
        // emits textChanged, which would call playerType() again.
        if (fromQtLines(lines_->toPlainText()) != model.text()) {
            lines_->setPlainText(toQtLines(model.text()));
        }
        lines_->setReadOnly(model.locked());
    }
}

}  // namespace zek::qtview
