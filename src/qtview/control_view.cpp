#include "qtview/control_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

#include "qtview/colours.h"
#include "qtview/form_window.h"
#include "qtview/qt_text.h"
#include "qtview/twips.h"

namespace zek::qtview {

namespace {

// A mouse moving over a control raises its MouseMove at most this often; a grid raises it
// whenever the cell under the mouse changes.
constexpr qint64 kHoverIntervalMs = 40;

int basicButtons(Qt::MouseButtons buttons) {
    int basic = platform::MouseButton::None;
    if (buttons & Qt::LeftButton) {
        basic |= platform::MouseButton::Left;
    }
    if (buttons & Qt::RightButton) {
        basic |= platform::MouseButton::Right;
    }
    if (buttons & Qt::MiddleButton) {
        basic |= platform::MouseButton::Middle;
    }
    return basic;
}

int basicShift(Qt::KeyboardModifiers modifiers) {
    int shift = platform::ShiftState::None;
    if (modifiers & Qt::ShiftModifier) {
        shift |= platform::ShiftState::Shift;
    }
    if (modifiers & Qt::ControlModifier) {
        shift |= platform::ShiftState::Ctrl;
    }
    if (modifiers & Qt::AltModifier) {
        shift |= platform::ShiftState::Alt;
    }
    return shift;
}

}  // namespace

int ControlView::keyAscii(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        default:
            break;
    }
    const QString text = event.text();
    if (text.size() != 1) {
        return 0;
    }
    const std::string ansi = fromQt(text);
    return ansi.size() == 1 ? static_cast<unsigned char>(ansi[0]) : 0;
}

ControlView::ControlView(FormWindow& window, platform::Control& control)
    : window_(window), control_(&control), guard_(std::make_unique<QObject>()) {}

ControlView::~ControlView() {
    // Cut every connection before the widget goes, so that nothing it signals on its way
    // out reaches a view that is half gone.
    guard_.reset();
    if (widget_) {
        window_.unwatchAll(this);
        delete widget_.data();
    }
}

QWidget* ControlView::childHost(int) {
    return nullptr;
}

void ControlView::neighbourChanged(const platform::Control&) {}

void ControlView::setWidget(QWidget* widget) {
    widget_ = widget;
    widget->setObjectName(QString::fromStdString(control_->reference()));
    widget->setMouseTracking(true);
    watch(widget);
}

void ControlView::watch(QObject* part) {
    if (auto* w = qobject_cast<QWidget*>(part)) {
        w->setMouseTracking(true);
    }
    window_.watch(part, this);
}

void ControlView::retire() {
    release();
    retired_ = true;
    if (widget_) {
        widget_->hide();
    }
}

void ControlView::sync() {
    if (retired_) {
        return;
    }
    const bool outer = !syncing_;
    syncing_ = true;
    syncCommon();
    if (costlyContent() && !window_.canSee(*control_)) {
        if (!deferred_) {
            deferred_ = true;
            window_.noteDeferred(this);
        }
    } else {
        deferred_ = false;
        const QSignalBlocker block(widget_.data());
        syncContent();
    }
    if (outer) {
        syncing_ = false;
    }
}

void ControlView::syncDeferred() {
    if (deferred_ && !retired_ && window_.canSee(*control_)) {
        deferred_ = false;
        const bool outer = !syncing_;
        syncing_ = true;
        const QSignalBlocker block(widget_.data());
        syncContent();
        if (outer) {
            syncing_ = false;
        }
    }
}

void ControlView::syncCommon() {
    if (!widget_) {
        return;
    }
    const platform::Control& c = *control_;
    QWidget* host = window_.hostFor(c);
    if (host != host_ || widget_->parentWidget() != host) {
        host_ = host;
        widget_->setParent(host);
        window_.restackAll();
    }
    placeWidget();
    // The widget's own flag: a control inside a disabled frame is greyed by the frame, yet
    // keeps its own Enabled.
    if (widget_->testAttribute(Qt::WA_ForceDisabled) == c.enabled()) {
        widget_->setEnabled(c.enabled());
    }
    const QString tip = toQt(c.toolTipText());
    if (widget_->toolTip() != tip) {
        widget_->setToolTip(tip);
    }
    syncLook();
    if (widget_->isHidden() == c.visible()) {
        widget_->setVisible(c.visible());
    }
}

void ControlView::placeWidget() {
    if (!widget_) {
        return;
    }
    const platform::Control& c = *control_;
    const QRect geometry = shownGeometry(
        QRect(pixels(c.left()), pixels(c.top()), pixels(c.width()), pixels(c.height())));
    if (widget_->geometry() != geometry) {
        widget_->setGeometry(geometry);
    }
}

void ControlView::syncLook() {
    const platform::Control& c = *control_;
    const QPalette& system = QApplication::palette();
    QPalette palette = widget_->palette();
    // The widget's own background and text roles too: a check box paints with other roles
    // than a label, and a style may use either.
    const QColor back = qtColour(c.backColor(), system);
    const QColor fore = qtColour(c.foreColor(), system);
    // The control's colours hold while it is available; an unavailable control keeps its
    // background and shows its text greyed, as the desktop greys it.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, backRole_, back);
        palette.setColor(group, widget_->backgroundRole(), back);
        palette.setColor(group, foreRole_, fore);
        palette.setColor(group, widget_->foregroundRole(), fore);
    }
    palette.setColor(QPalette::Disabled, backRole_, back);
    palette.setColor(QPalette::Disabled, widget_->backgroundRole(), back);
    palette.setColor(QPalette::Disabled, foreRole_, greyText());
    palette.setColor(QPalette::Disabled, widget_->foregroundRole(), greyText());
    if (palette != widget_->palette()) {
        widget_->setPalette(palette);
    }
    if (widget_->autoFillBackground() != fillsBackground_) {
        widget_->setAutoFillBackground(fillsBackground_);
    }
    QFont font = widget_->font();
    if (c.fontSize() > 0) {
        font.setPointSize(c.fontSize());
    }
    font.setBold(c.fontBold());
    if (font != widget_->font()) {
        widget_->setFont(font);
    }
}

