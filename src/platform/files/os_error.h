#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/result.h"

// Failures of the file helpers: a cause (kind and words) found by the low-level code, which the
// public helper then names with its action and path, once.
namespace zek::platform::detail {

/// The kind of failure a system error number (errno) stands for.
ErrorKind kindOfError(int errorNumber);

/// The cause of a failure for a system error number, in the player's words: "the disk is
/// full", "access is denied". For ENOENT on `native`, a missing folder on the way is told from
/// a missing file: PathNotFound "the folder does not exist", else NotFound.
Error systemError(int errorNumber, const std::filesystem::path& native = {});

/// A cause found by the helpers themselves ("the file is read-only").
Error cause(ErrorKind kind, std::string text);

/// The cause said of the original of a copy or move, where "it" would be read as the target:
/// "the original does not exist", "the folder of the original does not exist"; other causes
/// are kept.
Error ofTheOriginal(Error cause);

/// The cause named with the action and the path: Could not <action> <path>: <cause>.
Error fileFailure(std::string_view action, std::string_view path, Error cause);

/// The cause named with the action and both paths: Could not <action> <from> to <to>: <cause>.
Error fileFailure(std::string_view action, std::string_view from, std::string_view to, Error cause);

}  // namespace zek::platform::detail
