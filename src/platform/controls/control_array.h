#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/controls/control.h"
#include "platform/controls/form.h"

namespace zek::platform {

/// A control array: like controls sharing one name, addressed by index ("Option13(4)").
/// The array's events receive the index of the member that raised them.
///
/// The form's design creates its members with `add`; while the program runs, `load` adds a
/// member as Basic's Load does: a copy of the lowest member's design (its container and
/// tab page, position, size, font, colours, caption), hidden until the program shows it.
/// Only members loaded so can be unloaded again.
template <typename T>
class ControlArray {
  public:
    ControlArray(Form& form, std::string name) : form_(form), name_(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    /// Adds member `index` of the design, with the defaults of its kind, and returns it.
    T& add(int index) {
        auto member = std::make_unique<T>(form_, name_, index);
        T& added = *member;
        members_[index] = std::move(member);
        added.onClick = [this, index] { forward(onClick, index); };
        added.onDblClick = [this, index] { forward(onDblClick, index); };
        added.onChange = [this, index] { forward(onChange, index); };
        added.onMouseDown = [this, index](int b, int s, int x, int y) {
            onMouseDown(index, MouseArgs{b, s, x, y});
        };
        added.onMouseUp = [this, index](int b, int s, int x, int y) {
            onMouseUp(index, MouseArgs{b, s, x, y});
        };
        added.onMouseMove = [this, index](int b, int s, int x, int y) {
            onMouseMove(index, MouseArgs{b, s, x, y});
        };
        added.onGotFocus = [this, index] { forward(onGotFocus, index); };
        added.onLostFocus = [this, index] { forward(onLostFocus, index); };
        added.onKeyPress = [this, index](int& key) {
            if (onKeyPress) {
                onKeyPress(index, key);
            }
        };
        return added;
    }
    /// Adds members first..last of the design.
    void addRange(int first, int last) {
        for (int i = first; i <= last; ++i) {
            add(i);
        }
    }
    /// Basic's Load of member `index` while the program runs: a hidden copy of the lowest
    /// member's design. An index in use, a negative one or an array without members is an
    /// error.
    T& load(int index) {
        if (index < 0) {
            throw RuntimeError(BasicError::InvalidControlArrayIndex, member(index));
        }
        if (has(index)) {
            throw RuntimeError(BasicError::ObjectAlreadyLoaded, member(index));
        }
        if (members_.empty()) {
            throw RuntimeError(BasicError::ControlArrayElementMissing,
                               name_ + " has no member to copy");
        }
        const T& model = *members_.begin()->second;
        T& loaded = add(index);
        loaded.copyDesignOf(model);
        loadedAtRunTime_.insert(index);
        return loaded;
    }
    /// Basic's Unload of a member that `load` added; a member of the design cannot be
    /// unloaded.
    void unload(int index) {
        if (!has(index)) {
            throw RuntimeError(BasicError::ControlArrayElementMissing, member(index));
        }
        if (loadedAtRunTime_.count(index) == 0) {
            throw RuntimeError(BasicError::CannotUnloadDesignControl, member(index));
        }
        loadedAtRunTime_.erase(index);
        members_.erase(index);
    }
    void remove(int index) {
        loadedAtRunTime_.erase(index);
        members_.erase(index);
    }
    bool has(int index) const { return members_.count(index) != 0; }

    T& operator[](int index) const {
        auto it = members_.find(index);
        if (it == members_.end()) {
            throw RuntimeError(BasicError::ControlArrayElementMissing, member(index));
        }
        return *it->second;
    }
    int count() const { return static_cast<int>(members_.size()); }
    int lbound() const { return members_.empty() ? 0 : members_.begin()->first; }
    int ubound() const { return members_.empty() ? -1 : members_.rbegin()->first; }
    const std::string& name() const { return name_; }

    template <typename F>
    void forEach(F&& f) const {
        for (const auto& [index, member] : members_) {
            f(index, *member);
        }
    }

    std::function<void(int index)> onClick;
    std::function<void(int index)> onDblClick;
    std::function<void(int index)> onChange;
    MouseEvent<int> onMouseDown;
    MouseEvent<int> onMouseUp;
    MouseEvent<int> onMouseMove;
    std::function<void(int index)> onGotFocus;
    std::function<void(int index)> onLostFocus;
    std::function<void(int index, int& keyAscii)> onKeyPress;

  private:
    std::string member(int index) const { return name_ + "(" + std::to_string(index) + ")"; }
    static void forward(const std::function<void(int)>& event, int index) {
        if (event) {
            event(index);
        }
    }
    Form& form_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> members_;
    std::set<int> loadedAtRunTime_;
};

}  // namespace zek::platform
