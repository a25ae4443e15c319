#pragma once

#include <string>

namespace zek::app {

/// True when the folder is an add-on collection: it lists the marker file "linkscreen" (no
/// extension, any letter case, not hidden) and its path holds no control character, since
/// the path is written into LastZEKDir as one line. The locator takes no other folder, neither
/// one the player picks nor the one LastZEKDir remembers.
bool isCollectionFolder(const std::string& folder);

}  // namespace zek::app
