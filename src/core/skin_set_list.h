#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zek::core {

class MainWindow;

/// At most this many lines of Skins.ini are read.
inline constexpr std::size_t kMaxSkinSets = 51;

/// The skin sets that Skins.ini lists. Every set but the current one lies in the ZEK folder
/// under its own name; the current one has been renamed to `Skinfolder`, so its own name is
/// the one that names no folder.
struct SkinSetList {
    /// The sets in file order.
    std::vector<std::string> names;
    /// The sets whose folder exists: they can be switched to.
    std::vector<std::string> offered;
    /// The set now in `Skinfolder` (the last listed set without a folder of its name).
    std::optional<std::string> current;
    /// The lines, other than empty ones, that cannot name a set folder and are left out.
    std::vector<std::string> refused;
};

/// The skin sets of Skins.ini's lines; `folderExists` says whether the ZEK folder holds a
/// folder of that name. Lines past the first 51, and lines that cannot name a folder directly
/// inside the ZEK folder (an empty line, ".", "..", a path, a name Windows refuses), are
/// ignored: a set is switched by renaming folders, which must never reach outside it.
SkinSetList readSkinSetList(const std::vector<std::string>& lines,
                            const std::function<bool(const std::string&)>& folderExists);

/// Reads Skins.ini into the skin-set list `List8` (the sets whose
/// folder exists) and `Label48` (the current set), as the start-up and every switch of skin
/// sets do. `Label48` keeps its caption when every listed set has a folder. Returns the lines
/// left out because they cannot name a set folder.
std::vector<std::string> ReadSkinSets(MainWindow& window);

}  // namespace zek::core
