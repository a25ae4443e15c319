/*
 * Copies, deletes and puts back files inside one folder through an open handle to it and a listing
 * of its names, so that a name is looked up in memory. open sets up both; the methods that change
 * the folder act relative to the handle, then bring the listing in step and call listingChanged.
 * The copy methods meet in copyFile, where a kept pointer asks for the replaced file to survive
 * under a second name. That name goes to restoreKept to undo the replacement or to dropKept to
 * finish it.
 */
#include "platform/files/folder_index.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/files/file_io.h"
#include "platform/files/native_path.h"
#include "platform/files/os_error.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::platform {

using detail::cause;
using detail::fileFailure;
using detail::FileHandle;
using detail::systemError;

namespace {

// The pairs of file systems (source, target) found to share no blocks: a reflink between them
// is not tried again, which saves a call per file on the common file systems that have none.
thread_local std::vector<std::pair<dev_t, dev_t>> noReflink;

// These errors say that the pair of file systems or the kernel cannot share blocks at all. Other
// failures, such as a full disk, say nothing lasting and are not remembered.
bool reflinkRefused(int error) {
    return error == EOPNOTSUPP || error == EXDEV || error == ENOTTY || error == ENOSYS;
}

// Copies the whole source into the empty target with the kernel's own copy: a reflink shares
// the blocks where the file system can; copy_file_range copies inside the kernel; plain reads
// and writes remain for file systems that offer neither. `devices` are the file systems of the
// source and of the target's folder (the target's 0 when not known). Returns 0 or the error
// number.
int kernelCopy(int source, int target, std::uint64_t size, std::pair<dev_t, dev_t> devices) {
    if (size == 0) {
        return 0;
    }
    // Without a known target device the pair identifies nothing, so the reflink is tried each time
    // and a refusal is not recorded.
    const bool known = devices.second != 0;
    if (!known || std::find(noReflink.begin(), noReflink.end(), devices) == noReflink.end()) {
        if (::ioctl(target, FICLONE, source) == 0) {
            return 0;
        }
        if (known && reflinkRefused(errno)) {
            noReflink.push_back(devices);
        }
    }
    std::uint64_t done = 0;
    while (done < size) {
        const ssize_t got = detail::retryInterrupted(
            [&] { return ::copy_file_range(source, nullptr, target, nullptr, size - done, 0); });
        if (got < 0) {
            // Falling back is possible only before the first byte, because the loop below starts
            // at offset 0. Once bytes have been copied, the same errors end the copy.
            if (done == 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP ||
                              errno == EINVAL || errno == EBADF)) {
                break;  // no kernel copy here: fall back to reads and writes
            }
            return errno;
        }
        // Fewer than size bytes are done here, so an early end is an error: at 60 of 100 bytes the
        // caller gets EIO rather than a short copy.
        if (got == 0) {
            return done == size ? 0 : EIO;  // the source shrank while it was copied
        }
        done += static_cast<std::uint64_t>(got);
    }
    if (done == size) {
        return 0;
    }
    char buffer[1 << 16];
    off_t offset = 0;
    // Works at explicit offsets until pread returns 0. A source of 100000 bytes typically takes
    // reads of 65536, 34464 and 0; a short read just moves the offset by less.
    while (true) {
        const ssize_t got = detail::retryInterrupted(
            [&] { return ::pread(source, buffer, sizeof buffer, offset); });
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        if (const int error =
                detail::writeAllAt(target, std::string_view(buffer, static_cast<std::size_t>(got)),
                                   static_cast<std::uint64_t>(offset));
            error != 0) {
            return error;
        }
        offset += got;
    }
}

// The kept name that goes with a temporary name: ".zek-" and the same digits and ".kept".
std::string keptNameFor(const std::string& temporary) {
    // The name must end in ".tmp": ".zek-123.tmp" loses four characters and becomes
    // ".zek-123.kept".
    constexpr std::string_view kTemporarySuffix = ".tmp";
    return temporary.substr(0, temporary.size() - kTemporarySuffix.size()) + ".kept";
}

