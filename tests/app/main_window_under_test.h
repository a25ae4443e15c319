#pragma once

#include <memory>

#include "app/main_pages.h"
#include "core/main_window.h"
#include "core/program.h"
#include "early/selection_screen.h"
#include "selector/make_program.h"

namespace zek::test {

/// The main window of `program` as the executables build it, created but not loaded: every
/// subsystem's pages, design values and handlers only. `form` is the selector's own part.
struct MainWindowUnderTest {
    explicit MainWindowUnderTest(core::Program& program)
        : owned(build(program)), window(*owned), form(*window.page<app::MainPages>()) {}
    /// The selection screen in the first two editions, the shell of the pages after them.
    std::unique_ptr<core::MainWindow> owned;
    core::MainWindow& window;
    app::MainPages& form;

  private:
    static std::unique_ptr<core::MainWindow> build(core::Program& program) {
        selector::registerWindows(program);
        if (program.edition().tabbedSelectionScreen()) {
            return std::make_unique<early::SelectionScreen>(program);
        }
        return std::make_unique<core::MainWindow>(program);
    }
};

}  // namespace zek::test
