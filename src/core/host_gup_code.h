#pragma once

#include "platform/controls/controls.h"

namespace zek::core {

/// "Host Gup Settings" of the script page (folders): the GUP code and the terrain box, which
/// the beginner's panel (campaign) fills and reads. Provided by the script page in the
/// editions with GUP packages; null elsewhere.
class HostGupCode {
  public:
    virtual ~HostGupCode() = default;

    virtual platform::TextBox& code() = 0;
    /// The box that lets a package run load a terrain.
    virtual platform::CheckBox& terrain() = 0;
};

}  // namespace zek::core
