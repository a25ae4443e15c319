/*
 * Hands the interpreter two lambdas, one that makes the selector on a scripted desktop and one
 * that starts it.
 */
#include "zekscript/selector_program.h"

#include "selector/make_program.h"

namespace zek::script {

ProgramFactory selectorProgram() {
    // The cast in the second lambda is unchecked, so the object passed to it has to be a
    // core::Program.
    return {
        [](const Edition& edition, platform::ScriptedDesktop& desktop) {
            return selector::makeProgram(edition, desktop);
        },
        [](platform::Application& program) { static_cast<core::Program&>(program).start(); },
    };
}

}  // namespace zek::script