// Fills the open target from the source and gives it the source's permissions (made writable)
// and modification time. Returns why it failed, if it did.
std::optional<Error> fill(int source, const struct stat& sourceInfo, int target,
                          dev_t targetDevice) {
    if (const int error = kernelCopy(source, target, static_cast<std::uint64_t>(sourceInfo.st_size),
                                     {sourceInfo.st_dev, targetDevice});
        error != 0) {
        return systemError(error);
    }
    // Only the nine permission bits are carried over, and owner write is added: 0444 becomes 0644.
    if (::fchmod(target, (sourceInfo.st_mode & 0777) | S_IWUSR) != 0) {
        return systemError(errno);
    }
    // Set after the content, because writing would move the modification time on. UTIME_OMIT
    // leaves the access time alone.
    const timespec times[2] = {{0, UTIME_OMIT}, sourceInfo.st_mtim};
    if (::futimens(target, times) != 0) {
        return systemError(errno);
    }
    return std::nullopt;
}

}  // namespace

Result<FolderIndex> FolderIndex::open(std::string_view folder) {
    if (folder.empty()) {
        return fileFailure("list", folder, cause(ErrorKind::BadName, "the folder name is missing"));
    }
    FolderIndex index;
    const std::filesystem::path native = detail::resolveNative(folder);
    index.path_ = detail::ansiFromNative(native);
    index.folder_ = FileHandle(::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!index.folder_.valid()) {
        return fileFailure("list", folder,
                           errno == ENOENT
                               ? cause(ErrorKind::PathNotFound, "the folder does not exist")
                               : systemError(errno));
    }
    // A listing already at hand is shared; otherwise the folder is read through the handle just
    // opened, so listing and handle concern the same folder.
    index.names_ = detail::keptListing(index.folder_.get());
    if (!index.names_) {
        index.names_ = std::make_shared<detail::FolderNames>();
        if (const int error = index.names_->list(index.folder_.get(), true); error != 0) {
            return fileFailure("list", folder, systemError(error));
        }
    }
    return index;
}

std::optional<std::string> FolderIndex::find(std::string_view name) const {
    if (const detail::ListedName* entry = names_->find(name)) {
        return entry->ansi;
    }
    return std::nullopt;
}

// A listed name wins over the spelling given; an unlisted one is used as it stands, which suits a
// file about to be created.
std::string FolderIndex::pathOf(std::string_view name) const {
    const detail::ListedName* entry = names_->find(name);
    return joinPath(path_, entry != nullptr ? std::string_view(entry->ansi) : name);
}

Status FolderIndex::copyIn(std::string_view source, std::string_view name) {
    return copyFile(source, name, nullptr);
}

// Clears kept first because copyFile takes a non-empty value as the name to use; empty asks for
// one made from the temporary name. It stays empty when nothing was replaced.
Status FolderIndex::copyInKeeping(std::string_view source, std::string_view name,
                                  std::string& kept) {
    kept.clear();
    return copyFile(source, name, &kept);
}

Status FolderIndex::copyInKeepingAs(std::string_view source, std::string_view name,
                                    std::string& kept) {
    if (!isPlainName(kept)) {
        return fileFailure("copy", source, pathOf(name),
                           cause(ErrorKind::BadName, "the kept name is not a plain file name"));
    }
    const std::string wanted(kept);
    Status copied = copyFile(source, name, &kept);
    // copyFile leaves kept alone when it creates a new file, fails, or finds source and target to
    // be the same file, so the listing is asked instead: a replacement adds the kept name to it.
    if (!find(wanted)) {
        kept.clear();  // nothing was replaced
    }
    return copied;
}

