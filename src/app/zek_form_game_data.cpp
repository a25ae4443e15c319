#include "app/zek_form.h"
#include "gamedata/airgrid.h"

namespace zek::app {

void ZEKForm::wireGameData() {
    Command13.onClick = [this] { gamedata::OpenPlanesEditor(program()); };
}

}  // namespace zek::app
