#include "early/selection_screen.h"

#include "core/page_registry.h"
#include "core/program.h"
#include "early/key_control_boxes.h"
#include "early/screen_startup.h"

namespace zek::early {

// The shell builds the edition's fourteen tabs and the pages it lists: the command row, the
// invisibles and the General Settings page on the General tab.
SelectionScreen::SelectionScreen(core::Program& program) : core::MainWindow(program) {}

SelectionScreen::~SelectionScreen() = default;

void registerPages(core::Program& program) {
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
