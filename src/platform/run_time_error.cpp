/*
 * Turns failures into exceptions that carry a Basic error number and a text for the player. A
 * platform Error comes in through raise or a constructor; basicErrorFor picks a number from its
 * kind, basicErrorText gives that number's name, and describeWithNumber joins the name with what
 * failed. The joined text is built once, while the std::runtime_error base is constructed, so
 * description() and runTimeErrorReport only read it back through what().
 */
#include "platform/run_time_error.h"

#include <utility>

namespace zek::platform {

namespace {

// Puts the detail on the same line after a colon; an empty detail leaves the bare name, with no
// colon hanging at the end.
std::string describeWithNumber(BasicError number, const std::string& detail) {
    std::string text(basicErrorText(number));
    if (!detail.empty()) {
        text += ": ";
        text += detail;
    }
    return text;
}

// Basic's name first; a failed operation's own sentence on a line of its own.
std::string describeWithNumber(BasicError number, const Error& error) {
    std::string text(basicErrorText(number));
    const std::string sentence = error.describe();
    // An error that describes itself with nothing adds no line break, so the text does not end in
    // an empty line.
    if (!sentence.empty()) {
        text += "\r\n";
        text += sentence;
    }
    return text;
}

}  // namespace

// The views point at string literals, so callers may keep them for as long as the program runs.
std::string_view basicErrorText(BasicError number) {
    switch (number) {
        case BasicError::InvalidProcedureCall:
            return "Invalid procedure call or argument";
        case BasicError::Overflow:
            return "Overflow";
        case BasicError::SubscriptOutOfRange:
            return "Subscript out of range";
        case BasicError::TypeMismatch:
            return "Type mismatch";
        case BasicError::BadFileName:
            return "Bad file name or number";
        case BasicError::FileNotFound:
            return "File not found";
        case BasicError::FileAlreadyOpen:
            return "File already open";
        case BasicError::DeviceIoError:
            return "Device I/O error";
        case BasicError::FileAlreadyExists:
            return "File already exists";
        case BasicError::DiskFull:
            return "Disk full";
        case BasicError::TooManyFiles:
            return "Too many files";
        case BasicError::PermissionDenied:
            return "Permission denied";
        case BasicError::PathFileAccessError:
            return "Path/File access error";
        case BasicError::PathNotFound:
            return "Path not found";
        case BasicError::ControlArrayElementMissing:
            return "Control array element doesn't exist";
        case BasicError::InvalidControlArrayIndex:
            return "Invalid control array index";
        case BasicError::ObjectAlreadyLoaded:
            return "Object already loaded";
        case BasicError::CannotUnloadDesignControl:
            return "Can't unload controls created at design time";
        case BasicError::InvalidPropertyValue:
            return "Invalid property value";
        case BasicError::InvalidPropertyArrayIndex:
            return "Invalid property array index";
        case BasicError::ArgumentNotOptional:
            return "Argument not optional";
        case BasicError::CannotRemoveLastNonFixedRow:
            return "Cannot remove last non-fixed row";
        case BasicError::IndexOutOfBounds:
            return "Index out of bounds";
    }
    // Reached by a value that is no enumerator, such as a number cast to BasicError.
    return "Application-defined or object-defined error";
}

BasicError basicErrorFor(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::NotFound:
            return BasicError::FileNotFound;
        case ErrorKind::PathNotFound:
            return BasicError::PathNotFound;
        case ErrorKind::AccessDenied:
            return BasicError::PermissionDenied;
        case ErrorKind::InUse:
            return BasicError::FileAlreadyOpen;
        case ErrorKind::NoSpace:
            return BasicError::DiskFull;
        case ErrorKind::AlreadyExists:
            return BasicError::FileAlreadyExists;
        case ErrorKind::BadName:
            return BasicError::BadFileName;
        case ErrorKind::DeviceError:
            return BasicError::DeviceIoError;
        case ErrorKind::TooManyFiles:
            return BasicError::TooManyFiles;
        // Four kinds share number 75, so the number cannot be turned back into the kind; a handler
        // that must tell them apart has to look at the kind in error().
        case ErrorKind::ReadOnly:
        case ErrorKind::NotAFile:
        case ErrorKind::NotEmpty:
        case ErrorKind::TooLarge:
            return BasicError::PathFileAccessError;
        // These two leave the switch and get number 5 below.
        case ErrorKind::Malformed:
        case ErrorKind::Other:
            break;
    }
    return BasicError::InvalidProcedureCall;
}

RuntimeError::RuntimeError(BasicError number, std::string detail)
    : std::runtime_error(describeWithNumber(number, detail)), number_(number) {
    // No Error came in here, so error_ takes the finished text, name included, as its message;
    // code that reads error() then finds the same words as in what().
    error_.message = what();
}

RuntimeError::RuntimeError(Error error)
    : RuntimeError(basicErrorFor(error.kind), std::move(error)) {}

// The base is initialised before the members, so describeWithNumber reads the error while it is
// still whole; only afterwards is it moved into error_.
RuntimeError::RuntimeError(BasicError number, Error error)
    : std::runtime_error(describeWithNumber(number, error)),
      number_(number),
      error_(std::move(error)) {}

void raise(Error error) {
    throw RuntimeError(std::move(error));
}

// DiskFull without a detail gives "Run-time error '61': Disk full".
std::string runTimeErrorReport(const RuntimeError& error) {
    return "Run-time error '" + std::to_string(error.number()) + "': " + error.description();
}

}  // namespace zek::platform
