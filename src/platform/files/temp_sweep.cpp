#include "platform/files/temp_sweep.h"

#include <filesystem>
#include <system_error>

#include "platform/files/file_io.h"
#include "platform/files/listing_cache.h"
#include "platform/files/native_path.h"

namespace zek::platform {

namespace fs = std::filesystem;

namespace {

// Add-on folders, skin folders and their subfolders lie a few levels down; a tree deeper than
// this was not made by the program.
constexpr int kDeepest = 8;

int sweepOne(const fs::path& folder, int depth) {
    int removed = 0;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // The type the listing gave is enough for most entries: only a temporary name is
        // looked at more closely.
        std::error_code typeError;
        if (!it->is_symlink(typeError) && it->is_directory(typeError)) {
            if (depth < kDeepest) {
                removed += sweepOne(it->path(), depth + 1);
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

}  // namespace

int sweepTemporaryFiles(std::string_view folder) {
    if (folder.empty()) {
        return 0;
    }
    return sweepOne(detail::resolveNative(folder), 0);
}

}  // namespace zek::platform
