#pragma once

#include <functional>
#include <vector>

#include "core/main_window.h"
#include "core/page.h"

namespace zek::early {

class SelectionScreen;

/// The screen's pages and behaviours are built while the main window itself is built, before
/// the selection screen's own members (its hooks, frames and labels) exist. What a page or a
/// behaviour needs of those it leaves here as a step, and the screen runs the steps, in the
/// order they were left, once it is whole.
class ScreenJoin : public core::Behaviour {
  public:
    using Step = std::function<void(SelectionScreen&)>;
    using core::Behaviour::Behaviour;

    /// Leaves `step` for the screen of `window`.
    static void add(core::MainWindow& window, Step step);
    /// Runs the steps left on the screen's window (the end of the screen's construction).
    static void runAll(SelectionScreen& screen);

  private:
    std::vector<Step> steps_;
};

}  // namespace zek::early
