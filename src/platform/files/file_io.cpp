/*
 * Reads, writes and replaces files through raw descriptors. The read and write helpers loop over
 * short transfers and hand back error numbers, while the functions above them turn these into a
 * Status. replaceFile fills a temporary file, sets its mode, flushes it and only then gives it the
 * target's name, so the order of its steps is what keeps a half-written file out of sight.
 * FileHandle owns the descriptors throughout, so an early return closes them.
 */
#include "platform/files/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

#include "platform/files/listing_cache.h"
#include "platform/files/native_path.h"
#include "platform/files/os_error.h"

namespace zek::platform::detail {

namespace fs = std::filesystem;

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this check, a handle assigned to itself would close its own descriptor.
    if (this != &other) {
        reset();
        fd_ = other.release();
    }
    return *this;
}

// The caller owns the descriptor from here on; the handle is left empty and its destructor does
// nothing.
int FileHandle::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void FileHandle::reset() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

int FileHandle::close() {
    if (fd_ < 0) {
        return 0;
    }
    // The handle gives up the descriptor before the result is known, so even a failed close is not
    // tried again on a number that may by then belong to another file.
    const int result = ::close(release());
    return result == 0 ? 0 : errno;
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written =
            retryInterrupted([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (written < 0) {
            return errno;
        }
        // A write may take only part of the bytes; the rest goes round again.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// pwrite leaves the descriptor's own position alone, so this can be mixed with reads and writes
// that depend on it.
int writeAllAt(int fd, std::string_view bytes, std::uint64_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = retryInterrupted(
            [&] { return ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)); });
        if (written < 0) {
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += static_cast<std::uint64_t>(written);
    }
    return 0;
}

int readExactAt(int fd, std::string& out, std::size_t length, std::uint64_t offset) {
    // Bytes already in the string stay in front, and on failure it is cut back to this length, so
    // the caller never sees a partial block.
    const std::size_t start = out.size();
    out.resize(start + length);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got = retryInterrupted([&] {
            return ::pread(fd, out.data() + start + done, length - done,
                           static_cast<off_t>(offset + done));
        });
        if (got < 0) {
            out.resize(start);
            return errno;
        }
        if (got == 0) {
            out.resize(start);
            return EIO;
        }
        done += static_cast<std::size_t>(got);
    }
    return 0;
}

