#pragma once

#include <string_view>

namespace zek::core {

/// True for the folder name of a music set kept beside `Music` in the editions that swap
/// sets through `Musictemp`: it begins with "MUSIC#" in any letter case. The music-set list of
/// the settings page and the music-set options of the early editions both go by it.
bool isMusicSetFolderName(std::string_view name);

}  // namespace zek::core
