#pragma once

#include <functional>
#include <utility>

namespace zek::core {

/// A public routine of the main window that the page owning it provides. Calling one that no
/// page has set does nothing, so a step may call a routine whose page is not built yet.
template <typename... Args>
class Hook {
  public:
    void set(std::function<void(Args...)> routine) { routine_ = std::move(routine); }
    bool isSet() const { return static_cast<bool>(routine_); }
    void operator()(Args... args) const {
        if (routine_) {
            routine_(args...);
        }
    }

  private:
    std::function<void(Args...)> routine_;
};

}  // namespace zek::core
