#pragma once

#include <functional>
#include <string_view>

#include "edition/edition.h"

namespace zek::folders {

/// Whether the loaded list (FoldersLoaded.txt) of `zekDir` names a skin, as the start-up
/// replay reads it: a line that ends with the skin's name. A missing or unreadable list names
/// none. The list is read once, here.
std::function<bool(std::string_view)> listedSkinTest(const Edition& edition,
                                                     std::string_view zekDir);

}  // namespace zek::folders
