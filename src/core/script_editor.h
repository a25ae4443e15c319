#pragma once

#include "platform/controls/controls.h"

namespace zek::core {

/// "Save your AutoScript" of the script page (folders): its frame and its editor, beside or
/// below which the seasonal choices (campaign) stand and whose text they save as season
/// scripts. Provided by the script page; null where the window has none.
class ScriptEditor {
  public:
    virtual ~ScriptEditor() = default;

    virtual platform::Frame& saveFrame() = 0;
    /// The frame of "Make the Magic Number!" inside the save frame; null without it.
    virtual platform::Frame* magicNumberFrame() = 0;
    virtual platform::TextBox& editor() = 0;
};

}  // namespace zek::core
