#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zek::aircraft {

/// What stands in the way of renaming a skin folder.
enum class SkinRenameCheck {
    Allowed,
    /// The new name is no plain folder name (empty, "." or "..", a separator, a character
    /// Windows refuses): it could reach outside `Skinfolder`.
    NotAFolderName,
    /// Another listed skin has that name in some letter case, or the name is the skin's own.
    InUse,
};

/// Checks the new name of the skin listed at `own` among the skin grid's names. Names are
/// compared case-blind, as Windows finds folders; only a change of letter case of the skin's
/// own name passes. Without `checksDuplicates` (the first rename) only the name is checked.
SkinRenameCheck checkSkinRename(std::string_view newName, const std::vector<std::string>& listed,
                                std::size_t own, bool checksDuplicates);

}  // namespace zek::aircraft
