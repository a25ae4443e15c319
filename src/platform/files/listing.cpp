#include "platform/files/listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files/listing_cache.h"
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

// NonFile: anything that is no regular file once links are followed (a folder, a pipe, a
// device, a link that leads nowhere).
enum class Kind { File, Folder, NonFile };

bool isHiddenName(std::string_view name) {
    return !name.empty() && name.front() == '.';
}

void sortNoCase(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return compareNoCase(a, b) < 0; });
}

// The entry's kind with symbolic links followed, from the type the listing gave where it
// can.
bool isKind(const fs::path& folder, const detail::ListedName& entry, Kind kind) {
    if (kind == Kind::NonFile) {
        return !isKind(folder, entry, Kind::File);
    }
    if (entry.type == DT_REG || entry.type == DT_DIR) {
        return (entry.type == DT_REG) == (kind == Kind::File);
    }
    struct stat info {};
    if (::stat((folder / entry.native).c_str(), &info) != 0) {
        return false;
    }
    return kind == Kind::File ? S_ISREG(info.st_mode) : S_ISDIR(info.st_mode);
}

// The listing kept for the current operation, when one is open: no folder is read again.
std::vector<std::string> keptEntries(const fs::path& native, const detail::FolderNames& names,
                                     Kind kind, std::string_view pattern) {
    std::vector<std::string> found;
    const auto take = [&](const detail::ListedName& entry) {
        if (isHiddenName(entry.ansi) ||
            (kind != Kind::Folder && !matchesPattern(entry.ansi, pattern))) {
            return;
        }
        if (isKind(native, entry, kind)) {
            found.push_back(entry.ansi);
        }
    };
    // A pattern naming one file needs only the names equal to it case-blind.
    const bool oneName = kind != Kind::Folder && !pattern.empty() &&
                         pattern.find_first_of("*?;") == std::string_view::npos &&
                         pattern.back() != '.';
    if (oneName) {
        names.forEachNamed(pattern, take);
    } else {
        names.forEach(take);
    }
    sortNoCase(found);
    return found;
}

// True when the path has no "." or ".." among its names and no name too long for any file
// system: spelt as on disk, it names what resolveNative would find.
bool plainPath(std::string_view path) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || detail::isSeparator(path[i])) {
            const std::string_view name = path.substr(start, i - start);
            if (name == "." || name == ".." || name.size() > 255) {
                return false;
            }
            start = i + 1;
        }
    }
    return true;
}

std::vector<std::string> listEntries(std::string_view folder, Kind kind, std::string_view pattern) {
    std::vector<std::string> names;
    if (folder.empty()) {
        return names;
    }
    // A folder spelt as on disk is listed, or found listed already in this operation, at once,
    // without being looked for name by name first.
    if (detail::listingScopeOpen() && plainPath(folder)) {
        const fs::path spelt = detail::nativeFromAnsi(folder);
        if (auto kept = detail::keptListing(spelt)) {
            return keptEntries(spelt, *kept, kind, pattern);
        }
    }
    const fs::path native = detail::resolveNative(folder);
    if (detail::listingScopeOpen()) {
        if (auto kept = detail::keptListing(native)) {
            return keptEntries(native, *kept, kind, pattern);
        }
        return names;
    }
    std::error_code ec;
    fs::directory_iterator it(native, ec);
    if (ec) {
        return names;
    }
    // A folder that fails half-way lists what was read before the failure.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::string name = detail::ansiFromNative(entry.path().filename());
        if (isHiddenName(name)) {
            continue;
        }
        std::error_code typeError;
        bool keep = false;
        switch (kind) {
            case Kind::File:
                keep = entry.is_regular_file(typeError) && matchesPattern(name, pattern);
                break;
            case Kind::Folder:
                keep = entry.is_directory(typeError);
                break;
            case Kind::NonFile:
                keep = !entry.is_regular_file(typeError) && matchesPattern(name, pattern);
                break;
        }
        if (keep) {
            names.push_back(std::move(name));
        }
    }
    sortNoCase(names);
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
    return listEntries(folder, Kind::File, pattern);
}

std::vector<std::string> listFolders(std::string_view folder) {
    return listEntries(folder, Kind::Folder, {});
}

std::vector<std::string> listNonFiles(std::string_view folder, std::string_view pattern) {
    return listEntries(folder, Kind::NonFile, pattern);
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
