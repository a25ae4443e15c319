#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zek::aircraft {

// skins.txt in an alternative aircraft's folder names the skin folders that belong to it, one
// name a line (CR LF), as the skin grid lists them; a name may occur twice.

/// The names of skins.txt, in file order.
std::vector<std::string> readLinkedSkins(std::string_view bytes);

/// The bytes of skins.txt for these names.
std::string linkedSkinsBytes(const std::vector<std::string>& names);

/// Which of the listed skins an aircraft with these linked names shows: for each name, the
/// first listed skin of exactly that name; names of no listed skin are passed over.
std::vector<bool> linkedSkinsShown(const std::vector<std::string>& listed,
                                   const std::vector<std::string>& linked);

}  // namespace zek::aircraft
