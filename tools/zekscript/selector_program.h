#pragma once

#include "zekscript/interpreter.h"

namespace zek::script {

/// The selector itself, made and started as its executables do.
ProgramFactory selectorProgram();

}  // namespace zek::script
