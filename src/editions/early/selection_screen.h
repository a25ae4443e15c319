#pragma once

#include "core/main_window.h"

namespace zek::editions::early {

/// The tabbed selection screen of the first two editions, the window "ZEKForm" there: the
/// fourteen tabs of the edition's captions, the General tab with the settings, the key
/// controls and the command row as in every edition, and the category tabs 1 to 13, which
/// hold no pages yet.
class SelectionScreen : public core::MainWindow {
  public:
    static constexpr int kTabCount = 14;
    static constexpr int kGeneralTab = 0;

    explicit SelectionScreen(core::Program& program);
    ~SelectionScreen() override;
};

}  // namespace zek::editions::early
