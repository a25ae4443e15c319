#pragma once

#include <string_view>

namespace zek::platform {

/// Removes the temporary files that writes cut short by a crash or a kill left in the folder
/// and in every folder below it (links not followed): the program writes into the game
/// folder, the ZEK folder and their subfolders, add-on, skin and package folders included. Only
/// names that the atomic writer gives its temporary files are touched. Returns how many files were
/// removed; a file that cannot be removed is left.
int sweepTemporaryFiles(std::string_view folder);

}  // namespace zek::platform
