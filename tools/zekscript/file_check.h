#pragma once

#include <optional>
#include <string>

#include "zekscript/script.h"

namespace zek::script {

/// What a file check found when it did not hold.
struct FileMismatch {
    std::string expected;
    std::string actual;
    /// Where long texts part, when it helps.
    std::string note = {};
};

/// Checks the file at `path` (ANSI, found case-blind) as `expect-file` asks: it exists (a
/// file or a folder), is absent (neither), or is a file with `size` bytes, exactly the text
/// `data`, or the bytes `data` at `offset`. Nothing when the check holds.
std::optional<FileMismatch> checkFile(const std::string& path, FileCheck check, long long number,
                                      const std::string& data);

}  // namespace zek::script
