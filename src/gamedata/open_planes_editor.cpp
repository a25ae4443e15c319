#include "core/program.h"
#include "gamedata/airgrid.h"
#include "platform/files/paths.h"

namespace zek::gamedata {

void OpenPlanesEditor(core::Program& program) {
    if (!program.edition().hasAircraftTableEditor() ||
        !program.CheckFileExists(platform::joinPath(program.state().EAWDir, "planes.dat"))) {
        return;
    }
    program.form<Airgrid>("Airgrid").show();
}

}  // namespace zek::gamedata
