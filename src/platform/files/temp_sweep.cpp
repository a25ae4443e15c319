#include "platform/files/temp_sweep.h"

#include <dirent.h>

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files/file_io.h"
#include "platform/files/listing_cache.h"
#include "platform/files/native_path.h"

namespace zek::platform {

namespace fs = std::filesystem;

namespace {

// Add-on folders, skin folders and their subfolders lie a few levels down; a tree deeper than
// this was not made by the program.
constexpr int kDeepest = 8;

using Enter = std::function<bool(std::string_view)>;

// The folder's path as the walk below spells the paths of its subfolders.
fs::path walkPath(std::string_view folder) {
    fs::path path = detail::resolveNative(folder).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

struct Sweep {
    const Enter* enterTop = nullptr;  // which subfolders of the top folder to enter; all if none
    fs::path except;                  // a folder swept on its own terms, left out here

    int folder(const fs::path& path, int depth) const {
        if (detail::listingScopeOpen()) {
            if (const auto names = detail::keptListing(path)) {
                return keptFolder(path, *names, depth);
            }
        }
        int removed = 0;
        std::error_code ec;
        fs::directory_iterator it(path, fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            // The type the listing gave is enough for most entries: only a temporary name is
            // looked at more closely.
            std::error_code typeError;
            if (!it->is_symlink(typeError) && it->is_directory(typeError)) {
                if (enters(it->path(), depth)) {
                    removed += folder(it->path(), depth + 1);
                }
                continue;
            }
            if (!detail::isTemporaryName(detail::ansiFromNative(it->path().filename()))) {
                continue;
            }
            std::error_code statError;
            const fs::file_status status = it->symlink_status(statError);
            if (!statError && fs::is_regular_file(status)) {
                std::error_code removeError;
                if (fs::remove(it->path(), removeError)) {
                    detail::noteDeleted(it->path());
                    ++removed;
                }
            }
        }
        return removed;
    }

    // The same through the listing kept for the event, which the start-up's later look-ups
    // (the skin grid's, say) then use in their turn instead of listing the folder again.
    int keptFolder(const fs::path& path, const detail::FolderNames& names, int depth) const {
        std::vector<detail::ListedName> entries;
        names.forEach([&entries](const detail::ListedName& entry) { entries.push_back(entry); });
        int removed = 0;
        for (const detail::ListedName& entry : entries) {
            const fs::path entryPath = path / fs::path(entry.native);
            bool isFolder = entry.type == DT_DIR;
            if (entry.type == DT_UNKNOWN) {
                std::error_code typeError;
                isFolder =
                    fs::symlink_status(entryPath, typeError).type() == fs::file_type::directory;
            }
            if (isFolder) {
                if (enters(entryPath, depth)) {
                    removed += folder(entryPath, depth + 1);
                }
                continue;
            }
            if (detail::isTemporaryName(entry.ansi)) {
                removed += removeTemporary(entryPath);
            }
        }
        return removed;
    }

    static int removeTemporary(const fs::path& file) {
        std::error_code statError;
        const fs::file_status status = fs::symlink_status(file, statError);
        std::error_code removeError;
        if (!statError && fs::is_regular_file(status) && fs::remove(file, removeError)) {
            detail::noteDeleted(file);
            return 1;
        }
        return 0;
    }

    bool enters(const fs::path& subfolder, int depth) const {
        if (depth >= kDeepest || (!except.empty() && subfolder == except)) {
            return false;
        }
        return depth > 0 || enterTop == nullptr ||
               (*enterTop)(detail::ansiFromNative(subfolder.filename()));
    }
};

}  // namespace

int sweepTemporaryFiles(std::string_view folder, std::string_view except) {
    if (folder.empty()) {
        return 0;
    }
    Sweep sweep;
    if (!except.empty()) {
        sweep.except = walkPath(except);
    }
    return sweep.folder(walkPath(folder), 0);
}

int sweepTemporaryFiles(std::string_view folder, const Enter& enter) {
    if (folder.empty()) {
        return 0;
    }
    Sweep sweep;
    sweep.enterTop = &enter;
    return sweep.folder(detail::resolveNative(folder), 0);
}

}  // namespace zek::platform
