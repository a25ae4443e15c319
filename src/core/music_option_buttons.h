#pragma once

#include "platform/controls/controls.h"

namespace zek::core {

/// The option buttons of General Settings (app) that switch the music sets, in the editions
/// that switch them so; the music options (campaign) wire them. Provided by General Settings
/// where it holds them; null elsewhere.
class MusicOptionButtons {
  public:
    virtual ~MusicOptionButtons() = default;

    virtual platform::ControlArray<platform::OptionButton>& buttons() = 0;
};

}  // namespace zek::core
