#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/controls/control.h"
#include "platform/controls/form.h"

namespace zek::platform {

/// A control array: like controls sharing one name, addressed by index ("Option13(4)").
/// The array's events receive the index of the member that raised them. Members can be
/// added while the program runs (Basic's Load of a control array member).
template <typename T>
class ControlArray {
  public:
    ControlArray(Form& form, std::string name) : form_(form), name_(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    /// Adds member `index` and returns it.
    T& add(int index) {
        auto member = std::make_unique<T>(form_, name_, index);
        T& added = *member;
        members_[index] = std::move(member);
        added.onClick = [this, index] { forward(onClick, index); };
        added.onDblClick = [this, index] { forward(onDblClick, index); };
        added.onChange = [this, index] { forward(onChange, index); };
        added.onMouseMove = [this, index] { forward(onMouseMove, index); };
        added.onKeyPress = [this, index](int& key) {
            if (onKeyPress) {
                onKeyPress(index, key);
            }
        };
        return added;
    }
    /// Adds members first..last.
    void addRange(int first, int last) {
        for (int i = first; i <= last; ++i) {
            add(i);
        }
    }
    void remove(int index) { members_.erase(index); }
    bool has(int index) const { return members_.count(index) != 0; }

    T& operator[](int index) const {
        auto it = members_.find(index);
        if (it == members_.end()) {
            throw RuntimeError(BasicError::ControlArrayElementMissing,
                               name_ + "(" + std::to_string(index) + ")");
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
    std::function<void(int index)> onMouseMove;
    std::function<void(int index, int& keyAscii)> onKeyPress;

  private:
    static void forward(const std::function<void(int)>& event, int index) {
        if (event) {
            event(index);
        }
    }
    Form& form_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> members_;
};

}  // namespace zek::platform
