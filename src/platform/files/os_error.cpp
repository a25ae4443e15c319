/*
 * Turns errno values and locally found problems into Error values that carry a kind for the
 * program and words for the player. systemError and cause build the bare cause, ofTheOriginal may
 * reword it for a copy or move, and fileFailure adds the action and paths last. The error number
 * always arrives as an argument and errno is not read here, so the caller must take it before
 * another system call changes it.
 */
#include "platform/files/os_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zek::platform::detail {

namespace {

// Handles the same numbers as kindOfError; a number added to only one of the two gets the default
// answer from the other.
std::string reasonForError(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
            return "it does not exist";
        case EACCES:
        case EPERM:
            return "access is denied";
        case ENOSPC:
            return "the disk is full";
        case EDQUOT:
            return "the disk quota is exhausted";
        case EFBIG:
            return "the file is too large";
        case EROFS:
            return "the disk is write-protected";
        case ENOTDIR:
            return "a part of the path is not a folder";
        case EISDIR:
            return "it is a folder";
        case EEXIST:
            return "it already exists";
        case ENOTEMPTY:
            return "the folder is not empty";
        case EBUSY:
        case ETXTBSY:
            return "it is in use";
        case ENAMETOOLONG:
            return "the name is too long";
        case EIO:
            return "the disk could not be read or written";
        case EMFILE:
        case ENFILE:
            return "too many files are open";
        case ELOOP:
            return "the path leads round in a circle of links";
        default:
            return std::strerror(errorNumber);
    }
}

}  // namespace

// Coarser than the wording: ENOSPC and EDQUOT read differently but share NoSpace, so code that
// branches on the kind treats them alike.
ErrorKind kindOfError(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
            return ErrorKind::NotFound;
        case ENOTDIR:
            return ErrorKind::PathNotFound;
        case EACCES:
        case EPERM:
            return ErrorKind::AccessDenied;
        case EROFS:
            return ErrorKind::ReadOnly;
        case EBUSY:
        case ETXTBSY:
            return ErrorKind::InUse;
        case ENOSPC:
        case EDQUOT:
            return ErrorKind::NoSpace;
        case EEXIST:
            return ErrorKind::AlreadyExists;
        case EISDIR:
            return ErrorKind::NotAFile;
        case ENOTEMPTY:
            return ErrorKind::NotEmpty;
        case EFBIG:
            return ErrorKind::TooLarge;
        case ENAMETOOLONG:
        case ELOOP:
            return ErrorKind::BadName;
        case EIO:
            return ErrorKind::DeviceError;
        case EMFILE:
        case ENFILE:
            return ErrorKind::TooManyFiles;
        default:
            return ErrorKind::Other;
    }
}

Error systemError(int errorNumber, const std::filesystem::path& native) {
    // ENOENT does not say which component is missing, so the parent is looked up. For "/a/b/c.txt"
    // the kind is PathNotFound when "/a/b" cannot be reached and NotFound when it can. A bare name
    // has no parent and skips the test.
    if (errorNumber == ENOENT && !native.empty() && native.has_parent_path()) {
        struct stat folder {};
        if (::stat(native.parent_path().c_str(), &folder) != 0) {
            return cause(ErrorKind::PathNotFound, "the folder does not exist");
        }
    }
    return cause(kindOfError(errorNumber), reasonForError(errorNumber));
}

Error cause(ErrorKind kind, std::string text) {
    Error error;
    error.message = std::move(text);
    error.kind = kind;
    return error;
}

// Only the message changes; the kind stays, so callers can still branch on it.
Error ofTheOriginal(Error cause) {
    if (cause.kind == ErrorKind::NotFound) {
        cause.message = "the original does not exist";
    } else if (cause.kind == ErrorKind::PathNotFound) {
        cause.message = "the folder of the original does not exist";
    }
    return cause;
}

// Message and kind pass through untouched, which lets low-level code report a cause without
// knowing the action.
Error fileFailure(std::string_view action, std::string_view path, Error cause) {
    cause.action = action;
    cause.path = path;
    return cause;
}

Error fileFailure(std::string_view action, std::string_view from, std::string_view to,
                  Error cause) {
    cause.action = action;
    cause.path = from;
    cause.target = to;
    return cause;
}

}  // namespace zek::platform::detail
