#include "app/program.h"
#include "app/zek_form.h"
#include "gamedata/airgrid.h"
#include "platform/files/paths.h"

namespace zek::gamedata {

void OpenPlanesEditor(app::Program& program) {
    if (!program.edition().hasAircraftTableEditor() ||
        !program.CheckFileExists(platform::joinPath(program.state().EAWDir, "planes.dat"))) {
        return;
    }
    program.form<Airgrid>("Airgrid").show();
}

}  // namespace zek::gamedata

namespace zek::app {

void ZEKForm::wireGameData() {
    Command13.onClick = [this] { gamedata::OpenPlanesEditor(program()); };
}

}  // namespace zek::app
