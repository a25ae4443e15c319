#include "platform/controls/mouse.h"
#include "zekscript/interpreter.h"

namespace zek::script {

// Policy: `mousedown`, `mouseup` and `mousemove` are the mouse's own events, one at a time,
// at a point the script gives in twips inside the control; nothing else comes with them (a
// press raises no Click: `click` is the whole click). A press moves the focus to the
// control first, as a real press does. The point must lie inside the control as it is now:
// a point outside is a place the player cannot press, and fails the run.
Interpreter::Step Interpreter::mouseAction(const Command& command) {
    platform::Control* control = nullptr;
    if (Step unreachable = reachableControl(command, control)) {
        return unreachable;
    }
    const bool move = command.kind == CommandKind::MouseMove;
    const int button = move ? platform::MouseButton::None : static_cast<int>(command.numbers[0]);
    const long long x = command.numbers[move ? 0 : 1];
    const long long y = command.numbers[move ? 1 : 2];
    if (x < 0 || y < 0 || x >= control->width() || y >= control->height()) {
        return failed("the point (" + std::to_string(x) + ", " + std::to_string(y) +
                      ") lies outside " + command.control.text() + ", which is " +
                      std::to_string(control->width()) + " x " + std::to_string(control->height()) +
                      " twips");
    }
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    app_->dispatch([&] {
        switch (command.kind) {
            case CommandKind::MouseDown:
                control->playerFocus();
                control->playerMouseDown(button, platform::ShiftState::None, px, py);
                break;
            case CommandKind::MouseUp:
                control->playerMouseUp(button, platform::ShiftState::None, px, py);
                break;
            default:
                control->playerMouseMove(button, platform::ShiftState::None, px, py);
                break;
        }
    });
    return {};
}

}  // namespace zek::script
