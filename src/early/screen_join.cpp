/*
 * Queues callbacks on a behaviour attached to the window at first use, then runs them in order
 * against the screen.
 */
#include "early/screen_join.h"

#include <memory>
#include <utility>

#include "early/selection_screen.h"

namespace zek::early {

void ScreenJoin::add(core::MainWindow& window, Step step) {
    auto* join = window.page<ScreenJoin>();
    if (join == nullptr) {
        auto made = std::make_unique<ScreenJoin>(window);
        join = made.get();
        window.attach(std::move(made));
    }
    join->steps_.push_back(std::move(step));
}

void ScreenJoin::runAll(SelectionScreen& screen) {
    if (auto* join = screen.page<ScreenJoin>()) {
        // Moved out first, so a step that calls add does not change the vector being iterated.
        std::vector<Step> steps = std::move(join->steps_);
        join->steps_.clear();
        for (const Step& step : steps) {
            step(screen);
        }
    }
}

}  // namespace zek::early
