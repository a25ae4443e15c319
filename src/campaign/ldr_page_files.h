#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/ldr_applied_list.h"
#include "platform/result.h"

namespace zek::campaign {

// The LDR page's files on disk: eaw.exe of the EAW folder, its pristine copy in the ZEK
// folder, the LDR files of `ZEKHexDumps` and `LDRsLoaded.txt`. eaw.exe is read whole, patched
// in memory and replaced atomically, so a failure leaves it as it was; a missing eaw.exe is
// refused and never created. eaw.exe never holds the records of a file that the saved list
// does not name (Reset All takes off only what the list names): where the list cannot be
// written, eaw.exe is left as it is.

/// The folders the page works in.
struct LdrPageFolders {
    std::string eawDir;
    std::string zekDir;

    std::string exePath() const;
    std::string pristinePath() const;
    std::string hexDumpFolder() const;
    std::string appliedListPath() const;
    /// The LDR file an applied entry names: a plain name is a file of `ZEKHexDumps`, a full
    /// path (as MoveIn lists add-on files) must lie inside the ZEK folder. Nothing for any
    /// other entry.
    std::optional<std::string> entryPath(std::string_view entry) const;
};

/// The start-up of the page: creates `ZEKHexDumps` (in the editions that do) when the EAW
/// folder has no folder of that name in any letter case, creates an empty `LDRsLoaded.txt` when it
/// is missing (editions that save the list), and reads the list from it.
platform::Result<AppliedLdrList> startLdrPage(const LdrPageFolders& folders,
                                              const LdrPageOptions& options);

/// Rewrites `LDRsLoaded.txt` from the list (nothing in editions that do not save it).
platform::Status saveAppliedList(const LdrPageFolders& folders, const AppliedLdrList& list,
                                 const LdrPageOptions& options);

/// Applies the LDR file at `ldrPath` to eaw.exe and adds `entry` to the list. The list with
/// the entry is saved first; when it cannot be, nothing is patched, and when eaw.exe then
/// cannot be written, the list is saved back as it was. Either failure leaves `list` as it was.
platform::Status applyLdrFile(const LdrPageFolders& folders, std::string_view ldrPath,
                              std::string_view entry, AppliedLdrList& list,
                              const LdrPageOptions& options);

/// Takes the LDR file at `ldrPath` off eaw.exe from the pristine copy and removes the last
/// occurrence of `entry` from the list. Nothing is taken off when the list cannot be written;
/// should the list fail after eaw.exe is written, eaw.exe gets its records back. Either
/// failure leaves `list` as it was.
platform::Status takeOffLdrFile(const LdrPageFolders& folders, std::string_view ldrPath,
                                std::string_view entry, AppliedLdrList& list,
                                const LdrPageOptions& options);

/// Forgets every applied file (Reset All, New ZEK Directory): the bytes they cover are first
/// put back from the pristine copy, then the list keeps only the entries that could not be
/// put back, and is saved. Refused, nothing changed, when eaw.exe exists but eaw.exe or the
/// pristine copy cannot be read or written. Without an eaw.exe, or with one equal to the
/// pristine copy, nothing is patched and the list is simply emptied. The problems with kept
/// entries are returned for the player.
platform::Result<std::vector<std::string>> forgetAllApplied(const LdrPageFolders& folders,
                                                            AppliedLdrList& list,
                                                            const LdrPageOptions& options);

/// Empties the list and saves it after the pristine eaw.exe has been copied back whole (the
/// unload of an E folder): call it only when that copy succeeded.
platform::Status forgetAfterExeRestored(const LdrPageFolders& folders, AppliedLdrList& list,
                                        const LdrPageOptions& options);

}  // namespace zek::campaign
