#pragma once

#include <string_view>

namespace zek::script {

/// True for a path that does not depend on a current folder: one starting with a separator
/// ('/' or '\') or a drive letter ("C:").
bool isAbsolutePath(std::string_view path);

}  // namespace zek::script
