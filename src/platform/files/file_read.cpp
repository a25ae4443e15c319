/*
 * Answers questions about files and reads their content. The three queries share one stat on the
 * resolved path and treat a failure of any kind as absence. The two readers open through
 * openRegularFile, check the size it reports, read from that same handle and wrap failures in an
 * error naming the path.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/file_io.h"
#include "platform/files/file_ops.h"
#include "platform/files/native_path.h"
#include "platform/files/os_error.h"
#include "platform/files/regular_file.h"

namespace zek::platform {

using detail::fileFailure;
using detail::FileHandle;
using detail::systemError;

namespace {

// Follows symbolic links, so a link counts as what it leads to. An empty path is false without a
// lookup.
bool statResolved(std::string_view path, struct stat& info) {
    if (path.empty()) {
        return false;
    }
    return ::stat(detail::resolveNative(path).c_str(), &info) == 0;
}

}  // namespace

bool fileExists(std::string_view path) {
    struct stat info {};
    return statResolved(path, info) && S_ISREG(info.st_mode);
}

bool folderExists(std::string_view path) {
    struct stat info {};
    return statResolved(path, info) && S_ISDIR(info.st_mode);
}

std::optional<FileStamp> fileStamp(std::string_view path) {
    struct stat info {};
    if (!statResolved(path, info) || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{.size = static_cast<std::uint64_t>(info.st_size),
                     .seconds = static_cast<std::int64_t>(info.st_mtim.tv_sec),
                     .nanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

Result<std::string> readFile(std::string_view path, std::uint64_t limit) {
    FileHandle handle;
    struct stat info {};
    if (Status opened = detail::openRegularFile(path, limit, handle, info); !opened) {
        return fileFailure("read", path, opened.error());
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    if (const int error = detail::readToEnd(handle.get(), bytes); error != 0) {
        return fileFailure("read", path, systemError(error));
    }
    // The size was taken at opening and the read runs to the end of the file, so a file that grows
    // meanwhile is caught only here.
    if (bytes.size() > limit) {
        return fileFailure("read", path,
                           detail::cause(ErrorKind::TooLarge,
                                         "the file grew past its size limit while it was read"));
    }
    return bytes;
}

Result<std::string> readFileRange(std::string_view path, std::uint64_t offset, std::size_t length) {
    FileHandle handle;
    struct stat info {};
    if (Status opened = detail::openRegularFile(path, UINT64_MAX, handle, info); !opened) {
        return fileFailure("read", path, opened.error());
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    // Subtracting instead of adding offset and length keeps the test from wrapping. With size 10
    // and offset 8, length 3 exceeds the 2 bytes left and is refused; offset 10 with length 0
    // passes.
    if (offset > size || length > size - offset) {
        return fileFailure(
            "read", path,
            detail::cause(ErrorKind::Malformed,
                          "the file holds " + std::to_string(size) + " bytes, fewer than the " +
                              std::to_string(length) + " bytes wanted from offset " +
                              std::to_string(offset)));
    }
    std::string bytes;
    if (const int error = detail::readExactAt(handle.get(), bytes, length, offset); error != 0) {
        return fileFailure("read", path, systemError(error));
    }
    return bytes;
}

}  // namespace zek::platform
