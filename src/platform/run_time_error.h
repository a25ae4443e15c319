#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace zek::platform {

/// The numbers of Basic's run-time errors that the program raises.
enum class BasicError : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    TypeMismatch = 13,
    BadFileName = 52,
    FileNotFound = 53,
    FileAlreadyOpen = 55,
    DeviceIoError = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    TooManyFiles = 67,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    PathNotFound = 76,
    ControlArrayElementMissing = 340,
    InvalidControlArrayIndex = 341,
    ObjectAlreadyLoaded = 360,
    CannotUnloadDesignControl = 362,
    InvalidPropertyValue = 380,
    InvalidPropertyArrayIndex = 381,
    ArgumentNotOptional = 449,
    CannotRemoveLastNonFixedRow = 30015,
    IndexOutOfBounds = 35600,
};

/// Basic's own name of the error: "File not found", "Subscript out of range".
std::string_view basicErrorText(BasicError number);

/// The run-time error Basic raises for a file operation that failed this way: NotFound is
/// 53 "File not found", PathNotFound 76, AccessDenied 70, ReadOnly 75, InUse 55, NoSpace 61,
/// AlreadyExists 58, ...; an error of no file kind is 5 "Invalid procedure call or argument".
BasicError basicErrorFor(ErrorKind kind);

/// A run-time error as Basic raises it: its number and what failed. Handlers do not trap it
/// unless they mean to (a routine may skip 53 "File not found" and let anything else through);
/// the event loop reports the rest with the number.
class RuntimeError : public std::runtime_error {
  public:
    /// An error of the controls or the language: Basic's name, then `detail` when given
    /// ("Subscript out of range: Grid1.TextMatrix row 9").
    explicit RuntimeError(BasicError number, std::string detail = {});
    /// A failed operation, with the number its kind calls for.
    explicit RuntimeError(Error error);
    RuntimeError(BasicError number, Error error);

    int number() const { return static_cast<int>(number_); }
    BasicError code() const { return number_; }
    bool is(BasicError number) const { return number_ == number; }
    const Error& error() const { return error_; }

    /// What the player reads after the number, also given by what(): Basic's name of the
    /// error, then the description of what failed ("File not found: Could not read ...").
    std::string description() const { return what(); }

  private:
    BasicError number_;
    Error error_;
};

/// Raises the error as a run-time error with the number its kind calls for.
[[noreturn]] void raise(Error error);

/// The report of an unhandled run-time error: `Run-time error '53': File not found ...`.
std::string runTimeErrorReport(const RuntimeError& error);

}  // namespace zek::platform
