#pragma once

#include <string>

#include "platform/files/work_record.h"

namespace zek::folders {

// The change of the loaded campaign folder (letter Q) keeps a work record in the ZEK folder
// from before its saves move until the loaded list names the new folder: its values are the
// folder leaving and the folder coming ("" for none), its steps those below. The campaign
// saves recover it at the next start.

inline constexpr std::string_view kCampaignChange = "campaign change";

/// The steps of a campaign change, as the record keeps them.
enum CampaignChangeStep : int {
    kChangeBegun = 0,
    kSavesLeaving = 1,   ///< the copies that take the saves out of Savedata have begun
    kSavesComing = 2,    ///< the saves of the folder coming are being put into Savedata
    kSavesSwitched = 3,  ///< Savedata holds the saves of the folder coming
    kFilesMoving = 4,    ///< the folders' files are being moved
};

/// The record of a change from campaign folder `from` to `to` ("" for none).
inline platform::WorkRecord campaignChangeRecord(const std::string& from, const std::string& to) {
    std::string what = "the change of campaign folder";
    if (!from.empty()) {
        what += " from " + from;
    }
    if (!to.empty()) {
        what += " to " + to;
    }
    return {std::string(kCampaignChange), what, {from, to}, kChangeBegun};
}

}  // namespace zek::folders
