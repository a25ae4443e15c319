#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/keep_both.h"
#include "platform/result.h"

namespace zek::campaign {

// The early campaign folders (letter Q) keep their saves in a companion folder of the ZEK
// folder, "C" and the campaign's name from its second character (Q-Battle has C-Battle), and
// the saves are copied between it and the game's `Savedata`.
//
// Policy: no save is ever deleted without a verified copy. A file leaves `Savedata` only after
// its copy in the folder where it belongs has been read back equal; the first copy that fails
// stops the work with every file of `Savedata` still there. The player's own saves, which
// `Savedata` holds while no campaign is loaded, wait in the game folder's `SD Default` while
// one is, and come back when it is unloaded. A save of the player's that meets another file of
// its name on the way (left in `SD Default` by hand or by an older version) is kept beside it
// (keep_both.h); the campaign's save folder takes the newer copies of its saves over the older.

/// The companion save folder of a campaign folder: "C" and its name from the second character.
std::string campaignSaveFolderName(std::string_view campaignName);

/// The steps of a switch of saves, as a work record keeps them.
inline constexpr int kSavesBegun = 0;
inline constexpr int kSavesLeaving = 1;  ///< the saves of `Savedata` are being moved out
inline constexpr int kSavesComing = 2;   ///< the saves of the campaign coming are being put in
inline constexpr int kSavesIn = 3;       ///< `Savedata` holds the saves of the campaign coming

/// Told each step as it begins, so that a record can keep it.
using SaveStep = std::function<void(int step)>;

/// Moves the saves of `Savedata` out and those of campaign `to` in, in the game folder
/// `eawDir` and the ZEK folder `zekDir`. `from` is the campaign loaded so far ("" for none:
/// the player's saves go to `SD Default`); `to` the campaign now loaded ("" for none: the
/// player's saves come back from `SD Default`). A missing companion folder is created. Saves
/// kept beside another of their names are added to `kept`, for the player to be told.
platform::Status swapCampaignSaves(std::string_view eawDir, std::string_view zekDir,
                                   std::string_view from, std::string_view to,
                                   const SaveStep& step = {},
                                   std::vector<platform::KeptBoth>* kept = nullptr);

/// Finishes a switch of saves that had reached step `reached` (as told to its SaveStep) when
/// it was interrupted: each step is safe to run again, since a save leaves a folder only
/// after its copy reads back equal.
platform::Status finishCampaignSaves(std::string_view eawDir, std::string_view zekDir,
                                     std::string_view from, std::string_view to, int reached,
                                     const SaveStep& step = {},
                                     std::vector<platform::KeptBoth>* kept = nullptr);

}  // namespace zek::campaign
