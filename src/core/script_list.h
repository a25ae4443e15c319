#pragma once

#include "platform/controls/controls.h"

namespace zek::core {

/// The AutoScript list of "Autoscripts and Convoys" (folders): choosing a script previews it,
/// and the window's `RunAutoScript` runs the previewed one. The career panel and the
/// beginner's panel (campaign) run their scripts through it. Provided by the script page; null
/// where the window has none.
class ScriptList {
  public:
    virtual ~ScriptList() = default;

    virtual platform::FileListBox& scripts() = 0;
    /// "All files" of the list's two views; null in the editions without GUP packages.
    virtual platform::OptionButton* allFiles() = 0;
};

}  // namespace zek::core
