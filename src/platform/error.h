#pragma once

#include <string>
#include <string_view>

namespace zek::platform {

/// What kind of trouble stopped an operation, so that a caller can act on one kind (skip a
/// missing file) and report the others.
enum class ErrorKind {
    Other,          ///< none of the kinds below
    NotFound,       ///< the file or folder itself does not exist
    PathNotFound,   ///< a folder on the way to it does not exist
    AccessDenied,   ///< the system refuses access
    ReadOnly,       ///< the file is read-only or the disk write-protected
    InUse,          ///< another program holds it
    NoSpace,        ///< the disk (or the quota) is full
    AlreadyExists,  ///< something of that name is already there
    NotAFile,       ///< a folder or device stands where a file was expected
    NotEmpty,       ///< a folder still holds entries
    TooLarge,       ///< a file or an offset beyond what the file system takes
    Malformed,      ///< the content is not in the form expected
    BadName,        ///< the name is missing, too long or not allowed
    DeviceError,    ///< the disk could not be read or written
    TooManyFiles,   ///< the system has too many files open
};

/// Why an operation failed, in words a player can act on.
///
/// `message` is the cause ("the disk is full") when the operation is named in `action` and
/// `path`; an error made with fail(text) alone carries its whole text there. describe() gives
/// the sentence the player reads.
struct Error {
    // Every member has an initializer, so that `Error{text}` leaves the rest empty quietly.
    std::string message{};
    ErrorKind kind = ErrorKind::Other;
    /// What was tried, as a verb phrase: "read", "write", "copy", "create the folder".
    std::string action{};
    /// The file or folder it was tried on, as the program spelt it.
    std::string path{};
    /// The second path of a copy, move or rename; empty for the others.
    std::string target{};
    /// What the failure means for the work that met it, told after the sentence with its own
    /// separator ("\r\nNothing was saved."); empty for none.
    std::string consequence{};

    /// One sentence naming the action, the path(s) and the cause once each:
    /// `Could not write C:\EAW\eaw.ini: the disk is full.` An error without an action or a
    /// path is its message (or the kind's cause when the message is empty).
    /// The consequence, when there is one, follows the sentence as it is.
    std::string describe() const;

    /// The same error, its kind, action and paths kept, with `text` added to what it tells:
    /// `describe()` of the result is `describe()` of this error followed by `text`.
    Error withConsequence(std::string_view text) const;

  private:
    /// The sentence alone, without the consequence.
    std::string sentence() const;
};

/// The cause that stands for the kind when no more precise one is known: "the disk is full".
std::string_view causeOfKind(ErrorKind kind);

}  // namespace zek::platform
