#pragma once

#include "core/program.h"

namespace zek::folders {

/// Offers the main window's folder pages: the folder grid, the complete sets, the scripts
/// and convoys.
void registerPages(core::Program& program);

}  // namespace zek::folders
