#pragma once

#include "platform/controls/controls.h"

namespace zek::core {

/// The plane list of the online mission-file maker (folders), which the name table (gamedata)
/// fills and the beginner's panel (campaign) shows again after its run. Provided by the script
/// page in the editions with the mission-file maker; null elsewhere.
class OnlinePlaneList {
  public:
    virtual ~OnlinePlaneList() = default;

    virtual platform::ListBox& planes() = 0;
};

}  // namespace zek::core
