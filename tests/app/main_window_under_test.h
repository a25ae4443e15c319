#pragma once

#include "app/main_pages.h"
#include "core/main_window.h"
#include "core/program.h"
#include "selector/make_program.h"

namespace zek::test {

/// The main window of `program` as the executables build it, created but not loaded: every
/// subsystem's pages, design values and handlers only. `form` is the selector's own part.
struct MainWindowUnderTest {
    explicit MainWindowUnderTest(core::Program& program)
        : window((selector::registerWindows(program), program)),
          form(*window.page<app::MainPages>()) {}
    core::MainWindow window;
    app::MainPages& form;
};

}  // namespace zek::test
