#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zek::platform {

// Game saves are moved between the game's save folder and the folders that hold them while
// they are not in use. Where the folder a save goes to already holds a different file of the
// same name, neither is given up: the one that was there takes the name "<name> (kept N)",
// N the first number from 2 that is free, and the save coming takes its own name. A kept name
// ends in neither ".sve" nor ".msn", so the game lists it as no career or mission of its own,
// and the player finds both under names that say what happened.

/// A file that met a different file of its name in the folder it was moved into.
struct KeptBoth {
    std::string folder;    ///< the folder they met in
    std::string name;      ///< the name of the file moved in, which it keeps
    std::string keptName;  ///< the new name of the file that was there
};

/// The name "<name> (kept N)" for the first N from 2 that `folder` does not hold in any
/// letter case.
std::string keptBothName(std::string_view folder, std::string_view name);

/// Moves the file `name` of the folder `source` into the folder `target` (which must exist):
/// the copy is read back equal before the original is deleted. A file equal to it already in
/// `target` means a move cut short after its copy: the original is only deleted. A different
/// one is renamed to keptBothName first and told in `kept`. Nothing is deleted on a failure.
Status moveKeepingBoth(std::string_view source, std::string_view target, std::string_view name,
                       std::vector<KeptBoth>& kept);

/// What the player is told of the files kept beside others: one sentence and a line for
/// each; "" for none.
std::string describeKeptBoth(const std::vector<KeptBoth>& kept);

}  // namespace zek::platform
