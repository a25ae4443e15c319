#include "editions/campaign/music_options.h"

#include "app/music_set_rules.h"
#include "platform/files/paths.h"

namespace zek::editions::campaign {

std::vector<std::string> musicOptionCaptions(const std::vector<std::string>& folderNames) {
    std::vector<std::string> captions;
    for (const std::string& name : folderNames) {
        if (captions.size() == kMusicOptionCount) {
            break;
        }
        // A caption is joined to the EAW folder at the click, so only a plain name is offered.
        if (app::isMusicSetFolderName(name) && platform::isPlainName(name)) {
            captions.push_back(name);
        }
    }
    return captions;
}

}  // namespace zek::editions::campaign
