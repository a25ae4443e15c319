#pragma once

#include "core/program.h"

namespace zek::campaign {

/// Offers the main window's pages of the executable patches (the LDR page with its target
/// panel, the night switch's button) and runs the LDR page's start-up when the window loads.
void registerPages(core::Program& program);

/// Registers the night switch window "niteform" in the editions that have it.
void registerForms(core::Program& program);

}  // namespace zek::campaign
