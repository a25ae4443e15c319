#pragma once

#include <string>
#include <string_view>

#include "edition/edition.h"

namespace zek::campaign {

/// Puts right a change of campaign folder that a crash interrupted, from the work record it
/// left in the ZEK folder: a switch of saves cut short is finished, then the saves (and, once
/// files had begun to move, the folders' files) are brought to the campaign folder the loaded
/// list names, and the record goes. Runs at start-up before the save folders are looked at;
/// returns what was done, in the player's words, or "" when there was nothing to do.
std::string recoverCampaignChange(const Edition& edition, std::string_view eawDir,
                                  std::string_view zekDir);

}  // namespace zek::campaign
