#pragma once

#include <string>
#include <string_view>

#include "campaign/ldr_applied_list.h"
#include "campaign/ldr_page_files.h"
#include "platform/result.h"

namespace zek::campaign {

// The LDR page changes two files for one click: eaw.exe, then the applied list. While it does,
// a work record in the ZEK folder names the LDR file, its entry and how often the list named
// the entry before, so that the next start can bring the list in line with eaw.exe.

/// Writes the record of an apply (`applying`) or a take-off of `entry` (the file `ldrPath`).
platform::Status beginLdrPageWork(const LdrPageFolders& folders, bool applying,
                                  std::string_view entry, std::string_view ldrPath,
                                  const AppliedLdrList& list);

/// eaw.exe has been written.
void markLdrExeWritten(const LdrPageFolders& folders);

/// The list is saved: the record goes.
platform::Status endLdrPageWork(const LdrPageFolders& folders);

/// Finishes an apply or take-off a crash interrupted: when eaw.exe holds the change (it was
/// written, or every byte of the patch is in it, or none is after a take-off) and the list
/// does not say so yet, the list is brought up to date and saved; the record goes. Returns
/// what was done in the player's words, or "" when no such record was left.
std::string recoverLdrPageWork(const LdrPageFolders& folders, const LdrPageOptions& options);

}  // namespace zek::campaign
