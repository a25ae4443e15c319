#include "platform/files/native_path.h"

#include <optional>
#include <system_error>
#include <vector>

#include "platform/files/listing_cache.h"
#include "platform/text/ansi.h"
#include "platform/text/basic.h"

namespace zek::platform::detail {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestName = 255;

bool entryExists(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// Policy: a component that does not exist in the spelling given is looked up case-blind
// among the folder's entries, as on Windows. An entry whose ANSI name equals the component
// byte for byte wins (a name the system stores in a non-UTF-8 form); otherwise the smallest
// match in the case-blind order, so the choice among names that differ only in case is
// always the same.
std::optional<fs::path> findCaseBlind(const fs::path& folder, std::string_view component) {
    if (listingScopeOpen()) {
        if (auto names = keptListing(folder)) {
            if (const ListedName* found = names->find(component)) {
                return fs::path(found->native);
            }
            return std::nullopt;
        }
    }
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        return std::nullopt;
    }
    std::optional<fs::path> best;
    std::string bestAnsi;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        fs::path name = it->path().filename();
        std::string ansi = ansiFromNative(name);
        if (ansi == component) {
            return name;
        }
        if (!equalsNoCase(ansi, component)) {
            continue;
        }
        const int order = best ? compareNoCase(ansi, bestAnsi) : -1;
        if (order < 0 || (order == 0 && name.native() < best->native())) {
            best = std::move(name);
            bestAnsi = std::move(ansi);
        }
    }
    return best;
}

std::vector<std::string_view> splitComponents(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || isSeparator(path[i])) {
            if (i > start) {
                parts.push_back(path.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return parts;
}

// The common case in one or two look-ups instead of one per component: the path exists as
// spelt, or all of it but its last name does. Paths with "." or ".." take the long way, which
// goes up by name rather than through links. Nothing when neither holds.
std::optional<fs::path> resolveExactly(const fs::path& start,
                                       const std::vector<std::string_view>& components) {
    if (components.empty()) {
        return std::nullopt;
    }
    fs::path parent = start;
    for (std::size_t i = 0; i + 1 < components.size(); ++i) {
        if (components[i] == "." || components[i] == "..") {
            return std::nullopt;
        }
        parent /= nativeFromAnsi(components[i]);
    }
    const std::string_view last = components.back();
    if (last == "." || last == "..") {
        return std::nullopt;
    }
    fs::path given = nativeFromAnsi(last);
    fs::path whole = parent / given;
    if (entryExists(whole)) {
        return whole;
    }
    if (components.size() < 2 || !entryExists(parent)) {
        return std::nullopt;
    }
    if (auto found = findCaseBlind(parent, last)) {
        return parent / *found;
    }
    return whole;
}

}  // namespace

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

fs::path nativeFromAnsi(std::string_view ansi) {
    std::string utf8 = utf8FromAnsi(ansi);
    for (char& c : utf8) {
        if (isSeparator(c)) {
            c = static_cast<char>(fs::path::preferred_separator);
        }
    }
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string ansiFromNative(const fs::path& native) {
    const std::u8string utf8 = native.u8string();
    return ansiFromUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

fs::path resolveNative(std::string_view ansiPath) {
    if (ansiPath.empty()) {
        return {};
    }
    // No file system holds a name longer than 255 bytes: a path with one reaches nothing, and
    // no folder is searched for it.
    for (std::string_view component : splitComponents(ansiPath)) {
        if (component.size() > kLongestName) {
            return nativeFromAnsi(ansiPath);
        }
    }
    fs::path current;
    if (isSeparator(ansiPath.front())) {
        current = fs::path("/");
    } else {
        std::error_code ec;
        current = fs::current_path(ec);
        if (ec) {
            return nativeFromAnsi(ansiPath);
        }
    }
    const std::vector<std::string_view> components = splitComponents(ansiPath);
    if (auto found = resolveExactly(current, components)) {
        return *found;
    }
    bool missing = false;
    for (std::string_view component : components) {
        if (component == ".") {
            continue;
        }
        if (component == "..") {
            if (current.has_relative_path()) {
                current = current.parent_path();
            }
            missing = !entryExists(current);
            continue;
        }
        const fs::path given = nativeFromAnsi(component);
        if (!missing) {
            if (entryExists(current / given)) {
                current /= given;
                continue;
            }
            if (auto found = findCaseBlind(current, component)) {
                current /= *found;
                continue;
            }
            missing = true;
        }
        current /= given;
    }
    return current;
}

}  // namespace zek::platform::detail
