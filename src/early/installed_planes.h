#pragma once

#include <string>
#include <vector>

namespace zek::early {

/// The alternative aircraft installed from the Planes tab, offered to the loaded list.
class InstalledPlanes {
  public:
    virtual ~InstalledPlanes() = default;

    /// The installed cells' entries as `PlanesLoaded.txt` keeps them, row by row from row 0
    /// and left to right: the second edition's P-folder paths, the first edition's grid
    /// positions.
    virtual std::vector<std::string> installedEntries() const = 0;
};

}  // namespace zek::early
