#pragma once

#include "core/program.h"
#include "folders/script_files.h"
#include "platform/controls/controls.h"

namespace zek::folders {

/// Points a file list at a view's folder and pattern. A folder that is missing (deleted while
/// the selector runs) is told to the player and leaves the list as it was; false then.
bool showListView(core::Program& program, platform::FileListBox& list, const ScriptListView& view);

}  // namespace zek::folders
