#pragma once

#include <string>
#include <vector>

namespace zek::core {

/// The add-on folders loaded into the game (folders), in the editions with the folder grid.
class LoadedFolders {
  public:
    virtual ~LoadedFolders() = default;
    /// The names of the loaded add-on folders, in the folder grid's order.
    virtual std::vector<std::string> loadedFolderNames() const = 0;
};

}  // namespace zek::core
