#pragma once

#include <memory>

#include "core/main_window.h"
#include "core/program.h"
#include "early/selection_screen.h"
#include "platform/desktop/scripted_desktop.h"
#include "selector/make_program.h"

namespace zek::test {

/// The main window of `edition` as the executables build it (created, not loaded): the
/// selection screen in the first two editions, the shell of the edition's pages after them.
struct BuiltWindow {
    explicit BuiltWindow(int edition) : program(Edition(edition), desktop) {
        selector::registerWindows(program);
        if (program.edition().tabbedSelectionScreen()) {
            window = std::make_unique<early::SelectionScreen>(program);
        } else {
            window = std::make_unique<core::MainWindow>(program);
        }
    }
    platform::ScriptedDesktop desktop;
    core::Program program;
    std::unique_ptr<core::MainWindow> window;
};

}  // namespace zek::test
