/*
 * Carries out what a script has the player or a timer do, and the assignments of `set`. Each
 * command passes its checks first and then runs its effect as one event through
 * Application::dispatch, so a command turned down by a check raises nothing in the program. A
 * script that asks for the wrong thing gets a ScriptError, while a program that does not let the
 * step happen gets ExpectationFailed. Results found inside the event travel back through locals
 * that the lambda captures by reference.
 */
#include <algorithm>
#include <exception>
#include <vector>

#include "platform/controls/basic_controls.h"
#include "platform/controls/grid.h"
#include "platform/controls/names.h"
#include "zekscript/interpreter.h"

namespace zek::script {

namespace {

using platform::ControlKind;

// The kinds of control that take an action; empty: every kind.
std::vector<ControlKind> kindsFor(const Command& command) {
    // An empty list means no restriction, so a command left to the default, such as Click or Key,
    // is accepted on every kind of control. playerAction casts to Grid on the strength of the
    // Grid-only answers here.
    switch (command.kind) {
        case CommandKind::Select:
            return {ControlKind::ListBox,    ControlKind::ComboBox,     ControlKind::FileListBox,
                    ControlKind::DirListBox, ControlKind::DriveListBox, ControlKind::TabControl,
                    ControlKind::Toolbar};
        case CommandKind::Type:
            return {ControlKind::TextBox, ControlKind::ComboBox};
        case CommandKind::Cell:
            return {ControlKind::Grid};
        case CommandKind::Hover:
            if (!command.numbers.empty()) {
                return {ControlKind::Grid};
            }
            return {};
        default:
            return {};
    }
}

// Gives the words for the wrong-kind message. Only commands that kindsFor restricts are named
// there, so Hover can always speak of a cell.
std::string actionName(CommandKind kind) {
    switch (kind) {
        case CommandKind::Select:
            return "select";
        case CommandKind::Type:
            return "type";
        case CommandKind::Cell:
            return "cell";
        case CommandKind::Hover:
            return "hover over a cell of";
        default:
            return "this";
    }
}

// Why the player could not pick an entry: said while the control is still there.
std::string refusedEntry(const platform::Control& control, const std::string& ref, int index) {
    if (control.kind() == ControlKind::TabControl) {
        return "tab " + std::to_string(index) + " of " + ref + " is not there or not available";
    }
    if (control.kind() == ControlKind::Toolbar) {
        return ref + " has no button " + std::to_string(index) + " (counted from 1)";
    }
    // The count is added only if the control has a ListCount to read, giving for example "has no
    // entry 7 (ListCount 5)"; otherwise the message ends after the index.
    platform::Value count;
    std::string counted;
    if (control.getProperty("LISTCOUNT", {}, count)) {
        counted = " (ListCount " + count.toText() + ")";
    }
    return ref + " has no entry " + std::to_string(index) + counted;
}

// A grid cell the player cannot click: outside the grid, or in a hidden row or column.
std::string unreachableCell(const platform::Grid& grid, const std::string& ref, int row, int col) {
    // The range is tested first because the row height and column width below are asked by index.
    // With 5 rows, 0 to 4 are accepted and 5 is reported as no cell.
    if (row < 0 || row >= grid.rows() || col < 0 || col >= grid.cols()) {
        return ref + " has no cell (" + std::to_string(row) + ", " + std::to_string(col) +
               "): it has " + std::to_string(grid.rows()) + " rows and " +
               std::to_string(grid.cols()) + " columns";
    }
    if (grid.rowHeight(row) == 0) {
        return "row " + std::to_string(row) + " of " + ref + " is hidden (RowHeight 0)";
    }
    if (grid.colWidth(col) == 0) {
        return "column " + std::to_string(col) + " of " + ref + " is hidden (ColWidth 0)";
    }
    return {};
}

}  // namespace

// The order of the tests decides what is reported: an ended program, a missing control, a kind
// that does not take the action, and reachability last. A wrong kind is thus a script error even
// when the control is also hidden or disabled.
Interpreter::Step Interpreter::reachableControl(const Command& command,
                                                platform::Control*& control) const {
    const std::string ref = command.control.text();
    if (app_->ended()) {
        return failed("the program has ended: the player cannot act on " + ref);
    }
    if (Step missing = findControl(command.control, control)) {
        return missing;
    }
    const auto kinds = kindsFor(command);
    if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), control->kind()) == kinds.end()) {
        return scriptError("the player cannot " + actionName(command.kind) + " " + ref +
                           ": it is a " + std::string(platform::kindName(control->kind())));
    }
    std::string why;
    if (!control->reachable(&why)) {
        return failed("the player cannot reach " + ref + ": " + why);
    }
    return {};
}

