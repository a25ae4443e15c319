#pragma once

#include "core/program.h"

namespace zek::gamedata {

/// Registers the game-data windows the edition has: the aircraft-table editor "Airgrid", the
/// hidden workers "Pnameform" and "Pmnuform", and "SRForm".
void registerForms(core::Program& program);

}  // namespace zek::gamedata
