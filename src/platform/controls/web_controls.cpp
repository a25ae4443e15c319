/*
 * Implements a browser control and a toolbar. The browser hands each request to its backend when
 * one is set; otherwise it keeps its own list of visited addresses with a current position, and
 * reports a finished download as soon as that position is set. The toolbar turns a button number
 * counted from 1 into that button's key.
 */
#include "platform/controls/web_controls.h"

#include "platform/files/file_ops.h"
#include "platform/text/basic.h"

namespace zek::platform {

namespace {

// The text between <title> and </title> of a local HTML file, when it has one.
std::string titleOfLocalPage(const std::string& address) {
    auto bytes = readFile(address);
    if (!bytes) {
        return {};
    }
    // The search runs on an upper-cased copy so that tags match in any letter case. The positions
    // are then used on the original bytes, which relies on both having the same length.
    const std::string upper = upperAnsi(*bytes);
    const auto open = upper.find("<TITLE>");
    const auto close = upper.find("</TITLE>");
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return {};
    }
    // 7 is the length of "<TITLE>". For "<title>Zek</title>" the tags are at 0 and 10, so 3
    // characters are taken from position 7.
    return bytes->substr(open + 7, close - open - 7);
}

}  // namespace

WebBrowser::WebBrowser(Form& form, std::string name, int index)
    : Control(form, ControlKind::WebBrowser, std::move(name), index) {}

void WebBrowser::navigate(const std::string& address) {
    if (backend_) {
        backend_->navigate(address);
        return;
    }
    // A new address drops everything ahead of the current position: with A, B, C and B current,
    // going to D leaves A, B, D.
    if (historyAt_ + 1 < history_.size()) {
        history_.resize(historyAt_ + 1);
    }
    history_.push_back(address);
    historyAt_ = history_.size() - 1;
    changed();
    // The event is raised before navigate returns, so the history must already be up to date for a
    // handler that asks for the location.
    downloadCompleted();
}

void WebBrowser::goBack() {
    if (backend_) {
        backend_->goBack();
    } else if (historyAt_ > 0) {
        --historyAt_;
        downloadCompleted();
    }
}

void WebBrowser::goForward() {
    // Adding 1 to the position, rather than taking 1 from the size, keeps the test right for an
    // empty history, where the unsigned size would wrap.
    if (backend_) {
        backend_->goForward();
    } else if (historyAt_ + 1 < history_.size()) {
        ++historyAt_;
        downloadCompleted();
    }
}

void WebBrowser::goHome() {
    // Home, search, refresh and stop have no counterpart in the recorded history, so without a
    // backend they do nothing.
    if (backend_) {
        backend_->goHome();
    }
}

void WebBrowser::goSearch() {
    if (backend_) {
        backend_->goSearch();
    }
}

void WebBrowser::refresh() {
    if (backend_) {
        backend_->refresh();
    }
}

void WebBrowser::stop() {
    if (backend_) {
        backend_->stop();
    }
}

bool WebBrowser::busy() const {
    return backend_ ? backend_->busy() : false;
}

std::string WebBrowser::locationUrl() const {
    if (backend_) {
        return backend_->locationUrl();
    }
    // The position is 0 both for an empty history and for its first entry, so emptiness has to be
    // tested separately.
    return history_.empty() ? std::string() : history_[historyAt_];
}

std::string WebBrowser::locationName() const {
    if (backend_) {
        return backend_->locationName();
    }
    const std::string url = locationUrl();
    const std::string title = titleOfLocalPage(url);
    // An address that cannot be read as a file, or a page with no title, is shown by its address.
    return title.empty() ? url : title;
}

bool WebBrowser::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "BUSY")
        out = busy();
    else if (name == "LOCATIONNAME")
        out = locationName();
    else if (name == "LOCATIONURL")
        out = locationUrl();
    else
        return Control::getProperty(name, args, out);
    return true;
}

Toolbar::Toolbar(Form& form, std::string name, int index)
    : Control(form, ControlKind::Toolbar, std::move(name), index) {}

void Toolbar::addButton(Button button) {
    buttons_.push_back(std::move(button));
    changed();
}

bool Toolbar::playerSelect(int index) {
    // Numbers start at 1, so 0 is refused and button 1 is entry 0 of the list.
    if (index < 1 || index > static_cast<int>(buttons_.size())) {
        return false;
    }
    if (onButtonClick) {
        onButtonClick(buttons_[static_cast<std::size_t>(index - 1)].key);
    }
    // A valid press counts as accepted even when no handler is set.
    return true;
}

bool Toolbar::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "BUTTONCOUNT") {
        out = static_cast<int>(buttons_.size());
    } else if (name == "BUTTONKEY") {
        const int i = argInt(args, 0, name);
        // A script reading a bad button number gets an error, unlike a player's press, which is
        // just refused.
        if (i < 1 || i > static_cast<int>(buttons_.size())) {
            throw RuntimeError(BasicError::IndexOutOfBounds,
                               reference() + ".Buttons(" + std::to_string(i) + ")");
        }
        out = buttons_[static_cast<std::size_t>(i - 1)].key;
    } else {
        return Control::getProperty(name, args, out);
    }
    return true;
}

}  // namespace zek::platform
