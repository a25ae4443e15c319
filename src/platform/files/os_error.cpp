#include "platform/files/os_error.h"

#include <cerrno>
#include <cstring>

namespace zek::platform::detail {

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

}  // namespace zek::platform::detail

namespace zek::platform::detail {

Error fileFailure(std::string_view action, std::string_view path, std::string_view reason) {
    std::string message = "Could not ";
    message += action;
    message += " \"";
    message += path;
    message += "\": ";
    message += reason;
    message += '.';
    return fail(std::move(message));
}

Error fileFailure(std::string_view action, std::string_view from, std::string_view to,
                  std::string_view reason) {
    std::string message = "Could not ";
    message += action;
    message += " \"";
    message += from;
    message += "\" to \"";
    message += to;
    message += "\": ";
    message += reason;
    message += '.';
    return fail(std::move(message));
}

}  // namespace zek::platform::detail
