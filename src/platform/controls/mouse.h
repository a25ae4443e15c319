#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace zek::platform {

/// Mouse buttons as Basic numbers them in MouseDown, MouseUp and MouseMove.
namespace MouseButton {
constexpr int None = 0;
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
}  // namespace MouseButton

/// The shift state of a mouse event: the keys held, added together.
namespace ShiftState {
constexpr int None = 0;
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
}  // namespace ShiftState

/// Where and how the mouse acted: the button (pressed or released; for a move, the buttons
/// held), the shift state and the pointer's position in twips inside the control.
struct MouseArgs {
    int button = MouseButton::None;
    int shift = ShiftState::None;
    int x = 0;
    int y = 0;
};

/// A handler of MouseDown, MouseUp or MouseMove. Basic's handlers take the button, the shift
/// state and the position (after the member's index for a control array); many ignore them,
/// so a handler may be written with all of them or with none.
template <typename... Leading>
class MouseEvent {
  public:
    MouseEvent() = default;
    MouseEvent(std::nullptr_t) {}
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, MouseEvent>>>
    MouseEvent(F handler) {
        if constexpr (std::is_invocable_v<F&, Leading..., int, int, int, int>) {
            handler_ = [h = std::move(handler)](Leading... lead, const MouseArgs& m) mutable {
                h(lead..., m.button, m.shift, m.x, m.y);
            };
        } else {
            static_assert(std::is_invocable_v<F&, Leading...>,
                          "a mouse handler takes (button, shift, x, y) or nothing of them");
            handler_ = [h = std::move(handler)](Leading... lead, const MouseArgs&) mutable {
                h(lead...);
            };
        }
    }

    explicit operator bool() const { return static_cast<bool>(handler_); }
    void operator()(Leading... lead, const MouseArgs& mouse) const {
        if (handler_) {
            handler_(lead..., mouse);
        }
    }

  private:
    std::function<void(Leading..., const MouseArgs&)> handler_;
};

}  // namespace zek::platform
