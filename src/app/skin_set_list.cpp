/*
 * Sorts the lines of a skin-set list by whether a folder of that name exists: sets with a folder
 * are offered, one without is current.
 */
#include "app/skin_set_list.h"

#include "platform/files/paths.h"

namespace zek::app {

SkinSetList readSkinSetList(const std::vector<std::string>& lines,
                            const std::function<bool(const std::string&)>& folderExists) {
    SkinSetList list;
    for (std::size_t i = 0; i < lines.size() && i < kMaxSkinSets; ++i) {
        const std::string& name = lines[i];
        // A refused line still uses up one of the kMaxSkinSets places, because i counts lines and
        // not accepted names.
        if (!platform::isPlainName(name)) {
            continue;
        }
        list.names.push_back(name);
        if (folderExists(name)) {
            list.offered.push_back(name);
        } else {
            // The last name without a folder wins: with "A" and "B" both lacking one, current ends
            // as "B", though names keeps both.
            list.current = name;
        }
    }
    return list;
}

}  // namespace zek::app
