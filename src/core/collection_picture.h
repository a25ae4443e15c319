#pragma once

#include <string>

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"

namespace zek::core {

/// A picture of the ZEK folder, spelt as on disk, or nothing when the file is missing.
inline std::string collectionPicture(const std::string& zekDir, const std::string& name) {
    const std::string path = platform::joinPath(zekDir, name);
    return platform::fileExists(path) ? platform::resolvePath(path) : std::string();
}

}  // namespace zek::core
