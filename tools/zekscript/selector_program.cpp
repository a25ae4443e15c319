#include "zekscript/selector_program.h"

#include "app/program.h"

namespace zek::script {

ProgramFactory selectorProgram() {
    return {
        [](const Edition& edition, platform::ScriptedDesktop& desktop) {
            return std::make_unique<app::Program>(edition, desktop);
        },
        [](platform::Application& program) { static_cast<app::Program&>(program).start(); },
    };
}

}  // namespace zek::script
