/*
 * Takes ANSI paths apart and joins them as plain text, and turns to the file system only to
 * resolve a path, change the current directory or list drives. The text routines accept both
 * separators but add only '/'. Work on real paths goes through resolveNative, so names are found
 * case-blind. The drive list is split in two: listDrives gathers the mount text and home folder,
 * and drivesFromMounts works on these inputs alone.
 */
#include "platform/files/paths.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "platform/files/native_path.h"
#include "platform/files/os_error.h"
#include "platform/text/ansi.h"
#include "platform/text/basic.h"

#include <pwd.h>
#include <unistd.h>

namespace zek::platform {

namespace fs = std::filesystem;
using detail::isSeparator;

namespace {

// The index runs one past the character it tests, because an unsigned index counting down to zero
// could not end the loop by going negative.
std::size_t findLastSeparator(std::string_view path) {
    for (std::size_t i = path.size(); i > 0; --i) {
        if (isSeparator(path[i - 1])) {
            return i - 1;
        }
    }
    return std::string_view::npos;
}

// Mount points in /proc/self/mounts write a blank, tab, newline and backslash as \040,
// \011, \012 and \134.
std::string unescapeMountField(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash; a shorter or non-octal sequence is copied as
        // it stands. "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view digits = field.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(),
                            [](char c) { return c >= '0' && c <= '7'; })) {
                out += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 +
                                         (digits[2] - '0'));
                // Skips the three digits; the loop's own step passes the backslash.
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// File systems that hold no player's files: kernel interfaces, memory, packed images.
bool isPseudoFileSystem(std::string_view type) {
    static constexpr std::array<std::string_view, 24> kPseudo = {
        "autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2", "configfs",
        "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl", "hugetlbfs",
        "mqueue",     "nsfs",        "overlay",  "proc",     "pstore",  "ramfs",
        "rpc_pipefs", "securityfs",  "squashfs", "sysfs",    "tmpfs",   "tracefs",
    };
    return std::find(kPseudo.begin(), kPseudo.end(), type) != kPseudo.end();
}

bool isVolumePlace(std::string_view mountPoint) {
    for (std::string_view root : {"/media", "/mnt", "/run/media"}) {
        // The prefix must end at a component boundary: "/mnt" and "/mnt/usb" match, "/mnt2" does
        // not.
        if (mountPoint.substr(0, root.size()) == root &&
            (mountPoint.size() == root.size() || mountPoint[root.size()] == '/')) {
            return true;
        }
    }
    return false;
}

// An empty HOME counts as unset, and the user's password entry is asked instead. The result is ""
// when neither names a folder.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir) {
        return entry->pw_dir;
    }
    return {};
}

}  // namespace

char pathSeparator() {
    return '/';
}

std::string joinPath(std::string_view folder, std::string_view name) {
    std::size_t nameStart = 0;
    while (nameStart < name.size() && isSeparator(name[nameStart])) {
        ++nameStart;
    }
    name.remove_prefix(nameStart);
    if (folder.empty()) {
        return std::string(name);
    }
    std::size_t folderEnd = folder.size();
    while (folderEnd > 0 && isSeparator(folder[folderEnd - 1])) {
        --folderEnd;
    }
    std::string out;
    // The folder held nothing but separators, so its first one is kept and no other is added: "/"
    // and "a" give "/a", not "//a".
    if (folderEnd == 0) {
        out = folder.substr(0, 1);  // the root
    } else {
        out = folder.substr(0, folderEnd);
        out += pathSeparator();
    }
    out += name;
    return out;
}

std::string fileNamePart(std::string_view path) {
    const std::size_t last = findLastSeparator(path);
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

std::string parentFolder(std::string_view path) {
    const std::size_t last = findLastSeparator(path);
    if (last == std::string_view::npos) {
        return {};
    }
    std::size_t end = last;
    // A run of separators counts as one: "a//b" gives "a", not "a/".
    while (end > 0 && isSeparator(path[end - 1])) {
        --end;
    }
    if (end == 0) {
        return std::string(path.substr(0, 1));
    }
    // For "C:\a" the last separator is at 2 and end is 2, so three characters are kept. "C:"
    // without its separator would no longer be the root.
    if (end == 2 && path[1] == ':') {
        return std::string(path.substr(0, 3));
    }
    return std::string(path.substr(0, end));
}

std::string resolvePath(std::string_view path) {
    return detail::ansiFromNative(detail::resolveNative(path));
}

std::string currentDirectory() {
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    return ec ? std::string() : detail::ansiFromNative(current);
}

Status setCurrentDirectory(std::string_view path) {
    // resolveNative turns "" into "", so the missing name is reported here in its own words.
    if (path.empty()) {
        return detail::fileFailure("enter the folder", path,
                                   detail::cause(ErrorKind::BadName, "the name is missing"));
    }
    std::error_code ec;
    fs::current_path(detail::resolveNative(path), ec);
    if (ec) {
        return detail::fileFailure("enter the folder", path, detail::systemError(ec.value()));
    }
    return {};
}

std::vector<std::string> drivesFromMounts(std::string_view mountsText, std::string_view home) {
    std::vector<std::string> places;
    std::istringstream lines{std::string(mountsText)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device;
        std::string mountPoint;
        std::string type;
        // Splitting at blanks works because blanks inside a field are still escaped at this point;
        // unescaping must come after it. Lines with fewer than three fields are skipped.
        if (!(fields >> device >> mountPoint >> type)) {
            continue;
        }
        mountPoint = unescapeMountField(mountPoint);
        if (isVolumePlace(mountPoint) && !isPseudoFileSystem(type)) {
            places.push_back(ansiFromUtf8(mountPoint));
        }
    }
    // A home of "/" is left out because "/" is added at the front below.
    if (!home.empty() && home != "/") {
        places.push_back(ansiFromUtf8(home));
    }
    std::sort(places.begin(), places.end(),
              [](const std::string& a, const std::string& b) { return compareNoCase(a, b) < 0; });
    places.erase(std::unique(places.begin(), places.end()), places.end());
    // Inserted after the sort, so the root stays first whatever the other names are.
    places.insert(places.begin(), "/");
    return places;
}

std::vector<std::string> listDrives() {
    // If the file cannot be opened the text is empty, and the list still offers "/" and the home
    // folder.
    std::ifstream mounts("/proc/self/mounts");
    const std::string text((std::istreambuf_iterator<char>(mounts)),
                           std::istreambuf_iterator<char>());
    return drivesFromMounts(text, homeFolder());
}

bool isPlainName(std::string_view name) {
    constexpr std::string_view kRefused = "\\/:*?\"<>|";
    if (name.empty() || name == "." || name == ".." || name.size() > 255) {
        return false;
    }
    for (char c : name) {
        // Without the cast, where char is signed, accented letters above 127 would be negative and
        // be refused as control characters.
        if (static_cast<unsigned char>(c) < 32 || kRefused.find(c) != std::string_view::npos) {
            return false;
        }
    }
    return name.back() != ' ' && name.back() != '.';
}

}  // namespace zek::platform
