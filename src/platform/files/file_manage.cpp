/*
 * Deletes, moves and renames files, creates folders and switches write permission. The public
 * functions resolve the path to its native spelling, look at what stands there, and only then
 * change it, with failures wrapped in the action and the paths the caller gave. After a successful
 * delete, move, rename or folder creation the matching note function is told, so a new way of
 * changing a folder's entries needs the same call. moveFile may replace a file and cross disks;
 * renamePath does neither.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/files/file_io.h"
#include "platform/files/file_ops.h"
#include "platform/files/listing_cache.h"
#include "platform/files/native_path.h"
#include "platform/files/os_error.h"
#include "platform/files/paths.h"

namespace zek::platform {

namespace fs = std::filesystem;
using detail::cause;
using detail::fileFailure;
using detail::FileHandle;
using detail::systemError;

namespace {

// An inode number is unique only within its device, so both must match.
bool sameEntry(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Stops at one character, so a lone separator, the root, survives: "saves//" becomes "saves", but
// "/" stays.
std::string_view withoutTrailingSeparators(std::string_view path) {
    while (path.size() > 1 && detail::isSeparator(path.back())) {
        path.remove_suffix(1);
    }
    return path;
}

// The native path of `ansiPath` with its folder found case-blind and its last name spelt
// exactly as given: the spelling an entry takes when it is created or renamed.
fs::path spellingAsGiven(std::string_view ansiPath) {
    const std::string folder = parentFolder(ansiPath);
    // A bare name has no folder part, and its folder is then the current one.
    const fs::path base = detail::resolveNative(folder.empty() ? std::string_view(".") : folder);
    return base / detail::nativeFromAnsi(fileNamePart(ansiPath));
}

// Moves across disks: an atomic copy at the target, then the original is deleted.
Status copyThenDelete(const fs::path& from, const fs::path& to, const struct stat& info) {
    // O_NONBLOCK keeps the open from waiting if a pipe stands at this name; the check on the open
    // descriptor then turns it away.
    FileHandle input(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!input.valid()) {
        Error error = systemError(errno);
        error.message = "the original could not be read (" + error.message + ")";
        return error;
    }
    if (struct stat opened{}; ::fstat(input.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        return detail::cause(ErrorKind::NotAFile, "the original is not an ordinary file");
    }
    const int source = input.get();
    const timespec modified = info.st_mtim;
    // The copy takes the original's permissions only if the target is new, since replaceFile keeps
    // those of a file it replaces. The input handle must stay open until this call returns, as the
    // filler reads from its descriptor.
    if (Status copied = detail::replaceFile(
            to, [source, modified](int fd) { return detail::copyContent(source, fd, modified); },
            info.st_mode & 07777);
        !copied) {
        return copied;
    }
    // Deleting comes last, so a failure at any step leaves at least one whole copy. If this step
    // fails, both files exist and the message says so.
    if (::unlink(from.c_str()) != 0) {
        Error error = systemError(errno);
        error.message =
            "it was copied, but the original could not be deleted (" + error.message + ")";
        return error;
    }
    detail::noteDeleted(from);
    return {};
}

}  // namespace

Status deleteFile(std::string_view path) {
    if (path.empty()) {
        return fileFailure("delete", path, cause(ErrorKind::BadName, "the file name is missing"));
    }
    const fs::path native = detail::resolveNative(path);
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0) {
        return fileFailure("delete", path, systemError(errno, native));
    }
    if (S_ISDIR(info.st_mode)) {
        return fileFailure("delete", path, systemError(EISDIR));
    }
    // unlink asks for write permission on the folder, not on the file, so without this check a
    // read-only file would be deleted.
    if (detail::isReadOnly(info)) {
        return fileFailure("delete", path, cause(ErrorKind::ReadOnly, "the file is read-only"));
    }
    if (::unlink(native.c_str()) != 0) {
        return fileFailure("delete", path, systemError(errno, native));
    }
    detail::noteDeleted(native);
    return {};
}

Status moveFile(std::string_view from, std::string_view to) {
    if (from.empty()) {
        return fileFailure("move", from, to, cause(ErrorKind::BadName, "the file name is missing"));
    }
    const fs::path source = detail::resolveNative(from);
    struct stat sourceInfo {};
    // lstat looks at the entry itself, so a symbolic link is moved as a link and not judged by
    // what it points to.
    if (::lstat(source.c_str(), &sourceInfo) != 0) {
        return fileFailure("move", from, to, detail::ofTheOriginal(systemError(errno, source)));
    }
    if (S_ISDIR(sourceInfo.st_mode)) {
        return fileFailure("move", from, to,
                           cause(ErrorKind::NotAFile, "the original is a folder"));
    }
    if (to.empty() || detail::isSeparator(to.back())) {
        return fileFailure("move", from, to, cause(ErrorKind::BadName, "the new name is missing"));
    }
    fs::path target = detail::resolveNative(to);
    struct stat targetInfo {};
    if (::lstat(target.c_str(), &targetInfo) == 0) {
        // Resolving ignores case, so moving "Save.dat" to "SAVE.DAT" finds the source again.
        // Taking the new spelling as given lets the rename change the case.
        if (sameEntry(sourceInfo, targetInfo)) {
            target = spellingAsGiven(to);  // only the letter case changes
        } else if (S_ISDIR(targetInfo.st_mode)) {
            return fileFailure("move", from, to,
                               cause(ErrorKind::AlreadyExists, "a folder of that name exists"));
        } else if (detail::isReadOnly(targetInfo) && !S_ISLNK(targetInfo.st_mode)) {
            // rename would replace a read-only file without complaint, as it needs only the
            // folder's permission. Links are exempt because their own mode bits say nothing about
            // the file behind them.
            return fileFailure("move", from, to,
                               cause(ErrorKind::ReadOnly, "the file there is read-only"));
        }
    }
    // Moving a file to its own exact name succeeds with nothing done.
    if (target == source) {
        return {};
    }
    if (::rename(source.c_str(), target.c_str()) == 0) {
        detail::noteRenamed(source, target);
        return {};
    }
    // The source was found above, so a missing entry is put down to the target's folder.
    if (errno == ENOENT) {
        return fileFailure("move", from, to,
                           cause(ErrorKind::PathNotFound, "the folder does not exist"));
    }
    // EXDEV means the two paths lie on different file systems, where rename cannot work; that case
    // alone goes on to copy and delete.
    if (errno != EXDEV) {
        return fileFailure("move", from, to, systemError(errno));
    }
    if (Status moved = copyThenDelete(source, target, sourceInfo); !moved) {
        return fileFailure("move", from, to, moved.error());
    }
    return {};
}

Status renamePath(std::string_view from, std::string_view to) {
    // A folder may be given as "saves/"; with the separator left on, its last name would be empty
    // and the checks below would refuse it.
    from = withoutTrailingSeparators(from);
    to = withoutTrailingSeparators(to);
    if (from.empty()) {
        return fileFailure("rename", from, to, cause(ErrorKind::BadName, "the name is missing"));
    }
    const std::string newName = fileNamePart(to);
    if (newName.empty() || newName == "." || newName == "..") {
        return fileFailure("rename", from, to,
                           cause(ErrorKind::BadName, "the new name is not valid"));
    }
    const fs::path source = detail::resolveNative(from);
    struct stat sourceInfo {};
    if (::lstat(source.c_str(), &sourceInfo) != 0) {
        return fileFailure("rename", from, to, detail::ofTheOriginal(systemError(errno, source)));
    }
    // Policy: a rename never replaces anything; only the entry itself may stand at the new
    // name, spelt in another letter case, and then the rename changes that spelling.
    struct stat targetInfo {};
    // lstat also finds a link that leads nowhere, so that too counts as a taken name.
    if (::lstat(detail::resolveNative(to).c_str(), &targetInfo) == 0 &&
        !sameEntry(sourceInfo, targetInfo)) {
        return fileFailure(
            "rename", from, to,
            cause(ErrorKind::AlreadyExists, "a file or folder of that name already exists"));
    }
    const fs::path target = spellingAsGiven(to);
    if (target == source) {
        return {};
    }
    if (::rename(source.c_str(), target.c_str()) != 0) {
        const int error = errno;
        // rename gives EINVAL when a folder would land below itself, such as "a" renamed to "a/b".
        if (error == EINVAL) {
            return fileFailure("rename", from, to,
                               cause(ErrorKind::Other, "a folder cannot be moved into itself"));
        }
        // Unlike moveFile, this does not fall back on copying: the entry may be a whole folder,
        // which copyThenDelete cannot handle.
        if (error == EXDEV) {
            return fileFailure("rename", from, to,
                               cause(ErrorKind::Other, "the new place is on another disk"));
        }
        if (error == ENOENT) {
            return fileFailure("rename", from, to,
                               cause(ErrorKind::PathNotFound, "the folder does not exist"));
        }
        return fileFailure("rename", from, to, systemError(error));
    }
    detail::noteRenamed(source, target);
    return {};
}

Status createFolder(std::string_view path) {
    if (withoutTrailingSeparators(path).empty()) {
        return fileFailure("create the folder", path,
                           cause(ErrorKind::BadName, "the name is missing"));
    }
    const fs::path native = detail::resolveNative(path);
    struct stat info {};
    if (::stat(native.c_str(), &info) == 0) {
        // A folder that is already there counts as success, so callers may ask for it every time.
        if (S_ISDIR(info.st_mode)) {
            return {};
        }
        return fileFailure("create the folder", path,
                           cause(ErrorKind::AlreadyExists, "a file of that name exists"));
    }
    std::error_code ec;
    // Makes missing parent folders as well. The error_code form reports failure through ec instead
    // of throwing.
    fs::create_directories(native, ec);
    if (ec) {
        return fileFailure("create the folder", path, systemError(ec.value()));
    }
    // Every level made is new to the listing of the level above it.
    for (fs::path made = native; made.has_relative_path(); made = made.parent_path()) {
        // For /a/b/c this notes /a/b/c, /a/b and /a, then stops at the root. Levels that existed
        // before are noted too, as the loop does not know which were new.
        detail::noteCreated(made);
    }
    return {};
}

// Gives write permission to the owner only: mode 0444 becomes 0644. The mask 07777 drops the file
// type bits, which chmod does not take.
Status clearAttributes(std::string_view path) {
    if (path.empty()) {
        return fileFailure("change the attributes of", path,
                           cause(ErrorKind::BadName, "the name is missing"));
    }
    const fs::path native = detail::resolveNative(path);
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0) {
        return fileFailure("change the attributes of", path, systemError(errno, native));
    }
    // A file that may be written already is left as it is: no change to record.
    if ((info.st_mode & S_IWUSR) == 0 &&
        ::chmod(native.c_str(), (info.st_mode & 07777) | S_IWUSR) != 0) {
        return fileFailure("change the attributes of", path, systemError(errno));
    }
    return {};
}

Status makeReadOnly(std::string_view path) {
    if (path.empty()) {
        return fileFailure("make read-only", path,
                           cause(ErrorKind::BadName, "the name is missing"));
    }
    const fs::path native = detail::resolveNative(path);
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0) {
        return fileFailure("make read-only", path, systemError(errno, native));
    }
    // All three write bits must go, because isReadOnly is true only when none is left: 0664
    // becomes 0444. deleteFile then refuses the file until clearAttributes is called.
    constexpr mode_t kWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    if ((info.st_mode & kWrite) != 0 &&
        ::chmod(native.c_str(), (info.st_mode & 07777) & ~kWrite) != 0) {
        return fileFailure("make read-only", path, systemError(errno));
    }
    return {};
}

}  // namespace zek::platform
