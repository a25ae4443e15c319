#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zek::core {

class HookBase;

/// The hooks of one window, in the order they were declared.
using HookList = std::vector<const HookBase*>;

/// What every hook tells without its arguments: its name and whether its owner has set it.
class HookBase {
  public:
    HookBase(HookList& list, std::string_view name) : name_(name) { list.push_back(this); }
    HookBase(const HookBase&) = delete;
    HookBase& operator=(const HookBase&) = delete;
    virtual ~HookBase() = default;

    std::string_view name() const { return name_; }
    virtual bool isSet() const = 0;

  protected:
    /// A routine has one owner: a second `set` is a programming error, never an overwrite.
    [[noreturn]] void refuseSecondOwner() const {
        throw std::logic_error("The routine " + std::string(name_) +
                               " of the main window already has an owner.");
    }

  private:
    std::string_view name_;
};

/// A public routine of the main window that the page owning it provides. Calling one that no
/// page has set does nothing, so a step may call a routine whose page is not built yet; the
/// hook table test checks that every edition sets the routines its behaviour calls.
template <typename... Args>
class Hook : public HookBase {
  public:
    using HookBase::HookBase;

    /// Sets the routine; throws `std::logic_error` when another owner has set it already.
    void set(std::function<void(Args...)> routine) {
        if (routine_) {
            refuseSecondOwner();
        }
        routine_ = std::move(routine);
    }
    /// Puts a stand-in in the owner's place: for tests that watch the calls of a routine.
    void replace(std::function<void(Args...)> routine) { routine_ = std::move(routine); }
    bool isSet() const override { return static_cast<bool>(routine_); }
    void operator()(Args... args) const {
        if (routine_) {
            routine_(args...);
        }
    }

  private:
    std::function<void(Args...)> routine_;
};

}  // namespace zek::core
