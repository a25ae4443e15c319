#pragma once

#include <functional>
#include <string_view>

namespace zek::platform {

/// Removes the temporary files that writes cut short by a crash or a kill left in the folder
/// and in every folder below it (links not followed). Only names that the atomic writer gives
/// its temporary files are touched. Returns how many files were removed; a file that cannot be
/// removed is left. The folder `except` (when given), with all below it, is left out: the ZEK
/// folder inside the game folder is swept on its own terms.
int sweepTemporaryFiles(std::string_view folder, std::string_view except = {});

/// The same for the folder itself and, below it, only the subfolders whose names `enter`
/// accepts, each of those with every folder below it. The ZEK folder is swept this way: the
/// program writes into a few of its subfolders, and opening each of thousands of add-on folders
/// at every start would cost more than everything else the start does.
int sweepTemporaryFiles(std::string_view folder,
                        const std::function<bool(std::string_view name)>& enter);

}  // namespace zek::platform
