#include "early/selection_screen.h"

#include "core/page_registry.h"
#include "core/program.h"
#include "early/autoscripts_page.h"
#include "early/category_page.h"
#include "early/exe_page_handler.h"
#include "early/key_control_boxes.h"
#include "early/missions_page.h"
#include "early/planes_page.h"
#include "early/reset_completely.h"
#include "early/screen_join.h"
#include "early/screen_startup.h"
#include "early/skin_slots.h"
#include "early/startup_first_edition.h"
#include "early/startup_second_edition.h"

namespace zek::early {

// The shell builds the edition's fourteen tabs and the pages it lists: the command row, the
// invisibles and the General Settings page on the General tab.
SelectionScreen::SelectionScreen(core::Program& program) : core::MainWindow(program) {
    PageFrame.addRange(0, kCategoryPageCount - 1);
    Label9.addRange(1, kCategoryPageCount);
    attachExePageHandler(*this);
    // The pages were built before the screen's own members: they reach them from here on.
    if (auto* planes = page<PlanesPage>()) {
        planes->attach(*this);
    }
    ScreenJoin::runAll(*this);
}

SelectionScreen::~SelectionScreen() = default;

SelectionScreen& SelectionScreen::of(core::MainWindow& window) {
    return dynamic_cast<SelectionScreen&>(window);
}

void registerPages(core::Program& program) {
    registerCategoryPages(program);
    registerMissionsPage(program);
    registerPlanesPage(program);
    registerSkinSlots(program);
    registerAutoScriptsPage(program);
    registerSecondEditionStartup(program);
    registerCompleteReset(program);
    registerScreenStartAndExit(program);
    program.pages().addBehaviour([](core::MainWindow& window) {
        const Edition& edition = window.program().edition();
        if (!edition.tabbedSelectionScreen() || window.page<ScreenStartup>() != nullptr) {
            return;
        }
        if (edition.keyControlForm() == KeyControlForm::EightBoxes) {
            attachKeyControlBoxes(window);
        }
        window.attach(std::make_unique<ScreenStartup>(window));
    });
}

}  // namespace zek::early
