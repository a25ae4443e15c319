#include "selector/make_program.h"

#include "app/app_forms.h"
#include "gamedata/gamedata_forms.h"

namespace zek::selector {

std::unique_ptr<core::Program> makeProgram(const Edition& edition, platform::Desktop& desktop) {
    auto program = std::make_unique<core::Program>(edition, desktop);
    app::registerForms(*program);
    gamedata::registerForms(*program);
    return program;
}

}  // namespace zek::selector
