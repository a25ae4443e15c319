#pragma once

// The selection screen of an early edition, loaded over a game folder and a collection that a
// test has filled in its temporary folder ("EAW" and "ZEK").

#include <memory>
#include <stdexcept>

#include "core/program.h"
#include "early/selection_screen.h"
#include "platform/desktop/scripted_desktop.h"
#include "selector/make_program.h"
#include "support/test_dir.h"

namespace zek::early::test {

struct LoadedScreen {
    /// Starts the program of `edition` in the game folder and loads its main window as the
    /// locator does; throws when the window did not load.
    void load(int edition) {
        desktop.setCurrentDirectory(dir.path("EAW"));
        program = selector::makeProgram(Edition(edition), desktop);
        program->state().EAWDir = dir.path("EAW");
        program->state().ZEKDir = dir.path("ZEK");
        program->dispatch([this] { program->form("ZEKForm"); });
        if (program->loadedForm("ZEKForm") == nullptr) {
            throw std::runtime_error("the screen did not load: " + program->lastUnhandledError());
        }
    }
    SelectionScreen& screen() const {
        return dynamic_cast<SelectionScreen&>(*program->loadedForm("ZEKForm"));
    }

    zek::test::TestDir dir;
    platform::ScriptedDesktop desktop;
    std::unique_ptr<core::Program> program;
};

}  // namespace zek::early::test