// Takes one of two ways: a name in the listing is replaced through a temporary file and a rename,
// any other is created directly. A null kept means the old file is not saved. Either way the
// listing changes only after the files have.
Status FolderIndex::copyFile(std::string_view source, std::string_view name, std::string* kept) {
    const std::string target = pathOf(name);
    if (!isPlainName(name)) {
        return fileFailure("copy", source, target,
                           cause(ErrorKind::BadName, "the name is not a plain file name"));
    }
    // Tries the path exactly as spelt first; the case-blind search of resolveNative is needed only
    // when that finds nothing.
    std::filesystem::path sourceNative = detail::nativeFromAnsi(source);
    // O_NONBLOCK: a pipe in place of a file is refused below instead of waited on.
    FileHandle input(::open(sourceNative.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!input.valid() && errno == ENOENT) {
        input = FileHandle(
            ::open(detail::resolveNative(source).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    }
    if (!input.valid()) {
        return fileFailure("copy", source, target, systemError(errno));
    }
    // Examines the open file rather than the name, so the type, size and time belong to the
    // content that is copied.
    struct stat sourceInfo {};
    if (::fstat(input.get(), &sourceInfo) != 0) {
        return fileFailure("copy", source, target, systemError(errno));
    }
    if (!S_ISREG(sourceInfo.st_mode)) {
        return fileFailure("copy", source, target,
                           cause(ErrorKind::NotAFile, "the original is not an ordinary file"));
    }

    const int dir = folder_.get();
    if (const detail::ListedName* existing = names_->find(name)) {
        struct stat info {};
        // A flag of 0 follows symbolic links, so the checks judge what the entry leads to. An
        // entry gone from the disk since the listing was made ends in an error here.
        if (::fstatat(dir, existing->native.c_str(), &info, 0) != 0) {
            return fileFailure("copy", source, target, systemError(errno));
        }
        if (S_ISDIR(info.st_mode)) {
            return fileFailure("copy", source, target,
                               cause(ErrorKind::AlreadyExists, "a folder of that name exists"));
        }
        if (!S_ISREG(info.st_mode)) {
            return fileFailure("copy", source, target,
                               cause(ErrorKind::NotAFile, "it is not an ordinary file"));
        }
        // Renaming over a file asks for permission on the folder, not on the file, so the system
        // could let a read-only file be replaced; this check keeps the rule.
        if (detail::isReadOnly(info)) {
            return fileFailure("copy", source, target,
                               cause(ErrorKind::ReadOnly, "the file there is read-only"));
        }
        if (info.st_dev == sourceInfo.st_dev && info.st_ino == sourceInfo.st_ino) {
            return {};  // the same file
        }
        // Policy: an existing file is replaced by renaming a finished copy over it, so a copy
        // that fails half way (a full disk) leaves the old file whole.
        std::string temporary;
        FileHandle output;
        // O_EXCL makes a taken name fail instead of being opened. Only that failure is retried;
        // after 100 taken names the copy gives up with EEXIST.
        for (int attempt = 0; attempt < 100 && !output.valid(); ++attempt) {
            temporary = detail::temporaryName();
            output = FileHandle(
                ::openat(dir, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
            if (!output.valid() && errno != EEXIST) {
                return fileFailure("copy", source, target, systemError(errno));
            }
        }
        std::optional<Error> reason =
            output.valid() ? fill(input.get(), sourceInfo, output.get(), names_->device)
                           : std::optional<Error>(systemError(EEXIST));
        if (const int closeError = output.close(); !reason && closeError != 0) {
            reason = systemError(closeError);
        }
        // The old file gets a second name first: a link where the file system has them, so
        // its own name never goes missing, else a rename just before the copy takes its place.
        std::string keptName;
        bool keptByRename = false;
        if (!reason && kept != nullptr) {
            keptName = kept->empty() ? keptNameFor(temporary) : *kept;
            if (::linkat(dir, existing->native.c_str(), dir, keptName.c_str(), 0) != 0) {
                if (::renameat(dir, existing->native.c_str(), dir, keptName.c_str()) != 0) {
                    reason = systemError(errno);
                    // An empty name tells the cleanup below that there is no second name to undo.
                    keptName.clear();
                } else {
                    keptByRename = true;
                }
            }
        }
        // The temporary file is in the same folder, so the rename swaps it in as one step. The
        // target keeps the spelling it had in the listing, not the one in name.
        if (!reason && ::renameat(dir, temporary.c_str(), dir, existing->native.c_str()) != 0) {
            reason = systemError(errno);
        }
        if (reason) {
            // After a rename the old file has to regain its name; after a link it still has it,
            // and only the extra name goes.
            if (keptByRename) {
                ::renameat(dir, keptName.c_str(), dir, existing->native.c_str());
            } else if (!keptName.empty()) {
                ::unlinkat(dir, keptName.c_str(), 0);
            }
            ::unlinkat(dir, temporary.c_str(), 0);
            return fileFailure("copy", source, target, *reason);
        }
        if (kept != nullptr) {
            *kept = keptName;
            if (!keptName.empty()) {
                // Only the second name is new; the replaced file's entry still fits, because its
                // spelling has not changed.
                names_->add({keptName, keptName, DT_REG});
            }
        }
        detail::listingChanged(*names_, dir);
        return {};
    }

    const std::string native = detail::nativeFromAnsi(name).native();
    // O_EXCL refuses a file that has appeared since the listing was made, instead of overwriting
    // it. The copy is written under its final name, as there is no old file to protect.
    FileHandle output(::openat(dir, native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!output.valid()) {
        return fileFailure("copy", source, target, systemError(errno));
    }
    std::optional<Error> reason = fill(input.get(), sourceInfo, output.get(), names_->device);
    if (const int closeError = output.close(); !reason && closeError != 0) {
        reason = systemError(closeError);
    }
    if (reason) {
        ::unlinkat(dir, native.c_str(), 0);
        return fileFailure("copy", source, target, *reason);
    }
    names_->add({std::string(name), native, DT_REG});
    detail::listingChanged(*names_, dir);
    return {};
}

Result<bool> FolderIndex::remove(std::string_view name) {
    const detail::ListedName* entry = names_->find(name);
    if (entry == nullptr) {
        return false;
    }
    const std::string target = joinPath(path_, entry->ansi);
    struct stat info {};
    if (::fstatat(folder_.get(), entry->native.c_str(), &info, 0) != 0) {
        // The listing was out of date; a file already gone counts as nothing to delete, not as a
        // failure.
        if (errno == ENOENT) {
            names_->erase(std::string(entry->native));
            return false;
        }
        return fileFailure("delete", target, systemError(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return fileFailure("delete", target, systemError(EISDIR));
    }
    // unlinkat goes by the folder's permissions, not the file's, so the read-only rule has to be
    // enforced here.
    if (detail::isReadOnly(info)) {
        return fileFailure("delete", target, cause(ErrorKind::ReadOnly, "the file is read-only"));
    }
    if (::unlinkat(folder_.get(), entry->native.c_str(), 0) != 0) {
        return fileFailure("delete", target, systemError(errno));
    }
    names_->erase(std::string(entry->native));
    detail::listingChanged(*names_, folder_.get());
    return true;
}

// Renames the kept file over whatever file now has the name, which undoes a replacement in one
// step; it also works when the name is free, and then the listing gains an entry.
Status FolderIndex::restoreKept(std::string_view kept, std::string_view name) {
    const std::string target = pathOf(name);
    if (!isPlainName(kept) || !isPlainName(name)) {
        return fileFailure("put back", target,
                           cause(ErrorKind::BadName, "the name is not a plain file name"));
    }
    const detail::ListedName* entry = names_->find(name);
    const std::string native =
        entry != nullptr ? entry->native : detail::nativeFromAnsi(name).native();
    const std::string keptNative = detail::nativeFromAnsi(kept).native();
    if (::renameat(folder_.get(), keptNative.c_str(), folder_.get(), native.c_str()) != 0) {
        return fileFailure("put back", target, systemError(errno));
    }
    names_->erase(keptNative);
    if (entry == nullptr) {
        names_->add({std::string(name), native, DT_REG});
    }
    detail::listingChanged(*names_, folder_.get());
    return {};
}

Status FolderIndex::dropKept(std::string_view kept) {
    if (!isPlainName(kept)) {
        return fileFailure("delete", joinPath(path_, kept),
                           cause(ErrorKind::BadName, "the name is not a plain file name"));
    }
    const std::string keptNative = detail::nativeFromAnsi(kept).native();
    // A kept file that is already gone counts as dropped, so a second call for the same name
    // succeeds; its entry is erased either way.
    if (::unlinkat(folder_.get(), keptNative.c_str(), 0) != 0 && errno != ENOENT) {
        return fileFailure("delete", joinPath(path_, kept), systemError(errno));
    }
    names_->erase(keptNative);
    detail::listingChanged(*names_, folder_.get());
    return {};
}

}  // namespace zek::platform
