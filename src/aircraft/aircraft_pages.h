#pragma once

#include "core/program.h"

namespace zek::aircraft {

/// Offers the main window's skin-selection and plane-set pages.
void registerPages(core::Program& program);

}  // namespace zek::aircraft
