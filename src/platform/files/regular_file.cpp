/*
 * Opens a file for reading and hands it over only after checking the opened file itself. The order
 * matters: open without waiting, read the status from the handle, refuse folders, other special
 * files and oversized files, then restore blocking reads. Failures come back as bare causes
 * without action or path, for the caller to name.
 */
#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/files/native_path.h"
#include "platform/files/os_error.h"

namespace zek::platform::detail {

namespace {

// Whole megabytes are shortened, anything else is exact: 1048576 gives "1 MB", 1048577 gives
// "1048577 bytes".
std::string sizeText(std::uint64_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) {
        return std::to_string(bytes >> 20) + " MB";
    }
    return std::to_string(bytes) + " bytes";
}

}  // namespace

Status openRegularFile(std::string_view ansiPath, std::uint64_t limit, FileHandle& handle,
                       struct stat& info) {
    if (ansiPath.empty()) {
        return cause(ErrorKind::BadName, "the file name is missing");
    }
    // Opening a pipe for reading waits for a writer; O_NONBLOCK returns at once instead, and
    // the check below refuses it.
    const auto native = resolveNative(ansiPath);
    handle = FileHandle(::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!handle.valid()) {
        return systemError(errno, native);
    }
    // Asks the handle, not the path, so the answer describes the opened file even if the name is
    // replaced meanwhile.
    if (::fstat(handle.get(), &info) != 0) {
        return systemError(errno);
    }
    // Opening a folder read-only succeeds on Linux, so it has to be refused here.
    if (S_ISDIR(info.st_mode)) {
        return systemError(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return cause(ErrorKind::NotAFile,
                     "it is not an ordinary file (a device, a pipe or a socket)");
    }
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        return cause(ErrorKind::TooLarge, "the file holds " + std::to_string(info.st_size) +
                                              " bytes, more than the " + sizeText(limit) +
                                              " such a file can hold");
    }
    // O_NONBLOCK was needed only for the open; the other status flags are kept.
    const int flags = ::fcntl(handle.get(), F_GETFL);
    if (flags == -1 || ::fcntl(handle.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return systemError(errno);
    }
    return {};
}

}  // namespace zek::platform::detail
