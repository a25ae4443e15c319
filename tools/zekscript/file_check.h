#pragma once

#include <optional>
#include <string>
#include <vector>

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
/// `data`, the bytes `data` at `offset`, or the same bytes as the file at the path `data`.
/// Nothing when the check holds.
std::optional<FileMismatch> checkFile(const std::string& path, FileCheck check, long long number,
                                      const std::string& data);

/// Checks that the folder at `path` (found case-blind) holds exactly the entries `names`,
/// files and folders, hidden ones included, in any order; names compare byte for byte, so
/// the letter case counts. Nothing when the check holds.
std::optional<FileMismatch> checkFolder(const std::string& path,
                                        const std::vector<std::string>& names);

}  // namespace zek::script
