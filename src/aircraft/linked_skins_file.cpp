/*
 * Converts skins.txt to and from a list of names and marks which grid entries those names select;
 * it works on memory alone.
 */
#include "aircraft/linked_skins_file.h"

#include "platform/files/text_file.h"

namespace zek::aircraft {

std::vector<std::string> readLinkedSkins(std::string_view bytes) {
    return platform::splitLines(bytes);
}

std::string linkedSkinsBytes(const std::vector<std::string>& names) {
    return platform::joinLinesCrLf(names);
}

std::vector<bool> linkedSkinsShown(const std::vector<std::string>& listed,
                                   const std::vector<std::string>& linked) {
    std::vector<bool> shown(listed.size(), false);
    for (const std::string& name : linked) {
        for (std::size_t i = 0; i < listed.size(); ++i) {
            // The comparison is exact, including case. Listed A, B, A with A linked gives true,
            // false, false.
            if (listed[i] == name) {
                shown[i] = true;
                break;
            }
        }
    }
    return shown;
}

}  // namespace zek::aircraft
