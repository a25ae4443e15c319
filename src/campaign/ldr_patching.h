#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "campaign/ldr_applied_list.h"
#include "platform/result.h"

namespace zek::campaign {

// The LDR page's patching of eaw.exe, worked out on images in memory. Every LDR file goes
// through the one LDR reader: a file it refuses is refused whole, and a record that reaches
// past the end of eaw.exe (or of the pristine copy, when taking off) refuses the whole file
// too, so a patch never makes eaw.exe longer and nothing is written for a refused file.

/// eaw.exe with the LDR file's records written in. `ldrName` names the file in the message.
platform::Result<std::string> withLdrApplied(std::string_view ldrBytes, std::string exe,
                                             std::string_view ldrName);

/// eaw.exe with every byte the LDR file covers copied back from the pristine copy; the file's
/// own data bytes are not used.
platform::Result<std::string> withLdrTakenOff(std::string_view ldrBytes, std::string exe,
                                              std::string_view pristine, std::string_view ldrName);

/// One applied entry as found for forgetting: its bytes, or why they could not be read.
struct AppliedLdrSource {
    std::string entry;
    platform::Result<std::string> bytes;
};

/// What forgetting the applied list leaves behind.
struct ForgetPlan {
    /// eaw.exe with every covered byte of the forgotten entries put back from the pristine copy.
    std::string exe;
    /// The entries whose bytes could not be put back: they stay listed, as they stay applied.
    AppliedLdrList kept;
    /// One sentence for each kept entry, saying why.
    std::vector<std::string> problems;
};

/// Puts back, in the image, the bytes of every applied entry from the pristine copy, so that
/// the page never shows nothing applied while eaw.exe stays patched. An entry whose file
/// cannot be read, is malformed or reaches past the end of either program stays in `kept`.
ForgetPlan planForgetAll(const std::vector<AppliedLdrSource>& sources, std::string exe,
                         std::string_view pristine);

}  // namespace zek::campaign
