#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace zek::platform::detail {

/// Why a file operation failed, in the player's words, for a system error number
/// (errno): "the disk is full", "access is denied", ...
std::string reasonForError(int errorNumber);

/// The error `Could not <action> "<path>": <reason>.`
Error fileFailure(std::string_view action, std::string_view path, std::string_view reason);

/// The error `Could not <action> "<from>" to "<to>": <reason>.`
Error fileFailure(std::string_view action, std::string_view from, std::string_view to,
                  std::string_view reason);

}  // namespace zek::platform::detail
