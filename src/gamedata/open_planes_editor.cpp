#include "core/program.h"
#include "gamedata/airgrid.h"
#include "platform/files/paths.h"

namespace zek::gamedata {

void OpenPlanesEditor(core::Program& program) {
    if (!program.edition().hasAircraftTableEditor()) {
        return;
    }
    if (!program.CheckFileExists(platform::joinPath(program.state().EAWDir, "planes.dat"))) {
        // Without the table there is nothing to edit; say so rather than leave the click
        // without an answer. Loading a flight-model folder brings the table back.
        program.warn(
            "The game folder has no planes.dat, so there is nothing to edit. Load a flight "
            "model folder that brings one.");
        return;
    }
    program.form<Airgrid>("Airgrid").show();
}

}  // namespace zek::gamedata
