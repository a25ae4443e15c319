#pragma once

#include <memory>

#include "core/program.h"

namespace zek::selector {

/// The selector of one edition with every window its subsystems offer registered: what the
/// executables and the scenario runner start.
std::unique_ptr<core::Program> makeProgram(const Edition& edition, platform::Desktop& desktop);

}  // namespace zek::selector
