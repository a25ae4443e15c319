/*
 * Hands the program one factory per window, so a window is built when its factory runs, not at
 * registration. Each lambda holds the program by reference, so the program must outlive the
 * factories. Airgrid and SRForm depend on the edition; the other two do not.
 */
#include "gamedata/gamedata_forms.h"

#include "gamedata/airgrid.h"
#include "gamedata/pmnuform.h"
#include "gamedata/pnameform.h"
#include "gamedata/srform.h"

namespace zek::gamedata {

void registerForms(core::Program& program) {
    if (program.edition().hasAircraftTableEditor()) {
        program.registerForm("Airgrid", [&program](platform::Application&) {
            return std::make_unique<Airgrid>(program);
        });
    }
    program.registerForm("Pnameform", [&program](platform::Application&) {
        return std::make_unique<Pnameform>(program);
    });
    program.registerForm("Pmnuform", [&program](platform::Application&) {
        return std::make_unique<Pmnuform>(program);
    });
    if (program.edition().hasSrForm()) {
        program.registerForm("SRForm", [&program](platform::Application&) {
            return std::make_unique<SRForm>(program);
        });
    }
}

}  // namespace zek::gamedata
