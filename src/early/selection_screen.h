#pragma once

#include "core/main_window.h"

namespace zek::early {

/// The tabbed selection screen of the first two editions, the window "ZEKForm" there: the
/// fourteen tabs of the edition's captions, the General tab with the settings, the key
/// controls and the window's buttons, and the category tabs 1 to 13, which hold no pages yet.
/// Its behaviours (the key-control boxes of the first edition, the screen's own start-up) are
/// attached with every other subsystem's once the window is built (`registerPages`).
class SelectionScreen : public core::MainWindow {
  public:
    static constexpr int kTabCount = 14;
    static constexpr int kGeneralTab = 0;
    static constexpr int kLoadedListTab = 10;
    static constexpr int kPlanesTab = 11;

    explicit SelectionScreen(core::Program& program);
    ~SelectionScreen() override;
};

/// Attaches the early screen's behaviours to the main window of the first two editions.
void registerPages(core::Program& program);

}  // namespace zek::early
