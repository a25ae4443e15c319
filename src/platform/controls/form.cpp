/*
 * Holds the state of one window and reports changes to an optional observer, the front end.
 * Setters return early when the value is unchanged, so a handler that writes the same value back
 * starts no new round of notices. Controls are kept as plain pointers in order of registration;
 * the form does not delete them. Size can change from code through move or from the window through
 * resizedByPlayer, and both shift the outer and inner size by the same amount.
 */
#include "platform/controls/form.h"

#include <algorithm>

#include "platform/controls/application.h"
#include "platform/controls/names.h"
#include "platform/desktop/desktop.h"

namespace zek::platform {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {}

Form::~Form() = default;

void Form::registerControl(Control& control) {
    controls_.push_back(&control);
    if (observer_) {
        observer_->controlAdded(control);
    }
}

// Clears the focus first so active_ cannot point at a control that is gone; no LostFocus is raised
// for it. The other controls keep their order.
void Form::unregisterControl(Control& control) {
    if (active_ == &control) {
        active_ = nullptr;
    }
    controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
}

void Form::controlChanged(Control& control) {
    if (observer_) {
        observer_->controlChanged(control);
    }
}

// active_ changes before any handler runs, so handlers and the observer see the new holder. If
// focus goes from A to B and A's LostFocus moves it to C, the nested call completes first; active_
// is then C, and B gets no GotFocus. A null `to` just drops the focus.
void Form::moveFocus(Control* to) {
    if (to == active_) {
        return;
    }
    Control* from = active_;
    active_ = to;
    if (observer_) {
        observer_->focusChanged(*this);
    }
    if (from != nullptr && from->onLostFocus) {
        from->onLostFocus();
    }
    // A LostFocus handler that moved the focus elsewhere has the last word.
    if (to != nullptr && active_ == to && to->onGotFocus) {
        to->onGotFocus();
    }
}

void Form::refresh() {
    app_.desktop().repaintWindows();
}

void Form::changed() {
    if (observer_) {
        observer_->formChanged(*this);
    }
}

void Form::setCaption(std::string v) {
    if (v == caption_) {
        return;
    }
    caption_ = std::move(v);
    changed();
}

void Form::show() {
    setVisible(true);
}
void Form::hide() {
    setVisible(false);
}

void Form::setVisible(bool v) {
    if (v == visible_) {
        return;
    }
    visible_ = v;
    changed();
}

void Form::move(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) {
        return;
    }
    const bool resized = width != width_ || height != height_;
    // The inner area keeps the border the design gave the window.
    scaleWidth_ += width - width_;
    // Needs the old height_, so it comes before the assignments below. From the defaults 3600 and
    // 3195, a new height of 4000 gives an inner height of 3595, still 405 less.
    scaleHeight_ += height - height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
    // A change of position alone raises no Resize. The observer has already been told by now, so
    // the handler runs after the front end has heard of the new size.
    if (resized && onResize) {
        onResize();
    }
}

// The reverse of move: the outer size is derived from the reported inner one, so an inner width
// going from 4680 to 5000 takes the outer from 4800 to 5120. The observer is not notified, because
// the new size came from the front end.
void Form::resizedByPlayer(int scaleWidth, int scaleHeight) {
    if (scaleWidth == scaleWidth_ && scaleHeight == scaleHeight_) {
        return;
    }
    width_ += scaleWidth - scaleWidth_;
    height_ += scaleHeight - scaleHeight_;
    scaleWidth_ = scaleWidth;
    scaleHeight_ = scaleHeight;
    if (onResize) {
        onResize();
    }
}

void Form::setWindowState(int v) {
    if (v == windowState_) {
        return;
    }
    windowState_ = v;
    changed();
}

void Form::setBackColor(std::int64_t v) {
    if (v == backColor_) {
        return;
    }
    backColor_ = v;
    changed();
}

// Compares whole references, index included, and returns the first match in order of registration.
Control* Form::findControl(std::string_view reference) const {
    const std::string wanted = upperAscii(reference);
    for (Control* control : controls_) {
        if (upperAscii(control->reference()) == wanted) {
            return control;
        }
    }
    return nullptr;
}

// ScaleWidth and ScaleHeight can be read here, but setProperty refuses them.
bool Form::getProperty(std::string_view name, const Args&, Value& out) const {
    if (name == "CAPTION")
        out = caption_;
    else if (name == "VISIBLE")
        out = visible_;
    else if (name == "LEFT")
        out = left_;
    else if (name == "TOP")
        out = top_;
    else if (name == "WIDTH")
        out = width_;
    else if (name == "HEIGHT")
        out = height_;
    else if (name == "SCALEWIDTH")
        out = scaleWidth_;
    else if (name == "SCALEHEIGHT")
        out = scaleHeight_;
    else if (name == "WINDOWSTATE")
        out = windowState_;
    else if (name == "BACKCOLOR")
        out = backColor_;
    else
        return false;
    return true;
}

// Left, Top, Width and Height each go through move on their own, so changing both Width and Height
// by name runs Resize twice.
bool Form::setProperty(std::string_view name, const Args&, const Value& v) {
    const int n = static_cast<int>(v.asLong());
    if (name == "CAPTION")
        setCaption(v.asText());
    else if (name == "VISIBLE")
        setVisible(v.asBool());
    else if (name == "LEFT")
        setLeft(n);
    else if (name == "TOP")
        setTop(n);
    else if (name == "WIDTH")
        setWidth(n);
    else if (name == "HEIGHT")
        setHeight(n);
    else if (name == "WINDOWSTATE")
        setWindowState(n);
    else if (name == "BACKCOLOR")
        setBackColor(v.asLong());
    else
        return false;
    return true;
}

}  // namespace zek::platform