// Unlike readExactAt, a failure leaves the bytes read so far in the string.
int readToEnd(int fd, std::string& out) {
    char buffer[1 << 16];
    while (true) {
        const ssize_t got = retryInterrupted([&] { return ::read(fd, buffer, sizeof buffer); });
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

Status copyContent(int source, int target, const timespec& modified) {
    char buffer[1 << 16];
    while (true) {
        const ssize_t got = retryInterrupted([&] { return ::read(source, buffer, sizeof buffer); });
        if (got < 0) {
            Error error = systemError(errno);
            // Names the side that failed; write errors below are passed on as they are and so
            // concern the target.
            error.message = "the original could not be read (" + error.message + ")";
            return error;
        }
        if (got == 0) {
            break;
        }
        if (const int error =
                writeAll(target, std::string_view(buffer, static_cast<std::size_t>(got)));
            error != 0) {
            return systemError(error);
        }
    }
    // Set after the last write, since each write would move the modification time again.
    // UTIME_OMIT leaves the access time as it is.
    const timespec times[2] = {{0, UTIME_OMIT}, modified};
    if (::futimens(target, times) != 0) {
        return systemError(errno);
    }
    return {};
}

bool isReadOnly(const struct stat& info) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

Status findWriteTarget(std::string_view ansiPath, WriteTarget& target) {
    if (ansiPath.empty() || isSeparator(ansiPath.back())) {
        return cause(ErrorKind::BadName, "the file name is missing");
    }
    target.native = resolveNative(ansiPath);
    std::error_code ec;
    // The link is swapped for the file it leads to, because a rename over the link's own name
    // would replace the link and leave that file unchanged. If the real path cannot be found, the
    // link's path stays.
    if (fs::is_symlink(fs::symlink_status(target.native, ec))) {
        if (fs::path real = fs::canonical(target.native, ec); !ec) {
            target.native = std::move(real);
        }
    }
    if (::stat(target.native.c_str(), &target.info) == 0) {
        target.exists = true;
        if (S_ISDIR(target.info.st_mode)) {
            return systemError(EISDIR);
        }
        if (!S_ISREG(target.info.st_mode)) {
            return cause(ErrorKind::NotAFile, "it is not an ordinary file");
        }
        if (isReadOnly(target.info)) {
            return cause(ErrorKind::ReadOnly, "the file is read-only");
        }
        return {};
    }
    // Only a missing name goes on to the folder check; other errors, such as a refused search, are
    // reported at once.
    if (errno != ENOENT) {
        return systemError(errno);
    }
    target.exists = false;
    struct stat folder {};
    if (::stat(target.native.parent_path().c_str(), &folder) != 0) {
        return errno == ENOENT ? cause(ErrorKind::PathNotFound, "the folder does not exist")
                               : systemError(errno);
    }
    if (!S_ISDIR(folder.st_mode)) {
        return systemError(ENOTDIR);
    }
    return {};
}

namespace {

// An unnamed file in the folder (O_TMPFILE) that gets a name only when it is complete, so a
// crash while it is filled leaves nothing behind. Linking it needs /proc; without that, or on
// a file system without unnamed files, the named temporary file serves.
FileHandle openUnnamed(const fs::path& folder) {
#ifdef O_TMPFILE
    // Tested once per process. An invalid handle from here is no failure: replaceFile then tries a
    // named temporary file.
    static const bool canLink = ::access("/proc/self/fd", X_OK) == 0;
    if (canLink) {
        return FileHandle(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    }
#endif
    (void)folder;
    return FileHandle();
}

// Gives the unnamed file a free temporary name in the folder.
Status linkUnnamed(int fd, const fs::path& folder, fs::path& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder / temporaryName();
        // The entry in /proc is a symbolic link to the open file, so AT_SYMLINK_FOLLOW is needed
        // to link the file and not the entry.
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return {};
        }
        if (errno != EEXIST) {
            const int error = errno;
            // An empty name tells replaceFile that there is nothing to remove. The error number is
            // saved first, before other calls can change it.
            name.clear();
            return systemError(error);
        }
    }
    name.clear();
    return systemError(EEXIST);
}

// Policy: where the folder refuses a new file but the file itself may be written (a
// write-protected game folder holding a writable eaw.ini), the file is rewritten in place and
// flushed: a crash in the middle could tear it, but not writing it at all loses the change
// for certain.
Status writeInPlace(const fs::path& target, const Filler& fill) {
    // Opened without O_TRUNC, so the old content is not dropped before the filler has begun to
    // write.
    FileHandle handle(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!handle.valid()) {
        return systemError(errno, target);
    }
    if (Status filled = fill(handle.get()); !filled) {
        return filled;
    }
    // The position after filling is the new length: if 60 bytes were written over a file of 100,
    // the last 40 are cut off. This holds only for a filler that writes through the descriptor's
    // position, as writeAll does.
    const off_t end = ::lseek(handle.get(), 0, SEEK_CUR);
    if (end < 0 || ::ftruncate(handle.get(), end) != 0 || ::fsync(handle.get()) != 0) {
        return systemError(errno);
    }
    if (const int error = handle.close(); error != 0) {
        return systemError(error);
    }
    return {};
}

}  // namespace

std::string temporaryName() {
    static std::mt19937_64 generator{std::random_device{}()};
    static const char kDigits[] = "0123456789abcdef";
    std::string name = ".zek-";
    std::uint64_t value = generator();
    for (int i = 0; i < 12; ++i) {
        // Takes four bits at a time from the low end, so 12 digits use 48 bits of the random
        // value. isTemporaryName checks this same shape and must change with it.
        name += kDigits[value & 0xF];
        value >>= 4;
    }
    return name + ".tmp";
}

bool isTemporaryName(std::string_view name) {
    constexpr std::string_view kPrefix = ".zek-";
    constexpr std::string_view kSuffix = ".tmp";
    // 5 + 12 + 4 makes 21 characters. Capital hexadecimal digits are refused, since temporaryName
    // writes small ones.
    if (name.size() != kPrefix.size() + 12 + kSuffix.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(kSuffix)) {
        return false;
    }
    for (char c : name.substr(kPrefix.size(), 12)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

Status replaceFile(const fs::path& target, const Filler& fill, mode_t newMode) {
    const fs::path folder = target.parent_path();
    struct stat old {};
    // Noted before anything is written: it decides the permissions, the fallback and whether the
    // file may be linked in directly.
    const bool replacing = ::stat(target.c_str(), &old) == 0;

    fs::path temporary;
    FileHandle handle = openUnnamed(folder);
    const bool unnamed = handle.valid();
    int openError = 0;
    // Skipped when the unnamed file opened. O_EXCL makes a name already in use fail with EEXIST,
    // and only then is another name tried.
    for (int attempt = 0; attempt < 100 && !handle.valid(); ++attempt) {
        temporary = folder / temporaryName();
        handle =
            FileHandle(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        openError = handle.valid() ? 0 : errno;
        if (openError != 0 && openError != EEXIST) {
            break;
        }
    }
    if (!handle.valid()) {
        // Only a refusal of permission leads to writing in place. A full disk, for one, is
        // reported with the old file untouched.
        if ((openError == EACCES || openError == EPERM) && replacing && S_ISREG(old.st_mode) &&
            !isReadOnly(old)) {
            return writeInPlace(target, fill);
        }
        return systemError(openError, temporary);
    }

    Status status = fill(handle.get());
    if (status) {
        // The mode passed to open is narrowed by the umask, so the old permissions are set
        // explicitly, and before the file gets its name. A newMode of 0 leaves what the umask
        // gave.
        const mode_t mode = replacing ? (old.st_mode & 07777) : newMode;
        if (mode != 0 && ::fchmod(handle.get(), mode) != 0) {
            status = systemError(errno);
        }
    }
    // The flush must come before the link or rename; otherwise a crash could leave the new name on
    // content that never reached the disk.
    if (status && ::fsync(handle.get()) != 0) {
        status = systemError(errno);
    }
    // A new file needs no temporary name: the complete, flushed file is linked in under its
    // own name at once, which no one sees before it is whole. A file of that name made in the
    // meantime is replaced the usual way.
    if (status && unnamed && !replacing) {
        const std::string self = "/proc/self/fd/" + std::to_string(handle.get());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            if (const int closeError = handle.close(); closeError != 0) {
                ::unlink(target.c_str());  // a write that fails leaves no new file
                return systemError(closeError);
            }
            noteCreated(target);
            syncFolderRenames(folder);
            return {};
        }
        if (errno != EEXIST) {
            status = systemError(errno, target);
        }
    }
    // linkat cannot replace an existing name but rename can, so the unnamed file first gets a
    // temporary one.
    if (status && unnamed) {
        status = linkUnnamed(handle.get(), folder, temporary);
    }
    // The file is closed whatever happened, but a close error counts only if nothing failed
    // earlier.
    if (const int closeError = handle.close(); status && closeError != 0) {
        status = systemError(closeError);
    }
    if (status && ::rename(temporary.c_str(), target.c_str()) != 0) {
        status = systemError(errno, target);
    }
    if (!status) {
        handle.reset();
        // An empty path means the file never had a name, and closing it was enough to make it
        // vanish.
        if (!temporary.empty()) {
            ::unlink(temporary.c_str());
        }
        return status;
    }
    noteCreated(target);
    syncFolderRenames(folder);
    return {};
}

}  // namespace zek::platform::detail
