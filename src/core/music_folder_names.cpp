/*
 * Goes by the first six characters alone, so a bare "music#" passes too.
 */
#include "core/music_folder_names.h"

#include "platform/text/basic.h"

namespace zek::core {

bool isMusicSetFolderName(std::string_view name) {
    return name.size() >= 6 && platform::upperAnsi(name.substr(0, 6)) == "MUSIC#";
}

}  // namespace zek::core
