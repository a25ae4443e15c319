/*
 * Keeps a row of pages numbered from 0, with the index of the tab in front and of the one that was
 * in front before it. Accessors that take a tab number check it first and throw on a bad one.
 * Reads and writes by property name go through the same methods as direct calls, so both get the
 * same checks and events.
 */
#include "platform/controls/tab_control.h"

namespace zek::platform {

TabControl::TabControl(Form& form, std::string name, int index)
    : Control(form, ControlKind::TabControl, std::move(name), index) {
    // Three pages exist from the start, so the initial current tab 0 is a valid index.
    pages_.resize(3);
}

void TabControl::checkTab(int i, std::string_view what) const {
    if (i < 0 || i >= tabs()) {
        throw RuntimeError(BasicError::InvalidPropertyArrayIndex,
                           reference() + "." + std::string(what) + "(" + std::to_string(i) + ")");
    }
}

void TabControl::setTabs(int n) {
    // At least one page must remain, otherwise the clamp below would give -1 as the current tab.
    if (n < 1) {
        throw RuntimeError(BasicError::InvalidPropertyValue, reference() + ".Tabs");
    }
    // Pages that survive keep their settings; added ones start enabled, visible and without a
    // caption.
    pages_.resize(static_cast<std::size_t>(n));
    // With tab 4 in front, shrinking to 3 tabs brings tab 2 to the front. This raises no Click.
    if (tab_ >= n) {
        tab_ = n - 1;
    }
    changed();
}

void TabControl::setTab(int i) {
    checkTab(i, "Tab");
    if (i == tab_) {
        return;
    }
    // Both indexes are updated before Click is raised, so a handler already sees the new and the
    // previous tab.
    previousTab_ = tab_;
    tab_ = i;
    changed();
    raise(onClick);
}

// The reference points into the page list, so it must not be kept across a change of the tab
// count.
const std::string& TabControl::tabCaption(int i) const {
    checkTab(i, "TabCaption");
    return pages_[static_cast<std::size_t>(i)].caption;
}

void TabControl::setTabCaption(int i, std::string caption) {
    checkTab(i, "TabCaption");
    pages_[static_cast<std::size_t>(i)].caption = std::move(caption);
    changed();
}

bool TabControl::tabEnabled(int i) const {
    checkTab(i, "TabEnabled");
    return pages_[static_cast<std::size_t>(i)].enabled;
}

void TabControl::setTabEnabled(int i, bool enabled) {
    checkTab(i, "TabEnabled");
    pages_[static_cast<std::size_t>(i)].enabled = enabled;
    changed();
}

bool TabControl::tabVisible(int i) const {
    checkTab(i, "TabVisible");
    return pages_[static_cast<std::size_t>(i)].visible;
}

void TabControl::setTabVisible(int i, bool visible) {
    checkTab(i, "TabVisible");
    pages_[static_cast<std::size_t>(i)].visible = visible;
    changed();
}

bool TabControl::playerSelect(int index) {
    // The range test comes first because the two lookups after it throw on a bad index, while a
    // player's choice is merely refused.
    if (index < 0 || index >= tabs() || !tabEnabled(index) || !tabVisible(index)) {
        return false;
    }
    setTab(index);
    return true;
}

bool TabControl::getProperty(std::string_view name, const Args& args, Value& out) const {
    if (name == "TABS")
        out = tabs();
    else if (name == "TAB")
        out = tab_;
    else if (name == "TABCAPTION")
        out = tabCaption(argInt(args, 0, name));
    else if (name == "TABENABLED")
        out = tabEnabled(argInt(args, 0, name));
    else if (name == "TABVISIBLE")
        out = tabVisible(argInt(args, 0, name));
    else if (name == "PREVIOUSTAB")
        out = previousTab_;
    else
        return Control::getProperty(name, args, out);
    return true;
}

bool TabControl::setProperty(std::string_view name, const Args& args, const Value& v) {
    if (name == "TABS")
        setTabs(static_cast<int>(v.asLong()));
    else if (name == "TAB")
        setTab(static_cast<int>(v.asLong()));
    else if (name == "TABCAPTION")
        setTabCaption(argInt(args, 0, name), v.asText());
    else if (name == "TABENABLED")
        setTabEnabled(argInt(args, 0, name), v.asBool());
    else if (name == "TABVISIBLE")
        setTabVisible(argInt(args, 0, name), v.asBool());
    else
        return Control::setProperty(name, args, v);
    return true;
}

}  // namespace zek::platform
