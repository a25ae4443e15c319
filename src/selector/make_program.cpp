#include "selector/make_program.h"

#include "aircraft/aircraft_pages.h"
#include "aircraft/plane_set_forms.h"
#include "app/app_forms.h"
#include "campaign/campaign_pages.h"
#include "campaign/save_pages.h"
#include "core/main_window.h"
#include "early/selection_screen.h"
#include "folders/folder_pages.h"
#include "gamedata/gamedata_forms.h"

namespace zek::selector {

void registerWindows(core::Program& p) {
    // The first two editions' main window is the selection screen; every later one's is the
    // plain shell of its pages.
    if (p.edition().tabbedSelectionScreen()) {
        p.registerForm("ZEKForm", [&p](platform::Application&) {
            return std::make_unique<early::SelectionScreen>(p);
        });
    } else {
        p.registerForm("ZEKForm", [&p](platform::Application&) {
            return std::make_unique<core::MainWindow>(p);
        });
    }
    app::registerForms(p);
    app::registerPages(p);
    folders::registerPages(p);
    aircraft::registerPages(p);
    campaign::registerSavePages(p);
    aircraft::registerForms(p);
    gamedata::registerForms(p);
    campaign::registerPages(p);
    campaign::registerForms(p);
    // The early screen's behaviours attach last, over the pages every other subsystem built.
    early::registerPages(p);
}

std::unique_ptr<core::Program> makeProgram(const Edition& edition, platform::Desktop& desktop) {
    auto program = std::make_unique<core::Program>(edition, desktop);
    registerWindows(*program);
    return program;
}

}  // namespace zek::selector
