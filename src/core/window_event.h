#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace zek::core {

/// Something the window announces to every subsystem that takes part (a reset of a given
/// form, a phase of the start-up, ...). Each participant subscribes for its own controls;
/// the announcer knows none of them. Participants run in the order they subscribed, which is
/// the order the subsystems attach their behaviours.
template <typename... Args>
class WindowEvent {
  public:
    void subscribe(std::function<void(Args...)> participant) {
        participants_.push_back(std::move(participant));
    }
    void announce(Args... args) const {
        for (const auto& participant : participants_) {
            participant(args...);
        }
    }
    std::size_t participants() const { return participants_.size(); }

  private:
    std::vector<std::function<void(Args...)>> participants_;
};

}  // namespace zek::core
