#pragma once

#include <memory>

#include "qtview/control_view.h"

namespace zek::qtview {

/// The view that draws a control of this kind.
std::unique_ptr<ControlView> makeView(FormWindow& window, platform::Control& control);

}  // namespace zek::qtview
