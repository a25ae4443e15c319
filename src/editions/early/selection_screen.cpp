#include "editions/early/selection_screen.h"

namespace zek::editions::early {

// The shell builds the edition's fourteen tabs and the pages it lists: the command row, the
// invisibles and the General Settings page on the General tab.
SelectionScreen::SelectionScreen(core::Program& program) : core::MainWindow(program) {}

SelectionScreen::~SelectionScreen() = default;

}  // namespace zek::editions::early
