#include "early/selection_screen.h"

#include "core/program.h"

namespace zek::early {

// The shell builds the edition's fourteen tabs and the pages it lists: the command row, the
// invisibles and the General Settings page on the General tab. The screen adds what only it
// has there; the app runs the screen's own start-up.
SelectionScreen::SelectionScreen(core::Program& program) : core::MainWindow(program) {
    const Edition& edition = program.edition();
    if (edition.keyControlForm() == KeyControlForm::EightBoxes) {
        buildKeyControlBoxes();
    }
}

SelectionScreen::~SelectionScreen() = default;

}  // namespace zek::early
