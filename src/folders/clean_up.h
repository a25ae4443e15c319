#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zek::folders {

/// Which loose game files a clean-up removes: the files of the game folder itself that match a
/// file-list pattern (elements joined by ";", case-blind), less a few names that are always kept.
struct LooseFileRule {
    std::string_view patterns;
    /// Names kept although they match, upper-cased.
    std::span<const std::string_view> keptNames;
};

/// The clean-up of the grid editions: 34 patterns; "DSG.ICO", "EXTRA.SPT", "CHATLINE.TXT"
/// and "HOF.DAT" are kept.
const LooseFileRule& looseFileRule();

/// The clean-up that the first grid editions run themselves at start-up: 23 patterns;
/// "EXTRA.SPT" and "CHATLINE.TXT" are kept.
const LooseFileRule& earlyLooseFileRule();

/// The names among `names` (files of the game folder, no path) that the rule deletes, in the
/// order given.
std::vector<std::string> selectLooseFiles(const std::vector<std::string>& names,
                                          const LooseFileRule& rule);

/// A file that a clean-up left in place, and why (a message that names the file).
struct CleanUpFailure {
    std::string name;
    std::string reason;
};

/// Deletes the loose game files of the game folder: the folder is listed once (hidden and
/// system files are never listed, subfolders never entered) and each file the rule selects is
/// deleted. A file that cannot be deleted (read-only, in use) stays and is returned.
std::vector<CleanUpFailure> CleanUp(const std::string& eawDir,
                                    const LooseFileRule& rule = looseFileRule());

/// The player's message for files that a clean-up left in place.
std::string describeCleanUpFailures(const std::vector<CleanUpFailure>& failures);

}  // namespace zek::folders
