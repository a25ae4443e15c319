#include "qtview/qt_view.h"

#include <QTimer>

#include "platform/controls/names.h"
#include "qtview/form_window.h"

namespace zek::qtview {

QtView::QtView(platform::Application& app) : app_(app) {
    app_.setObserver(this);
    for (const std::string& name : app_.formNames()) {
        if (platform::Form* form = app_.loadedForm(name)) {
            formLoaded(*form);
        }
    }
}

QtView::~QtView() {
    app_.setObserver(nullptr);
    for (auto& window : windows_) {
        window->detach();
    }
    windows_.clear();
    unloaded_.clear();
}

FormWindow* QtView::window(std::string_view formName) const {
    const std::string wanted = platform::upperAscii(formName);
    for (const auto& window : windows_) {
        if (platform::upperAscii(window->form().name()) == wanted) {
            return window.get();
        }
    }
    return nullptr;
}

FormWindow* QtView::windowOf(const platform::Form& form) const {
    for (const auto& window : windows_) {
        if (&window->form() == &form) {
            return window.get();
        }
    }
    return nullptr;
}

QWidget* QtView::widgetOf(const platform::Control& control) const {
    FormWindow* window = windowOf(control.form());
    return window ? window->widgetOf(control) : nullptr;
}

void QtView::formLoaded(platform::Form& form) {
    windows_.push_back(std::make_unique<FormWindow>(*this, form));
}

void QtView::formUnloading(platform::Form& form) {
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        if (&(*it)->form() == &form) {
            (*it)->detach();
            // The window may be in the middle of one of its own events: it goes once that
            // is over.
            unloaded_.push_back(std::move(*it));
            windows_.erase(it);
            collectSoon();
            return;
        }
    }
}

bool QtView::anyFormVisible() const {
    for (const std::string& name : app_.formNames()) {
        const platform::Form* form = app_.loadedForm(name);
        if (form != nullptr && form->visible()) {
            return true;
        }
    }
    return false;
}

void QtView::playerEvent(const std::function<void()>& event) {
    ++depth_;
    app_.dispatch(event);
    --depth_;
    if (depth_ > 0) {
        return;
    }
    // Policy: the program lives while the player has a window of it; when the last one has
    // been closed or hidden for good, it ends in order.
    if (!app_.ended() && !anyFormVisible()) {
        app_.dispatch([this] { app_.end(); });
    }
    // The window whose event this was is still on the stack: what went away is deleted
    // from the event loop.
    collectSoon();
}

void QtView::collectSoon(int delayMs) {
    if (collectPending_) {
        return;
    }
    collectPending_ = true;
    QTimer::singleShot(delayMs, &context_, [this] {
        collectPending_ = false;
        collect();
    });
}

void QtView::collect() {
    if (depth_ > 0) {
        // An event is still running (a message box waits for the player): try again later.
        collectSoon(100);
        return;
    }
    unloaded_.clear();
    for (auto& window : windows_) {
        window->collect();
    }
}

}  // namespace zek::qtview
