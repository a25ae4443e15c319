#include "campaign/music_options.h"

#include "core/music_folder_names.h"
#include "platform/files/paths.h"

namespace zek::campaign {

std::vector<std::string> musicOptionCaptions(const std::vector<std::string>& folderNames) {
    std::vector<std::string> captions;
    for (const std::string& name : folderNames) {
        if (captions.size() == kMusicOptionCount) {
            break;
        }
        // A caption is joined to the EAW folder at the click, so only a plain name is offered.
        if (core::isMusicSetFolderName(name) && platform::isPlainName(name)) {
            captions.push_back(name);
        }
    }
    return captions;
}

}  // namespace zek::campaign
