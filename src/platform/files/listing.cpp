#include "platform/files/listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files/native_path.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::platform {

namespace fs = std::filesystem;

namespace {

// Matches upper-cased text against an upper-cased wildcard element. Greedy with one
// backtracking point: the last "*" seen is the only one that ever needs to take more.
bool wildcardMatch(std::string_view name, std::string_view element) {
    std::size_t n = 0;
    std::size_t e = 0;
    std::size_t starElement = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (e < element.size() && (element[e] == '?' || element[e] == name[n])) {
            ++n;
            ++e;
        } else if (e < element.size() && element[e] == '*') {
            starElement = e++;
            starName = n;
        } else if (starElement != std::string_view::npos) {
            e = starElement + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (e < element.size() && element[e] == '*') {
        ++e;
    }
    return e == element.size();
}

bool matchesElement(std::string_view name, std::string_view element) {
    if (element.empty()) {
        return false;
    }
    if (wildcardMatch(name, element)) {
        return true;
    }
    if (name.find('.') != std::string_view::npos) {
        return false;
    }
    if (element.size() >= 2 && element.substr(element.size() - 2) == ".*") {
        return wildcardMatch(name, element.substr(0, element.size() - 2));
    }
    if (element.back() == '.') {
        return wildcardMatch(name, element.substr(0, element.size() - 1));
    }
    return false;
}

bool isHiddenEntry(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return !name.empty() && name.front() == '.';
}

template <typename Keep>
std::vector<std::string> listEntries(std::string_view folder, Keep keep) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(detail::resolveNative(folder), ec);
    if (ec || folder.empty()) {
        return names;
    }
    // A folder that fails half-way lists what was read before the failure.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        if (!isHiddenEntry(entry)) {
            std::string name = detail::ansiFromNative(entry.path().filename());
            if (keep(entry, name)) {
                names.push_back(std::move(name));
            }
        }
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return compareNoCase(a, b) < 0; });
    return names;
}

}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
    const std::string upperName = upperAnsi(name);
    const std::string upperPattern = upperAnsi(pattern);
    std::string_view rest = upperPattern;
    while (true) {
        const std::size_t end = rest.find(';');
        if (matchesElement(upperName, rest.substr(0, end))) {
            return true;
        }
        if (end == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(end + 1);
    }
}

std::vector<std::string> listFiles(std::string_view folder, std::string_view pattern) {
    return listEntries(folder,
                       [pattern](const fs::directory_entry& entry, const std::string& name) {
                           std::error_code ec;
                           return entry.is_regular_file(ec) && matchesPattern(name, pattern);
                       });
}

std::vector<std::string> listFolders(std::string_view folder) {
    return listEntries(folder, [](const fs::directory_entry& entry, const std::string&) {
        std::error_code ec;
        return entry.is_directory(ec);
    });
}

std::vector<std::string> listNonFiles(std::string_view folder, std::string_view pattern) {
    return listEntries(folder,
                       [pattern](const fs::directory_entry& entry, const std::string& name) {
                           std::error_code ec;
                           return !entry.is_regular_file(ec) && matchesPattern(name, pattern);
                       });
}

bool isHidden(std::string_view path) {
    std::string_view trimmed = path;
    while (trimmed.size() > 1 && detail::isSeparator(trimmed.back())) {
        trimmed.remove_suffix(1);
    }
    const std::string name = fileNamePart(trimmed);
    return !name.empty() && name.front() == '.' && name != "." && name != "..";
}

}  // namespace zek::platform
