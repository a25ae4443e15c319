#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/files/file_ops.h"
#include "platform/files/native_path.h"
#include "platform/files/os_error.h"
#include "platform/files/paths.h"

namespace zek::platform {

namespace fs = std::filesystem;
using detail::cause;
using detail::fileFailure;
using detail::systemError;

namespace {

constexpr std::string_view kAction = "copy the folder";

// True when `path` is `root` or lies below it; both are canonical.
bool within(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    for (const fs::path& part : root) {
        if (p == path.end() || *p != part) {
            return false;
        }
        ++p;
    }
    return true;
}

enum class Kind { File, Folder, Skip };

// Policy: the copy never leaves the source tree. A symbolic link counts as the file it
// leads to only when that file lies inside the source; a link to a folder (which could lead
// round in a circle) or to anything outside the source is left out, as are devices, pipes
// and sockets, which are no files a folder copy carries.
Kind kindOf(const fs::directory_entry& entry, const fs::path& root) {
    std::error_code ec;
    const fs::file_status own = entry.symlink_status(ec);
    if (ec) {
        return Kind::Skip;
    }
    if (fs::is_directory(own)) {
        return Kind::Folder;
    }
    if (fs::is_regular_file(own)) {
        return Kind::File;
    }
    if (!fs::is_symlink(own)) {
        return Kind::Skip;
    }
    const fs::path target = fs::canonical(entry.path(), ec);
    if (ec || !within(target, root) || !fs::is_regular_file(fs::status(target, ec))) {
        return Kind::Skip;
    }
    return Kind::File;
}

class FolderCopy {
  public:
    explicit FolderCopy(fs::path root) : root_(std::move(root)) {}

    Status copy(const std::string& source, const fs::path& sourceNative,
                const std::string& destination) {
        std::vector<fs::directory_entry> entries;
        std::error_code ec;
        for (fs::directory_iterator it(sourceNative, ec), end; !ec && it != end; it.increment(ec)) {
            entries.push_back(*it);
        }
        if (ec) {
            return fileFailure(kAction, source, destination, systemError(ec.value()));
        }
        // A fixed order, so that the first failure is always the same one.
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.path() < b.path(); });
        for (const fs::directory_entry& entry : entries) {
            const std::string name = detail::ansiFromNative(entry.path().filename());
            const std::string from = joinPath(source, name);
            const std::string to = joinPath(destination, name);
            switch (kindOf(entry, root_)) {
                case Kind::File:
                    if (Status status = copyFile(from, to); !status) {
                        return status;
                    }
                    break;
                case Kind::Folder:
                    if (Status status = createFolder(to); !status) {
                        return status;
                    }
                    if (Status status = copy(from, entry.path(), to); !status) {
                        return status;
                    }
                    break;
                case Kind::Skip:
                    break;
            }
        }
        return {};
    }

  private:
    fs::path root_;
};

}  // namespace

Status copyFolderInto(std::string_view source, std::string_view destination) {
    if (source.empty() || destination.empty()) {
        return fileFailure(kAction, source, destination,
                           cause(ErrorKind::BadName, "the folder name is missing"));
    }
    std::error_code ec;
    const fs::path sourceNative = detail::resolveNative(source);
    if (!fs::is_directory(fs::status(sourceNative, ec))) {
        return fileFailure(kAction, source, destination,
                           cause(ErrorKind::PathNotFound, "the folder does not exist"));
    }
    const fs::path destinationNative = detail::resolveNative(destination);
    if (!fs::is_directory(fs::status(destinationNative, ec))) {
        return fileFailure(kAction, source, destination,
                           cause(ErrorKind::PathNotFound, "the destination folder does not exist"));
    }
    const fs::path root = fs::canonical(sourceNative, ec);
    if (ec) {
        return fileFailure(kAction, source, destination, systemError(ec.value()));
    }
    const fs::path target = fs::canonical(destinationNative, ec);
    if (ec) {
        return fileFailure(kAction, source, destination, systemError(ec.value()));
    }
    if (target != root && within(target, root)) {
        return fileFailure(kAction, source, destination,
                           cause(ErrorKind::Other, "a folder cannot be copied into itself"));
    }
    return FolderCopy(root).copy(std::string(source), sourceNative, std::string(destination));
}

}  // namespace zek::platform