// Policy: the player's clicks are whole mouse clicks. `click` and `select` and `cell` raise
// what a click of the left button raises, in its order: the control takes the focus, then
// MouseDown, the click itself (Click, the entry or cell chosen), MouseUp. `dblclick` is the
// second press of a double-click, whose first click the script writes before it: MouseDown,
// DblClick, MouseUp.
Interpreter::Step Interpreter::playerAction(const Command& command) {
    const std::string ref = command.control.text();
    platform::Control* control = nullptr;
    if (Step unreachable = reachableControl(command, control)) {
        return unreachable;
    }
    const auto& n = command.numbers;
    // The casts to Grid are sound because reachableControl lets these two forms through only for a
    // Grid. Testing the cell before the dispatch means a hidden or missing cell fails the run
    // without raising any event.
    if (command.kind == CommandKind::Cell || (command.kind == CommandKind::Hover && !n.empty())) {
        const auto& grid = static_cast<const platform::Grid&>(*control);
        if (std::string cell =
                unreachableCell(grid, ref, static_cast<int>(n[0]), static_cast<int>(n[1]));
            !cell.empty()) {
            return failed(cell);
        }
    }

    // Filled inside the event, since the lambda does not return a Step; still empty afterwards
    // means no refusal was noted.
    std::string refused;
    app_->dispatch([&] {
        switch (command.kind) {
            case CommandKind::Click:
                control->playerMouseClick();
                break;
            case CommandKind::DblClick: {
                // The press lands in the middle: a control 1200 wide and 300 high gets (600, 150),
                // and the release uses the same point.
                const int x = control->width() / 2;
                const int y = control->height() / 2;
                control->playerMouseDown(platform::MouseButton::Left, 0, x, y);
                control->playerDblClick();
                control->playerMouseUp(platform::MouseButton::Left, 0, x, y);
                break;
            }
            case CommandKind::Hover:
                if (n.empty()) {
                    control->playerHover();
                } else {
                    control->playerHover(static_cast<int>(n[0]), static_cast<int>(n[1]));
                }
                break;
            case CommandKind::Key:
                control->playerKey(static_cast<int>(n[0]));
                break;
            case CommandKind::Select:
                // Whether the entry can be picked is learned only from the attempt itself, so this
                // refusal, unlike a bad cell, is found after the event has begun.
                if (!control->playerMouseSelect(static_cast<int>(n[0]))) {
                    refused = refusedEntry(*control, ref, static_cast<int>(n[0]));
                }
                break;
            case CommandKind::Cell:
                if (!static_cast<platform::Grid&>(*control).playerMouseCell(
                        static_cast<int>(n[0]), static_cast<int>(n[1]))) {
                    refused = ref + " refused the click on the cell";
                }
                break;
            case CommandKind::Type:
                if (!control->playerType(command.text)) {
                    refused = ref + " takes no typing (it is locked)";
                }
                break;
            default:
                break;
        }
    });
    if (!refused.empty()) {
        return failed(refused);
    }
    return {};
}

// Looks the timer up with findControl rather than reachableControl, so the player's reach plays no
// part: the tests are whether the program has ended, the kind of control and whether it is
// enabled.
Interpreter::Step Interpreter::tick(const Command& command) {
    const std::string ref = command.control.text();
    if (app_->ended()) {
        return failed("the program has ended: " + ref + " does not tick");
    }
    platform::Control* control = nullptr;
    if (Step missing = findControl(command.control, control)) {
        return missing;
    }
    if (control->kind() != ControlKind::Timer) {
        return scriptError(ref + " is a " + std::string(platform::kindName(control->kind())) +
                           ", not a Timer");
    }
    if (!control->enabled()) {
        return failed(ref + " is disabled: it raises no Timer event");
    }
    auto& timer = static_cast<platform::Timer&>(*control);
    app_->dispatch([&timer] { timer.tick(); });
    return {};
}

Interpreter::Step Interpreter::set(const Command& command) {
    const PropertyRef& property = command.property;
    if (app_->ended()) {
        return failed("the program has ended: " + property.text() + " cannot be set");
    }
    // The upper-case name serves both the LOADED test and the property calls below, so that test
    // holds however the script writes the name.
    const std::string name = platform::upperAscii(property.name);
    if (!property.control && name == "LOADED") {
        return scriptError("Loaded can be asked, not set");
    }
    platform::Form* form = nullptr;
    if (Step missing = findLoadedForm(property.form, form)) {
        return missing;
    }
    platform::Control* control = nullptr;
    if (property.control) {
        if (Step missing = findControl(*property.control, control)) {
            return missing;
        }
    }
    // Reading first tells a property the script got wrong (a name, an index out of range)
    // from an error of the program's own handlers, which run during the assignment.
    platform::Value current;
    try {
        // The value read is not used: what counts is whether reading throws. A false return is
        // passed over here, because setProperty's own answer is checked after the dispatch.
        if (control != nullptr) {
            control->getProperty(name, property.args, current);
        }
    } catch (const std::exception& error) {
        return scriptError(property.text() + ": " + error.what());
    }
    const platform::Value value(command.text);
    bool known = true;
    // The assignment runs outside the try block, so an error thrown by the program's handlers is
    // not turned into a script error here.
    app_->dispatch([&] {
        known = control != nullptr ? control->setProperty(name, property.args, value)
                                   : form->setProperty(name, property.args, value);
    });
    if (!known) {
        return scriptError(property.text() + " is no property that can be set");
    }
    return {};
}

}  // namespace zek::script
