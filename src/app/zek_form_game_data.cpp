/*
 * Makes a click on Command13 open the planes editor for this program.
 */
#include "app/main_pages.h"
#include "gamedata/airgrid.h"

namespace zek::app {

void MainPages::wireGameData() {
    row.Command13.onClick = [this] { gamedata::OpenPlanesEditor(program()); };
}

}  // namespace zek::app
