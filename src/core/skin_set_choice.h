#pragma once

#include "platform/controls/controls.h"

namespace zek::core {

/// The skin-set list of the skin page (aircraft): the sets offered and the caption of the
/// current one, which the start-up and the skin tools refill from Skins.ini. Provided by the
/// skin page where it holds the list; null elsewhere.
class SkinSetChoice {
  public:
    virtual ~SkinSetChoice() = default;

    virtual platform::ListBox& offered() = 0;
    virtual platform::Label& current() = 0;
};

}  // namespace zek::core
