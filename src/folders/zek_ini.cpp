/*
 * Turns the lines of zek.ini into categories in one pass, splitting at the first colon.
 */
#include "folders/zek_ini.h"

namespace zek::folders {

std::vector<Category> parseZekIni(const std::vector<std::string>& lines) {
    std::vector<Category> categories;
    for (const std::string& line : lines) {
        if (categories.size() == kMaxCategories) {
            break;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        // The colon found above guarantees a non-empty line, so size() - 1 cannot wrap.
        // "Bombers:x:B" gives the name "Bombers" and the letter "B".
        categories.push_back({line.substr(0, colon), line.substr(line.size() - 1)});
    }
    return categories;
}

}  // namespace zek::folders