void ControlView::act(const std::function<void(platform::Control&)>& action) {
    FormWindow& window = window_;
    // Updating a widget from the model is never the player's doing.
    if (syncing_ || !window.live(this)) {
        return;
    }
    platform::Control* control = control_;
    window.playerEvent([control, &action] { action(*control); });
    if (window.live(this)) {
        sync();
    }
}

bool ControlView::filterEvent(QObject* watched, QEvent* event) {
    if (retired_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A control inside a frame passes on the mouse events it does not use: they
            // belong to the control under the mouse, not to the frame around it.
            QWidget* under = QApplication::widgetAt(mouse->globalPosition().toPoint());
            if (under != nullptr && window_.viewAt(under) != this) {
                return false;
            }
            mouseEvent(watched, mouse);
            return false;
        }
        case QEvent::FocusIn:
            // The focus the model gave is no news to it.
            if (!window_.followingFocus()) {
                act([](platform::Control& c) { c.playerFocus(); });
            }
            return false;
        case QEvent::KeyPress: {
            // A key the focused widget left unused travels to the widgets around it; it is
            // the focused control's key only.
            QWidget* focus = QApplication::focusWidget();
            if (focus != nullptr && focus != watched) {
                return false;
            }
            return keyPressed(watched, static_cast<QKeyEvent*>(event));
        }
        default:
            return false;
    }
}

QPoint ControlView::twipsAt(QObject* watched, QMouseEvent* event) const {
    QPoint at = event->position().toPoint();
    auto* part = qobject_cast<QWidget*>(watched);
    if (part != nullptr && widget_ && part != widget_.data()) {
        at = part->mapTo(widget_.data(), at);
    }
    return {twips(at.x()), twips(at.y())};
}

platform::MouseArgs ControlView::mouseArgs(QObject* watched, QMouseEvent* event) const {
    const QPoint at = twipsAt(watched, event);
    // A press or release names its button; a move names the buttons held.
    const int button = event->type() == QEvent::MouseMove ? basicButtons(event->buttons())
                                                          : basicButtons(event->button());
    return {button, basicShift(event->modifiers()), at.x(), at.y()};
}

void ControlView::mouseUpSoon(platform::MouseArgs args, int delayMs) {
    QTimer::singleShot(delayMs, guard(), [this, args] {
        // A handler still waits (a message box of the Click): MouseUp follows it.
        if (window_.playerEventRunning()) {
            mouseUpSoon(args, 20);
            return;
        }
        act([args](platform::Control& c) {
            c.playerMouseUp(args.button, args.shift, args.x, args.y);
        });
    });
}

void ControlView::mouseEvent(QObject* watched, QMouseEvent* mouse) {
    switch (mouse->type()) {
        case QEvent::MouseButtonPress: {
            mousePressed();
            pressed_ = clicksFromMouse_ && mouse->button() == Qt::LeftButton;
            const platform::MouseArgs args = mouseArgs(watched, mouse);
            lastPressedButton_ = args.button;
            act([args](platform::Control& c) {
                c.playerMouseDown(args.button, args.shift, args.x, args.y);
            });
            break;
        }
        case QEvent::MouseButtonRelease: {
            const bool click = clicksFromMouse_ && pressed_ && !afterDoubleClick_ &&
                               mouse->button() == Qt::LeftButton && widget_ &&
                               widget_->rect().contains(mouse->position().toPoint());
            pressed_ = false;
            afterDoubleClick_ = false;
            if (click) {
                act([](platform::Control& c) { c.playerClick(); });
            }
            // The widget's own click comes from this release, after the filter: MouseUp
            // waits for it, so that the order is MouseDown, Click, MouseUp.
            mouseUpSoon(mouseArgs(watched, mouse));
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (clicksFromMouse_) {
                // The release that ends a double-click is no second Click.
                afterDoubleClick_ = true;
                act([](platform::Control& c) { c.playerDblClick(); });
            }
            break;
        case QEvent::MouseMove:
            hovered(watched, mouse);
            break;
        default:
            break;
    }
}

void ControlView::hovered(QObject* watched, QMouseEvent* event) {
    if (lastHover_.isValid() && lastHover_.elapsed() < kHoverIntervalMs) {
        return;
    }
    lastHover_.start();
    const platform::MouseArgs args = mouseArgs(watched, event);
    act([args](platform::Control& c) {
        c.playerMouseMove(args.button, args.shift, args.x, args.y);
    });
}

bool ControlView::keyPressed(QObject*, QKeyEvent* event) {
    const int code = keyAscii(*event);
    if (code != 0) {
        act([code](platform::Control& c) { c.playerKey(code); });
    }
    return false;
}

}  // namespace zek::qtview
