/*
 * Drives a model timer with a QTimer: each timeout calls tick() through act(), and syncContent()
 * starts or stops it. After release() the released_ flag keeps a later sync from restarting it.
 */
#include "qtview/timer_view.h"

#include "platform/controls/basic_controls.h"

namespace zek::qtview {

TimerView::TimerView(FormWindow& window, platform::Control& control)
    : ControlView(window, control) {
    QObject::connect(&timer_, &QTimer::timeout, guard(), [this] {
        act([](platform::Control& c) { static_cast<platform::Timer&>(c).tick(); });
    });
}

void TimerView::release() {
    released_ = true;
    timer_.stop();
}

void TimerView::syncContent() {
    const auto& model = static_cast<const platform::Timer&>(control());
    const bool running = !released_ && model.enabled() && model.interval() > 0;
    if (!running) {
        timer_.stop();
        return;
    }
    // start() begins a running interval afresh, so an unchanged timer is left alone.
    if (timer_.interval() != model.interval() || !timer_.isActive()) {
        timer_.start(model.interval());
    }
}

}  // namespace zek::qtview
