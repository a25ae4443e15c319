/*
 * Decides by name alone whether a skin file is held back from the game folder, folding the name to
 * upper case first so that plain comparisons ignore letter case.
 */
#include "aircraft/skin_keep_list.h"

#include <array>
#include <string>

#include "platform/text/basic.h"

namespace zek::aircraft {

bool skinFileKeptBack(std::string_view name, SkinKeepList list) {
    if (list == SkinKeepList::None) {
        return false;
    }
    const std::string upper = platform::upperAnsi(name);
    if (upper == "SKINPIC" || upper == "MYPIC") {
        return true;
    }
    // The suffix is the last four characters: "a.jpg" gives ".JPG", but "a.jpeg" gives "JPEG" and
    // matches nothing.
    const std::string suffix = upper.size() >= 4 ? upper.substr(upper.size() - 4) : "";
    if (list == SkinKeepList::Early03) {
        return upper == "CONTENTS.TXT" || suffix == ".JPG" || suffix == ".ASK" || suffix == ".PCX";
    }
    constexpr std::array<std::string_view, 6> kSuffixes = {".JPG", ".ASK", ".PCX",
                                                           ".BMP", ".GIF", ".TXT"};
    for (std::string_view kept : kSuffixes) {
        if (suffix == kept) {
            return true;
        }
    }
    return false;
}

}  // namespace zek::aircraft
