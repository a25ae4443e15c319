#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/value.h"
#include "platform/result.h"

namespace zek::script {

// Policy: a reference names a window and one of its controls, "Form2.Command1" or
// "Form2.Option1(0)"; a property adds ".Name" or ".Name(args)" to a control reference
// ("ZEKForm.Grid1.TextMatrix(1,2)"), or follows the window directly for the window's own
// properties ("Form2.Visible"). Names are letters, digits and _, starting with a letter or
// _, in any letter case; indexes and arguments are whole numbers, without blanks.

/// A control of a window.
struct ControlRef {
    std::string form;
    std::string control;
    /// The index within a control array; none for a single control.
    std::optional<int> index;

    /// "Option1(0)", as the window looks its controls up.
    std::string reference() const;
    /// "Form2.Option1(0)".
    std::string text() const;
};

/// A property of a control, or of a window when `control` is empty.
struct PropertyRef {
    std::string form;
    std::optional<ControlRef> control;
    std::string name;
    platform::Args args;

    /// "Form2.Dir1.List(1)", as written apart from letter case.
    std::string text() const;
};

platform::Result<ControlRef> parseControlRef(std::string_view text);
platform::Result<PropertyRef> parsePropertyRef(std::string_view text);

/// A whole number in decimal with an optional sign; with `allowHex`, also "0x1F".
std::optional<long long> parseInteger(std::string_view text, bool allowHex = false);

}  // namespace zek::script
