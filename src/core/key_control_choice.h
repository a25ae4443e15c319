#pragma once

#include "platform/controls/controls.h"

namespace zek::core {

/// The key-control choice of "General Settings" (app), which the Magic Number and the saved
/// AutoScripts (folders) read and set. Provided by General Settings; null where the window has
/// none.
class KeyControlChoice {
  public:
    virtual ~KeyControlChoice() = default;

    /// Option `index` of the key-control lines; null past the last line the start-up offered.
    virtual platform::OptionButton* line(int index) = 0;
    /// The code of the chosen key controls.
    virtual platform::Label& code() = 0;
    /// "Activate the cheatcheck".
    virtual platform::CheckBox& cheatcheck() = 0;
};

}  // namespace zek::core
