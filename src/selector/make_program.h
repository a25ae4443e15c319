#pragma once

#include <memory>

#include "core/program.h"

namespace zek::selector {

/// Registers with `program` every window and every page of the main window that the
/// subsystems offer.
void registerWindows(core::Program& program);

/// The selector of one edition with every window its subsystems offer registered: what the
/// executables and the scenario runner start.
std::unique_ptr<core::Program> makeProgram(const Edition& edition, platform::Desktop& desktop);

}  // namespace zek::selector
