/*
 * Writes one editor text into the files of the ticked seasons and reads a season's file back as
 * lines. Both directions go through kSeasonScripts, so a box's position and a season's name lead
 * to the same file.
 */
#include "campaign/season_scripts.h"

#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace zek::campaign {

platform::Status saveSeasonScripts(std::string_view autoscripts, const std::array<bool, 4>& ticked,
                                   std::string_view text) {
    for (std::size_t i = 0; i < kSeasonScripts.size(); ++i) {
        if (!ticked[i]) {
            continue;
        }
        const std::string path = platform::joinPath(autoscripts, kSeasonScripts[i].file);
        if (platform::Status written =
                platform::writeFileAtomically(path, std::string(text) + "\r\n");
            !written) {
            // Files already written keep the new text: with Winter and Summer ticked, a failure at
            // SeaSum.txt leaves SeaWin.txt replaced.
            return written;
        }
    }
    return {};
}

std::optional<std::vector<std::string>> readSeasonScript(std::string_view autoscripts,
                                                         std::string_view season) {
    for (const SeasonScript& script : kSeasonScripts) {
        if (script.season != season) {
            continue;
        }
        auto lines = platform::readLines(platform::joinPath(autoscripts, script.file),
                                         platform::kTextFileLimit);
        // An unreadable file gives nothing, whereas an empty list would mean a script without
        // lines.
        if (!lines) {
            return std::nullopt;
        }
        return *lines;
    }
    return std::nullopt;
}

}  // namespace zek::campaign
