/*
 * Replaces, patches and copies single files. Each operation has findWriteTarget turn the path into
 * a native name, with the facts about a file already there. Whole-file writes and copies then hand
 * replaceFile a callback that fills the descriptor it is given, while patches open the target
 * itself and write into it directly. Low-level errors come back as plain reasons, and the outer
 * function adds the action and the paths.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <utility>

#include "platform/files/file_io.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing_cache.h"
#include "platform/files/native_path.h"
#include "platform/files/os_error.h"
#include "platform/files/regular_file.h"

namespace zek::platform {

using detail::cause;
using detail::fileFailure;
using detail::FileHandle;
using detail::systemError;
using detail::WriteTarget;

namespace {

constexpr auto kLargestOffset = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());

}  // namespace

Status writeFileAtomically(std::string_view path, std::string_view bytes) {
    WriteTarget target;
    if (Status found = detail::findWriteTarget(path, target); !found) {
        return fileFailure("write", path, found.error());
    }
    Status written = detail::replaceFile(target.native, [bytes](int fd) -> Status {
        const int error = detail::writeAll(fd, bytes);
        if (error != 0) {
            return systemError(error);
        }
        return {};
    });
    if (!written) {
        return fileFailure("write", path, written.error());
    }
    return {};
}

// Not atomic: a write that fails half way leaves the bytes already written in the file. The size
// and offset checks therefore come before the open.
Status patchFile(std::string_view path, std::uint64_t offset, std::string_view bytes,
                 Growth growth) {
    WriteTarget target;
    if (Status found = detail::findWriteTarget(path, target); !found) {
        return fileFailure("patch", path, found.error());
    }
    if (!target.exists && growth == Growth::Refuse) {
        return fileFailure("patch", path, systemError(ENOENT));
    }
    // Tests the end of the patch, not just its start, against the largest position off_t can hold;
    // the subtraction avoids a sum that could wrap.
    if (offset > kLargestOffset - bytes.size()) {
        return fileFailure("patch", path, cause(ErrorKind::TooLarge, "the offset is too large"));
    }
    // Policy: patched in place, never truncated; with Growth::Refuse every patched byte must
    // already exist, so a wrong offset cannot lengthen a game file.
    if (target.exists && growth == Growth::Refuse) {
        // With 100 bytes in the file, 4 bytes at offset 96 fit exactly, while at offset 97 only 3
        // remain and the patch is refused.
        const auto size = static_cast<std::uint64_t>(target.info.st_size);
        if (offset > size || bytes.size() > size - offset) {
            return fileFailure(
                "patch", path,
                cause(ErrorKind::Malformed, "the " + std::to_string(bytes.size()) +
                                                " bytes at offset " + std::to_string(offset) +
                                                " reach past the end of the file (" +
                                                std::to_string(size) + " bytes)"));
        }
    }
    // O_CREAT comes only with Growth::Allow, so under Growth::Refuse a file deleted since the
    // check above is not brought back empty.
    const int flags = O_WRONLY | O_CLOEXEC | (growth == Growth::Allow ? O_CREAT : 0);
    FileHandle handle(::open(target.native.c_str(), flags, 0666));
    if (!handle.valid()) {
        return fileFailure("patch", path, systemError(errno, target.native));
    }
    if (!target.exists) {
        detail::noteCreated(target.native);
    }
    // Writing no bytes does not lengthen a file, so an empty patch extends it here: a file of 10
    // bytes with offset 16 grows to 16, one of 20 bytes stays as it is.
    if (bytes.empty() && growth == Growth::Allow) {
        struct stat info {};
        if (::fstat(handle.get(), &info) == 0 &&
            static_cast<std::uint64_t>(info.st_size) < offset &&
            ::ftruncate(handle.get(), static_cast<off_t>(offset)) != 0) {
            return fileFailure("patch", path, systemError(errno));
        }
    }
    if (const int error = detail::writeAllAt(handle.get(), bytes, offset); error != 0) {
        return fileFailure("patch", path, systemError(error));
    }
    // Some file systems report a failed write only at closing, so this result counts too.
    if (const int error = handle.close(); error != 0) {
        return fileFailure("patch", path, systemError(error));
    }
    return {};
}

Status copyFile(std::string_view source, std::string_view target) {
    if (source.empty()) {
        return fileFailure("copy", source, target,
                           cause(ErrorKind::BadName, "the file name is missing"));
    }
    FileHandle input;
    struct stat sourceInfo {};
    if (Status opened = detail::openRegularFile(source, UINT64_MAX, input, sourceInfo); !opened) {
        // An invalid handle means the source could not be opened; a valid one means it was opened
        // and then refused.
        if (!input.valid()) {
            Error error = detail::ofTheOriginal(opened.error());
            // Without this wording, "access is denied" could be taken to concern the target.
            if (error.kind != ErrorKind::NotFound && error.kind != ErrorKind::PathNotFound) {
                error.message = "the original could not be read (" + error.message + ")";
            }
            return fileFailure("copy", source, target, std::move(error));
        }
        if (S_ISDIR(sourceInfo.st_mode)) {
            return fileFailure("copy", source, target,
                               cause(ErrorKind::NotAFile, "the original is a folder"));
        }
        return fileFailure("copy", source, target, opened.error());
    }
    WriteTarget destination;
    if (Status found = detail::findWriteTarget(target, destination); !found) {
        return fileFailure("copy", source, target, found.error());
    }
    if (destination.exists && destination.info.st_dev == sourceInfo.st_dev &&
        destination.info.st_ino == sourceInfo.st_ino) {
        return {};  // the same file in another spelling
    }
    const int from = input.get();
    const timespec modified = sourceInfo.st_mtim;
    // The source's permission bits are passed on with owner write added, so the mode for a
    // read-only source (0444) becomes 0644.
    Status copied = detail::replaceFile(
        destination.native,
        [from, modified](int fd) { return detail::copyContent(from, fd, modified); },
        (sourceInfo.st_mode & 0777) | S_IWUSR);
    if (!copied) {
        return fileFailure("copy", source, target, copied.error());
    }
    return {};
}

}  // namespace zek::platform
